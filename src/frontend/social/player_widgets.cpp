/*
 * Builds and fills the small parts that player rows and popups share: avatar, presence line,
 * player card and rank medal. Each part is a plain struct of handles, so copying one gives a
 * second set of handles to the same widgets. Build creates the widgets under a parent and Show
 * writes a player's data into them, so a part has to come from Build before Show is called.
 */
#include "frontend/social/player_widgets.h"

#include <numeric>

#include "client/gui/kit/kit.h"

namespace korvalen {

using namespace kit;

namespace {

constexpr Color kAvatarColors[] = {Color::Rgb(0xFF7A2F), Color::Rgb(0x3DDC6B), Color::Rgb(0xFF6FB5),
                                   Color::Rgb(0xA66BFF), Color::Rgb(0x2FD8D0), Color::Rgb(0xFFC928)};
constexpr Color kMedalColors[] = {theme::kCoin, Color::Rgb(0xC3D0E8), Color::Rgb(0xDB8A4A)};

// Returns the text beside the lamp.
Handle<ui::Text> AddLamp(SceneObject& panel, std::string textName, const Color& color) {
    Row(panel, {.spacing = 14});
    Patch(panel, "", color, {.radius = ui::kFullyRound, .outline = 4, .outlineColor = theme::kInk}).Size(34);
    return Label(panel, std::move(textName), "", {.size = theme::kSmallText, .align = Align::Start, .color = color});
}

}  // namespace

Avatar Avatar::Build(SceneObject& parent, float size) {
    const ui::Shape shape{.radius = ui::kFullyRound, .gradient = 0.2F, .outline = 5, .outlineColor = theme::kInk};
    const Widget disc = Patch(parent, "profileImage", theme::kNeutral, shape).Size(size);
    // The inset grows with the disc, so the face keeps its proportions: 13 at size 100, 22.1 at
    // size 170.
    Icon(disc, "player").Inset(size * 0.13F);
    return {disc};
}

// Adds up the characters of the id and takes the remainder by the six colours, so a player has the
// same colour wherever they appear. For "AB" that is 65 + 66 = 131, and 131 % 6 = 5 picks the last
// colour. An empty id sums to 0 and gets the first.
void Avatar::Show(const std::string& userID) const {
    const size_t sum = std::accumulate(userID.begin(), userID.end(), size_t{0});
    profileImage->SetColor(kAvatarColors[sum % std::size(kAvatarColors)]);
}

PresenceLine PresenceLine::Build(SceneObject& parent) {
    PresenceLine line;
    // Both panels start hidden, so a line that is never filled shows nothing. FriendRow relies on
    // this for the player's own row.
    line.onlinePanel = Group(parent, "onlinePanel").Height(48).Hidden();
    line.offlinePanel = Group(parent, "offlinePanel").Height(48).Hidden();
    line.statusText = AddLamp(*line.onlinePanel, "statusText", theme::kConfirm);
    line.lastSeenText = AddLamp(*line.offlinePanel, "lastSeenText", theme::kMutedText);
    return line;
}

void PresenceLine::Show(const PlayerSummary& player) const {
    onlinePanel->SetActive(player.online);
    offlinePanel->SetActive(!player.online);
    lastSeenText->SetText("Last seen " + player.lastSeen);
    ShowStatus(player.inGameStatus);
}

// Changes the text alone and leaves the choice of panel to Show, so a refusal can update the
// status of a friend already shown as online.
void PresenceLine::ShowStatus(const std::string& inGameStatus) const {
    statusText->SetText("In " + inGameStatus);
}

PlayerCard PlayerCard::Build(SceneObject& row, float avatarSize) {
    PlayerCard card;
    card.avatar = Avatar::Build(row, avatarSize);
    card.nameColumn = Column(Group(row), {.spacing = 0});
    card.displayNameText =
        Heading(*card.nameColumn, "displayNameText", "", {.size = 56, .align = Align::Start}).Height(70);
    card.pointText = Counter(row, "pointText", "trophy").Width(280);
    card.goalText = Counter(row, "goalText", "ball").Width(250);
    return card;
}

void PlayerCard::Show(const PlayerSummary& player) const {
    avatar.Show(player.id);
    displayNameText->SetText(player.displayName);
    pointText->SetText(std::to_string(player.point));
    goalText->SetText(std::to_string(player.goal));
}

RankMedal RankMedal::Build(SceneObject& row) {
    const ui::Shape shape{.radius = 30, .gradient = 0.2F, .outline = 5, .outlineColor = theme::kInk};
    const Widget disc = Patch(row, "", theme::kPanel, shape).Size(130, 92);
    return {disc, Heading(disc, "rankText", "", {56}).Inset(8)};
}

// Rank 1 takes kMedalColors[0] and rank 3 the last medal colour, while rank 4 gets the panel
// colour and the text "4". A rank of 0 or below leaves the text empty, and the lower bound also
// keeps rank - 1 from becoming a negative index.
void RankMedal::Show(int rank) const {
    const bool isMedal = rank >= 1 && rank <= std::ssize(kMedalColors);
    disc->SetColor(isMedal ? kMedalColors[rank - 1] : theme::kPanel);
    rankText->SetText(rank > 0 ? std::to_string(rank) : "");
}

}  // namespace korvalen
