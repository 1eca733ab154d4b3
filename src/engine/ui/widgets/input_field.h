#pragma once

#include <string>

#include "base/event.h"
#include "engine/input/key.h"
#include "engine/ui/pointer_handler.h"

namespace korvalen::ui {

class Graphic;
class Text;

// One line that the player types into. A click gives it the keyboard; Enter, Escape or a press elsewhere ends that.
class InputField final : public PointerHandler {
public:
    // The text starts at the left of its parent, which masks it, and the caret is its child.
    InputField(Text& text, Text& placeholder, Graphic& caret);

    // Only for what the player does.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;  // Enter, after onEndEdit

    size_t characterLimit = 64;

    const std::string& GetText() const;
    void SetText(std::string_view text);
    Text& Placeholder() const { return _placeholder; }

    bool IsFocused() const;

    void OnClick() override;
    void OnKeystroke(const Keystroke& keystroke) override;
    void OnFocusLost() override;

private:
    void LateUpdate() override;
    void Insert(std::string_view text);
    void Edit(Key key);
    void Show();

    Text& _text;
    Text& _placeholder;
    Graphic& _caret;
    std::u32string _characters;
    size_t _caretIndex = 0;
    double _editTime = 0;
};

}  // namespace korvalen::ui
