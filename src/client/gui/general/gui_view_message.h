#pragma once

#include "client/gui/framework/gui_view.h"

namespace korvalen {

// Something that the player must acknowledge. Open it, then SetMessage.
class GUIViewMessage final : public GUIView {
public:
    // The action runs whenever the view closes, by its button or otherwise.
    void SetMessage(std::string_view text, std::function<void()> onComplete = {});

    void OnOKClicked() { Close(); }

private:
    void BuildLayout() override;
    void OnClose() override;

    Handle<ui::Text> _message;
    std::function<void()> _onComplete;
};

}  // namespace korvalen
