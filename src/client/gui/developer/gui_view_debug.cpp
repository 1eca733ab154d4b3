/*
 * Lets a developer edit the shared RuntimeSetup through drop-downs, text fields and colour
 * buttons. Opening the view fills the lists with the GUIDs of the known assets, and SetData then
 * selects the current values and starts listening. From there each change is written straight into
 * the setup, with no step to apply or cancel it. The subscriptions hang on _listening, which is
 * renewed on opening, on closing and before subscribing anew.
 */
#include "client/gui/developer/gui_view_debug.h"

#include <algorithm>

#include "client/gui/developer/gui_view_menu.h"
#include "client/match/conversions.h"
#include "client/shell/front_end.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/input_field.h"
#include "lockstep/physics/map.h"
#include "lockstep/physics/simulation_config.h"
#include "profile/setup/runtime_setup.h"
#include "sim/settings/ball_settings.h"
#include "sim/settings/car_settings.h"
#include "sim/settings/game_settings.h"
#include "sim/settings/gameplay_settings.h"
#include "sim/settings/level_settings.h"

namespace korvalen {
namespace {

// Offers the GUID of each asset of one type. The drop-down's text is thus the very value that is
// written to the configuration.
template <class Settings>
void Fill(ui::Dropdown& dropdown) {
    std::vector<std::string> guids;
    for (const Settings* settings :
         dropdown.GetScene().Services().Get<const lockstep::AssetDatabase>().All<Settings>()) {
        guids.push_back(settings->Guid());
    }
    // Sorted, so that the order on screen does not depend on the order in which the database gives
    // the assets.
    std::ranges::sort(guids);
    dropdown.SetOptions(std::move(guids));
}

std::string TextOr(const ui::InputField& field, const char* fallback) {
    return field.GetText().empty() ? fallback : field.GetText();
}

}  // namespace

// Runs before SetData, so on the first opening _setup is not there yet and must not be used here.
void GUIViewDebug::OnOpen() {
    UnregisterListeners();
    Fill<sim::GameSettings>(*_gameSettingsSelect);
    Fill<sim::GameplaySettings>(*_gameplaySettingsSelect);
    Fill<sim::LevelSettings>(*_levelSettingsSelect);
    Fill<lockstep::Map>(*_mapSelect);
    Fill<sim::BallSettings>(*_ballSettingsSelect);
    Fill<sim::CarSettings>(*_carSettingsSelect);
    Fill<lockstep::SimulationConfig>(*_simulationCongifSelect);
}

void GUIViewDebug::SetData(RuntimeSetup& setup) {
    _setup = setup;
    // The values are put on show before the listeners are registered, so this first refresh cannot
    // write back to the setup.
    RefreshView();
    RegisterListeners();
}

// Pairs each drop-down with the GUID it edits, for reading and writing alike. The pairs hold
// references into _setup, so they are made afresh for each use and not kept. A new drop-down needs
// a line here and a larger array size, in the header too.
std::array<GUIViewDebug::Choice, 7> GUIViewDebug::Choices() const {
    sim::RuntimeConfig& match = _setup->GameConfig();
    return {{{*_gameSettingsSelect, match.GameSettings.Guid},
             {*_gameplaySettingsSelect, match.GameplaySettings.Guid},
             {*_levelSettingsSelect, match.LevelSettings.Guid},
             {*_mapSelect, match.Map.Guid},
             {*_ballSettingsSelect, match.BallSettings.Guid},
             {*_simulationCongifSelect, match.SimulationConfig.Guid},
             {*_carSettingsSelect, _setup->PlayerConfig().CarSettings.Guid}}};
}

void GUIViewDebug::RefreshView() {
    for (const auto& [dropdown, guid] : Choices()) {
        const std::vector<std::string>& options = dropdown.Options();
        const auto option = std::ranges::find(options, guid);
        // The value is an index into the options: with options a, b, c the GUID b gives 1. A GUID
        // that is not among them gives -1.
        dropdown.SetValue(option == options.end() ? -1 : static_cast<int>(option - options.begin()));
    }

    const sim::RuntimeConfig& match = _setup->GameConfig();
    _groundColor->GetImage().SetColor(ToColor(match.GroundColor));
    _team1Color->GetImage().SetColor(ToColor(match.GetTeamColor(0)));
    _team2Color->GetImage().SetColor(ToColor(match.GetTeamColor(1)));
    _ballID->SetText(match.BallID.value_or(""));
    _carID->SetText(_setup->PlayerConfig().CarID.value_or(""));
    _hatID->SetText(_setup->PlayerConfig().HatID.value_or(""));
}

void GUIViewDebug::RegisterListeners() {
    // Without this, a second SetData would subscribe each handler twice.
    UnregisterListeners();
    for (const Choice& choice : Choices())
        choice.dropdown.onValueChanged.Subscribe(_listening, [this](int) { OnSettingsChanged(); });
    for (const Handle<ui::InputField>& field : {_carID, _hatID, _ballID}) {
        field->onValueChanged.Subscribe(_listening, [this](const std::string&) { OnTextChanged(); });
    }

    // The handler keeps a reference to the colour itself, so the colour must stay where it is for
    // as long as the button is listened to.
    const auto drawsNew = [this](ui::Button& button, sim::Color& color) {
        button.onClick.Subscribe(_listening, [this, &color] {
            Random& random = GetScene().GetRandom();
            color = {random.Value(), random.Value(), random.Value(), 1};
            RefreshView();
        });
    };
    sim::RuntimeConfig& match = _setup->GameConfig();
    // The list must have both entries before references to them are handed out below, since
    // growing it later could move them.
    if (match.TeamColors.size() < 2) match.TeamColors.resize(2);
    drawsNew(*_groundColor, match.GroundColor);
    drawsNew(*_team1Color, match.TeamColors[0]);
    drawsNew(*_team2Color, match.TeamColors[1]);
}

void GUIViewDebug::OnSettingsChanged() {
    // All seven are written, whichever one changed. The binding is const, but guid is a reference,
    // so the assignment reaches the configuration.
    for (const auto& [dropdown, guid] : Choices()) guid = dropdown.SelectedText();
}

// Writes all three IDs at once, with the default for an empty field: clearing the ball's field
// stores "0", though the field itself stays empty.
void GUIViewDebug::OnTextChanged() {
    _setup->GameConfig().BallID = TextOr(*_ballID, kDefaultBallID);
    _setup->PlayerConfig().CarID = TextOr(*_carID, kDefaultCarID);
    _setup->PlayerConfig().HatID = TextOr(*_hatID, kDefaultHatID);
}

void GUIViewDebug::OnBackClick() {
    Switch<GUIViewMenu>();
}

void GUIViewDebug::OnMainMenuButtonPressed() {
    Close();
    GetScene().Services().Get<HomeScreen>().OpenHome();
}

}  // namespace korvalen
