#pragma once

#include <array>

#include "client/gui/framework/gui_view.h"

namespace korvalen {

class RuntimeSetup;

// The developer's settings. They edit the default match and the local player in place, for the rest of the run.
class GUIViewDebug final : public GUIView {
public:
    // Shows the configurations, and from now on writes every change to them.
    void SetData(RuntimeSetup& setup);

private:
    static constexpr const char* kDefaultCarID = "car_00";
    static constexpr const char* kDefaultHatID = "none";
    static constexpr const char* kDefaultBallID = "0";

    // A drop-down, and the GUID in a configuration that it edits.
    struct Choice {
        ui::Dropdown& dropdown;
        std::string& guid;
    };

    void BuildLayout() override;
    void OnOpen() override;
    void OnClose() override { UnregisterListeners(); }

    std::array<Choice, 7> Choices() const;
    void RefreshView();
    void RegisterListeners();
    void UnregisterListeners() { _listening.Renew(); }
    void OnSettingsChanged();
    void OnTextChanged();
    void OnBackClick();
    void OnMainMenuButtonPressed();

    Handle<ui::Dropdown> _gameSettingsSelect;
    Handle<ui::Dropdown> _gameplaySettingsSelect;
    Handle<ui::Dropdown> _levelSettingsSelect;
    Handle<ui::Dropdown> _mapSelect;
    Handle<ui::Dropdown> _ballSettingsSelect;
    Handle<ui::Dropdown> _carSettingsSelect;
    Handle<ui::Dropdown> _simulationCongifSelect;
    Handle<ui::Button> _groundColor;
    Handle<ui::Button> _team1Color;
    Handle<ui::Button> _team2Color;
    Handle<ui::InputField> _carID;
    Handle<ui::InputField> _hatID;
    Handle<ui::InputField> _ballID;
    Handle<RuntimeSetup> _setup;
    Lifetime _listening;
};

}  // namespace korvalen
