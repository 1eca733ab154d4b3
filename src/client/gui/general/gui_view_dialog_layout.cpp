/*
 * Builds a question popup over a dimmed screen: an icon, a message that grows with its text, and a
 * row of two answers, B before A, whose captions start out empty.
 */
#include "client/gui/general/gui_view_dialog.h"
#include "client/gui/kit/kit.h"

namespace korvalen {

using namespace kit;

void GUIViewDialog::BuildLayout() {
    const Widget panel = PopupPanel(Dimmer(Object()), 1300);
    Icon(panel, "question").Size(170);
    _message = Paragraph(panel, "_message", "", {64}).FitHeight();

    const Widget answers = Row(Group(panel), {.spacing = 48}).Height(160);
    _optionBButton = Button(answers, "_optionBButton", {.color = theme::kCancel}, [this] { OnOptionBClicked(); });
    _optionAButton = Button(answers, "_optionAButton", {.color = theme::kConfirm}, [this] { OnOptionAClicked(); });
}

}  // namespace korvalen
