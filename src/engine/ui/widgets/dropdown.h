#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets/button.h"

namespace korvalen::ui {

// A button whose caption is one of several options, and which lists them all when it is clicked.
class Dropdown final : public Button {
public:
    // Builds the open list on a canvas in front of everything. Its entries call Choose.
    using ListTemplate = std::function<void(Dropdown&, SceneObject& canvas)>;

    explicit Dropdown(ListTemplate buildList) : _buildList(std::move(buildList)) {}

    // Only for the player's choice of another option.
    Event<int> onValueChanged;

    // Setting them selects the first.
    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    // The index of the selected option; -1, with an empty text, when it is none of them.
    int Value() const { return _value; }
    void SetValue(int value);
    std::string SelectedText() const { return _value < 0 ? "" : _options[_value]; }

    void Choose(int value);
    void CloseList();

    void OnClick() override;

private:
    void OnDisable() override { CloseList(); }

    ListTemplate _buildList;
    std::vector<std::string> _options;
    int _value = -1;
    Handle<SceneObject> _list;
};

}  // namespace korvalen::ui
