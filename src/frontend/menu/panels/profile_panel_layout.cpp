/*
 * Lays out the profile overlay and registers its widgets in the shared ProfileTexts. The figures
 * start empty, and ShowProfile fills them in when the panel is enabled.
 */
#include "base/asset_store.h"
#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "frontend/menu/panels/overlay.h"
#include "frontend/menu/panels/profile_panel.h"
#include "frontend/menu/profile_texts.h"

namespace korvalen {

using namespace kit;

namespace {

// Adds the tile's figure to the given list, through which ProfileTexts later writes it. The list
// may already hold texts from elsewhere in the menu, so it is appended to, not replaced.
void Statistic(SceneObject& row, std::string_view icon, std::string caption, ProfileTexts::Texts& texts) {
    const Widget tile = Column(RaisedPanel(row), {.spacing = 6, .padding = {12, 0, 12, 8}});
    Icon(tile, icon).Size(120);
    texts.push_back(Heading(tile, "", "", {68}).Height(90));
    Label(tile, "", std::move(caption), {.size = theme::kSmallText, .color = theme::kMutedText}).Height(52);
}

}  // namespace

ProfilePanel& ProfilePanel::Build(SceneObject& parent, ProfileTexts& texts) {
    const auto [root, content] = Overlay::Build(parent, "profile", "Profile", 1900);
    // The word list is read once, here, and the filter keeps its own copy of the words.
    auto& panel = root.Add<ProfilePanel>(
        texts, ProfanityFilter(parent.GetScene().Assets().ReadText("words/forbidden_in_names.txt")));

    const Widget name = Row(Group(content)).Height(150);
    texts.profile_Images.push_back(Icon(name, "player").Size(150));
    const Widget field = TextField(name, "playerName_InputField", "Your name").Width(800);
    Icon(name, "edit").Size(90);
    field->characterLimit = kLongestName;
    field->onEndEdit.Subscribe(panel,
                               [&panel](const std::string& typed) { panel.OnPlayerNameInputField_EndEdit(typed); });
    // ProfileTexts::SetProfile and Refuse both use this handle, so it must be set before either
    // runs.
    texts.playerName_InputField = field;

    const Widget record = Row(Group(content)).Height(340);
    Statistic(record, "trophy", "Points", texts.pointTexts);
    Statistic(record, "crown", "Wins", texts.winTexts);
    Statistic(record, "star", "Win rate", texts.winRateTexts);
    Statistic(record, "ball", "Goals", texts.goalTexts);
    Statistic(record, "speed", "Goals a match", texts.goalsPerMatchTexts);
    return panel;
}

}  // namespace korvalen
