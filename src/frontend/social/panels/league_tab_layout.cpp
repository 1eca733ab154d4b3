/*
 * Builds the widgets of the league tab and wires up their buttons. LeagueTab::Build makes a frame
 * with a tab strip and two pages, registers both pages with _tabs, and then has BuildMyLeague and
 * BuildGlobalLeague fill them. Those two keep handles to the standing text, the player's rows and
 * the scroll view in the tab, with no standings in them yet, so Build has to run before results
 * can be shown. The list of all leagues is a panel of its own beside the frame, opened from the
 * player's page and closed by its back button.
 */
#include "frontend/social/list_layout.h"
#include "frontend/social/panels/league_tab.h"
#include "frontend/social/rows/league_player_row.h"

namespace korvalen {

using namespace kit;

namespace {

void AddLeague(SceneObject& list, std::string_view icon, std::string title, std::string members) {
    const Widget row = PlayerRow(list, "", 260);
    Icon(row, icon).Size(200);
    const Widget texts = Column(Group(row), {.spacing = 4});
    Heading(texts, "", std::move(title), {.size = theme::kHeadingText, .align = Align::Start}).Height(96);
    Label(texts, "", std::move(members), {.align = Align::Start, .color = theme::kMutedText}).Height(66);
}

// The page is built once, hidden, and from then on only switched on and off. The back button may
// hold it by reference because the button itself lives on that page.
SceneObject& BuildAllLeagues(SceneObject& parent) {
    SceneObject& page = ListPanel(parent).BlockPointer().Hidden();
    page.SetName("allLeagues_Panel");
    const Widget header = Group(page).Height(132);
    Heading(header, "", "All leagues");
    Button(header, "allLeaguesBack_Button", {.icon = "back"}, [&page] { page.SetActive(false); }).At(kLeft).Size(124);

    SceneObject& list = PlayerList(page, "allLeagues_Content")->Content().Object();
    AddLeague(list, "trophy", "Global league", "Every player on this server, ranked by points");
    AddLeague(list, "friends", "Friends league", "You and your friends, on the Friends tab");
    return page;
}

}  // namespace

LeagueTab& LeagueTab::Build(SceneObject& parent) {
    const Widget frame = ListPanel(parent);
    LeagueTab& tab = *frame.With<LeagueTab>();
    const Widget strip = TabStrip(frame);
    const Widget pages = Group(frame);
    SceneObject& mine = Group(pages, "myLeague_Panel");
    SceneObject& global = Group(pages, "globalLeague_Panel");

    tab._tabs.Add(*Tab(strip, "myLeague_Button", {.caption = "My league", .icon = "league", .textSize = 54},
                       [&tab, &mine] { tab._tabs.Choose(mine); }),
                  mine);
    // This tab goes through a method of LeagueTab, where the first one chooses its page directly,
    // so whatever else a press on it has to do belongs in that method.
    tab._tabs.Add(*Tab(strip, "globalLeague_Button", {.caption = "Global", .icon = "trophy", .textSize = 54},
                       [&tab] { tab.OnGlobalLeagueButtonPressed(); }),
                  global);
    // The panel with all leagues is built first, as an argument, because the button that opens it
    // captures a reference to it.
    tab.BuildMyLeague(mine, BuildAllLeagues(parent));
    tab.BuildGlobalLeague(global);
    // The global page is chosen directly, not through its button's handler, and only after both
    // pages have been registered and filled.
    tab._tabs.Choose(global);
    return tab;
}

void LeagueTab::BuildMyLeague(SceneObject& page, SceneObject& allLeagues) {
    Column(page, {.spacing = 20});
    const Widget content = Row(Well(page, "myLeague_Content"), {.spacing = 80});
    const Widget cup = Group(content).Size(480);
    Glow(cup, theme::kMain.WithAlpha(0.45F), 620);
    Icon(cup, "trophy").Inset(30).With<PopIn>();

    const Widget texts = Column(Group(content).Width(900), {.horizontal = Align::Start});
    Heading(texts, "", "Global league", {.size = theme::kTitleText, .align = Align::Start}).Height(130);
    _standingText =
        Heading(texts, "standingText", "", {.size = 64, .align = Align::Start, .color = theme::kMain}).Height(90);
    Button(texts, "allLeagues_Button", {.caption = "All leagues", .icon = "league", .textSize = 54}, [&allLeagues] {
        allLeagues.SetActive(true);
    }).Width(520);
    _myLeagueRow = LeaguePlayerRow::Build(Column(Group(page).Height(136), {.padding = {14, 0, 14, 0}}), "myLeagueRow");
}

void LeagueTab::BuildGlobalLeague(SceneObject& page) {
    _globalLeague_Panel = Column(page, {.spacing = 20});
    const Widget list = PlayerList(page, "globalLeague_Content");
    EmptyNote(list, list->Content().Object(), "league", "The leaderboard has not arrived yet");
    _globalLeague_viewPort = list;

    // The pinned row hangs on the page and not in the list, so it does not scroll away with the
    // other places. The 136 matches the size that LeaguePlayerRow::Build passes for its row;
    // change the two together.
    const Widget pinned = Column(Group(page).Height(136), {.padding = {14, 0, 14, 0}});
    _globalLeagueStaticPlayerRow = LeaguePlayerRow::Build(pinned, "globalLeagueStaticPlayerRow");
    _globalLeagueStaticPlayerButton =
        Tappable(_globalLeagueStaticPlayerRow->Object(), [this] { OnStaticPlayerRowButtonPressed(); });
}

}  // namespace korvalen
