#include "client/gui/general/gui_view_message.h"

#include "engine/ui/widgets/text.h"

namespace korvalen {

void GUIViewMessage::SetMessage(std::string_view text, std::function<void()> onComplete) {
    _message->SetText(text);
    _onComplete = std::move(onComplete);
}

void GUIViewMessage::OnClose() {
    // A copy, as the action may set the next message.
    if (const std::function<void()> onComplete = _onComplete) onComplete();
}

}  // namespace korvalen
