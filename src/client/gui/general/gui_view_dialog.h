#pragma once

#include "client/gui/framework/gui_view.h"

namespace korvalen {

// A question with two answers. Open it, then Set it.
class GUIViewDialog final : public GUIView {
public:
    using Action = std::function<void()>;

    // Either action may be empty. It runs before the dialog closes.
    void Set(std::string_view text, std::string_view optionA, std::string_view optionB, Action onOptionA,
             Action onOptionB);

    void OnOptionAClicked() { Answer(_onOptionA); }
    void OnOptionBClicked() { Answer(_onOptionB); }

private:
    void BuildLayout() override;
    void Answer(Action action);

    Handle<ui::Text> _message;
    Handle<ui::Button> _optionAButton;
    Handle<ui::Button> _optionBButton;
    Action _onOptionA;
    Action _onOptionB;
    bool _isAnswered = false;
};

}  // namespace korvalen
