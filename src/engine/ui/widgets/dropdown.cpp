/*
 * Keeps the selected index and the caption in step, and opens the list as a separate object under
 * the scene's root, whose handle also tells whether a list is open. A choice runs through Choose,
 * which sets the value, closes the list and only then raises the event.
 */
#include "engine/ui/widgets/dropdown.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::ui {
namespace {

constexpr int kListSortOrder = 10000;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    CloseList();
    _options = std::move(options);
    SetValue(0);
}

void Dropdown::SetValue(int value) {
    // An index that names no option becomes -1, so SelectedText cannot read past the end: with
    // three options, 3 and -5 both do.
    _value = value >= 0 && value < std::ssize(_options) ? value : -1;
    Caption().SetText(SelectedText());
}

void Dropdown::Choose(int value) {
    const int before = _value;
    SetValue(value);
    CloseList();
    // Choosing the current option again closes the list but raises nothing.
    if (_value != before) onValueChanged.Raise(_value);
}

void Dropdown::CloseList() {
    if (_list) _list->Destroy();
}

void Dropdown::OnClick() {
    if (_list || _options.empty()) return;
    _list = GetScene().Root().Instantiate("options", [this](SceneObject& list) {
        list.Add<Canvas>(Object().GetInParents<Canvas>()->scaling, kListSortOrder);
        Button& outside = list.Add<Button>();
        outside.sinks = false;
        outside.onClick.Subscribe(*this, [this] { CloseList(); });
        _buildList(*this, list);
    });
}

}  // namespace korvalen::ui
