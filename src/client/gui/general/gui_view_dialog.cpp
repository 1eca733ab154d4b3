#include "client/gui/general/gui_view_dialog.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"

namespace korvalen {

void GUIViewDialog::Set(std::string_view text, std::string_view optionA, std::string_view optionB, Action onOptionA,
                        Action onOptionB) {
    _message->SetText(text);
    _optionAButton->Caption().SetText(optionA);
    _optionBButton->Caption().SetText(optionB);
    _onOptionA = std::move(onOptionA);
    _onOptionB = std::move(onOptionB);
    _isAnswered = false;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since the action may replace itself
void GUIViewDialog::Answer(Action action) {
    // An action that fails at once may ask the next question, which must stay on screen.
    _isAnswered = true;
    if (action) action();
    if (_isAnswered) Close();
}

}  // namespace korvalen
