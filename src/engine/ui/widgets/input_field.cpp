/*
 * Edits one line as decoded characters, so that the caret index counts characters and not bytes,
 * and gives the encoded result to the text widget. A keystroke passes through Insert, then Edit,
 * then Show, which places the text, the placeholder and the caret. The focus itself is kept by the
 * UiSystem, and LateUpdate asks for it in each frame to blink the caret.
 */
#include "engine/ui/widgets/input_field.h"

#include "base/utf8.h"
#include "engine/host/desktop.h"
#include "engine/input/input_state.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::ui {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr float kRoomAfterCaret = 12;

bool IsPrintable(char32_t code) {
    // Leaves out the control codes, so that a line break or a tab in pasted text is dropped and
    // the field stays one line.
    return code >= ' ' && (code < 0x7F || code > 0x9F);
}

}  // namespace

InputField::InputField(Text& text, Text& placeholder, Graphic& caret)
    : _text(text), _placeholder(placeholder), _caret(caret) {
    _caret.SetEnabled(false);
}

const std::string& InputField::GetText() const {
    return _text.GetText();
}

void InputField::SetText(std::string_view text) {
    _characters = utf8::Decode(text);
    _caretIndex = _characters.size();
    Show();
}

bool InputField::IsFocused() const {
    const UiSystem* system = GetScene().Services().Find<UiSystem>();
    return system && system->Focus() == this;
}

void InputField::OnClick() {
    GetScene().Services().Get<UiSystem>().SetFocus(this);
    _caretIndex = _characters.size();
    Show();
}

void InputField::OnKeystroke(const Keystroke& keystroke) {
    if (keystroke.key == Key::Enter || keystroke.key == Key::Escape) {
        GetScene().Services().Get<UiSystem>().SetFocus(nullptr);
        if (keystroke.key == Key::Enter) onSubmit.Raise(std::string(GetText()));
        return;
    }
    // Compared at the end, so that a key that only moves the caret, or a letter refused at the
    // limit, raises no event.
    const std::u32string before = _characters;
    Insert(keystroke.withControl && keystroke.key == Key::V ? desktop::ClipboardText() : keystroke.text);
    Edit(keystroke.key);
    Show();
    if (_characters != before) onValueChanged.Raise(std::string(GetText()));
}

void InputField::OnFocusLost() {
    Show();
    onEndEdit.Raise(std::string(GetText()));
}

void InputField::LateUpdate() {
    // The caret is lit for the first half second after _editTime and dark for the next. Show
    // resets that time, so the caret stays lit during steady typing.
    _caret.SetEnabled(IsFocused() && std::fmod(Time().unscaledTime - _editTime, kBlinkPeriod) < kBlinkPeriod / 2);
}

void InputField::Insert(std::string_view text) {
    for (const char32_t code : utf8::Decode(text)) {
        // Text over the limit is cut, not refused whole: with 63 characters of 64, pasting "abc"
        // adds only the "a".
        if (IsPrintable(code) && _characters.size() < characterLimit) _characters.insert(_caretIndex++, 1, code);
    }
}

void InputField::Edit(Key key) {
    if (key == Key::Backspace && _caretIndex > 0) _characters.erase(--_caretIndex, 1);
    // With the caret at the end the index equals the size, which erase accepts, removing nothing.
    if (key == Key::Delete) _characters.erase(_caretIndex, 1);
    if (key == Key::Left && _caretIndex > 0) --_caretIndex;
    if (key == Key::Right && _caretIndex < _characters.size()) ++_caretIndex;
    if (key == Key::Home) _caretIndex = 0;
    if (key == Key::End) _caretIndex = _characters.size();
}

void InputField::Show() {
    _text.SetText(utf8::Encode(_characters));
    _placeholder.SetEnabled(_characters.empty());
    _editTime = Time().unscaledTime;

    // A text longer than the field slides left far enough to keep the caret in view.
    const float caretX = _text.WidthOf(utf8::Encode(_characters.substr(0, _caretIndex)));
    const float room = RectOf(*_text.Object().Parent()).Size().x - kRoomAfterCaret;
    // In a parent 300 wide the room is 288, so a caret at 350 slides the text 62 to the left.
    // Without the focus the text goes back to its start.
    const float overflow = IsFocused() ? caretX - room : 0;
    _caret.GetRect().SetAnchoredPosition({caretX, 0});
    _text.GetRect().SetAnchoredPosition({-std::max(overflow, 0.0F), 0});
}

}  // namespace korvalen::ui
