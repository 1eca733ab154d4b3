/*
 * Builds a warning popup with a single OK button; its message starts empty, and the panel grows
 * once SetMessage fills it.
 */
#include "client/gui/general/gui_view_message.h"
#include "client/gui/kit/kit.h"

namespace korvalen {

using namespace kit;

void GUIViewMessage::BuildLayout() {
    const Widget panel = PopupPanel(Dimmer(Object()), 1300);
    Icon(panel, "warning").Size(170);
    _message = Paragraph(panel, "_message", "", {64}).FitHeight();
    Button(panel, "_okButton", {.caption = "OK", .color = theme::kConfirm}, [this] { OnOKClicked(); });
}

}  // namespace korvalen
