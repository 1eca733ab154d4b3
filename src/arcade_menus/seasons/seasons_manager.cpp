#include "arcade_menus/seasons/seasons_manager.h"

#include <algorithm>
#include <utility>

#include "arcade/arena/arena.h"
#include "arcade/match/game_manager.h"
#include "arcade/settings/remote_manager.h"
#include "arcade/settings/settings_manager.h"
#include "arcade/settings/tamsel.h"
#include "arcade_menus/menu/localized.h"
#include "arcade_menus/menu/menu_manager.h"
#include "arcade_menus/progress/progress_manager.h"
#include "arcade_menus/tournament/tournament_manager.h"
#include "base/data_node.h"
#include "base/log.h"
#include "base/number_format.h"
#include "base/text.h"
#include "engine/input/input_state.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widget_tweens.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "profile/data/data_manager.h"

namespace korvalen::arcade {

namespace {

constexpr float kNodeSeconds = 0.5F;
constexpr float kNodeStagger = 0.5F;
constexpr float kInsideSeconds = 0.3F;
constexpr float kRunTimeLead = 0.05F;
constexpr float kColorSeconds = 0.5F;
constexpr int kColorLightening = 60;
constexpr float kNewSeasonPause = 0.5F;
constexpr float kWarningAlpha = 0.1F;
constexpr float kWarningSeconds = 0.8F;
constexpr char kNodeFill[] = "node_fill";
constexpr char kNodeFillToEnd[] = "node_fill_2";
constexpr char kNodeCheck[] = "check_node";
constexpr char kWarning[] = "season_warning";

// A remainder that is never negative.
size_t Wrapped(int number, size_t count) {
    const int wrapped = number % static_cast<int>(count);
    return static_cast<size_t>(wrapped < 0 ? wrapped + static_cast<int>(count) : wrapped);
}

bool IsNodeCount(int count) {
    return count == 3 || count == 5 || count == 7;
}

// A remote text holds only whole numbers between its commas, or it is not used at all.
std::optional<std::vector<int>> StrictIntegers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, ',')) {
        const std::optional<int> number = ParseNumber<int>(Trimmed(piece));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<std::vector<int>> SeasonEntry(int season, const std::vector<std::string>& entries) {
    if (season < 0 || season >= std::ssize(entries)) return std::nullopt;
    return StrictIntegers(entries[season]);
}

}  // namespace

SeasonsManager::SeasonsManager(const DataNode& matchModes) : matches(matchModes.As<MatchModeList>()) {
    const DataNode& fallback = matchModes["seasonDefaults"];
    Read(fallback["matches"], fallbackSeasonMatches);
    fallbackMatchesCount = fallback["matchCount"].AsInt(3, kMaxNodes);
    fallback["matchCount"].Require(IsNodeCount(fallbackMatchesCount), "must be 3, 5 or 7");
    fallback["matches"].Require(!fallbackSeasonMatches.empty(), "must not be empty");
    for (const int id : fallbackSeasonMatches) {
        fallback["matches"].Require(matches.GetModeWithID(id) != nullptr, "must name modes of \"modes\"");
    }
}

void SeasonsManager::Awake() {
    Singleton::Awake();
}

void SeasonsManager::Update() {
    if (GetScene().Services().Get<InputState>().WasPressed(Key::T)) IncreaseCurrentMatch();
}

float SeasonsManager::NodeLevel(int maxMatches, int index) {
    const auto level = [index](const auto& levels) {
        return index >= 0 && index < std::ssize(levels) ? levels[index] : 0.0F;
    };
    switch (maxMatches) {
        case 3: return level(nodes3);
        case 5: return level(nodes5);
        case 7: return level(nodesMax);
        default: return 0;
    }
}

const SpinnerProduct* SeasonsManager::SeasonProduct(int season) {
    const MarketLists& markets = GameManager::Instance()->markets;
    for (const ItemType type : {ItemType::car, ItemType::topper, ItemType::ball, ItemType::arena}) {
        for (const SpinnerProduct& product : markets.Of(type).products) {
            if (product.costType == CostType::challenge && product.challengeType == ChallengeType::season &&
                product.need == season)
                return &product;
        }
    }
    return nullptr;
}

float SeasonsManager::LevelOf(int index) const {
    return index >= 0 && index < std::ssize(matchNodes) ? matchNodes[index].fillAmount : 0;
}

// A car that is still locked keeps Play closed, however far the bar has come. The cup's Play waits for the bar too, so
// that a new season's pass cannot open over a cup match.
void SeasonsManager::SetPlayInteractable(bool interactable) const {
    const MenuManager* menu = MenuManager::Instance().Get();
    if (!menu || !menu->playButton) return;
    const bool locked = menu->playButtonLockImageObject && menu->playButtonLockImageObject->IsActive();
    menu->playButton->SetInteractable(interactable && !locked);
    const TournamentManager* cup = TournamentManager::Instance().Get();
    if (cup && cup->tournamentPlayButton) cup->tournamentPlayButton->SetInteractable(interactable && !locked);
}

void SeasonsManager::Init() {
    if (filler) filler->SetFillAmount(0);
    CloseEndGameBracketsTriangles();
    seasons = &DataManager::Instance()->GetPlayerSeasonInfo();
    _isWinKept = false;
    if (SettingsManager::Instance()->seasonOn) {
        SetCurrentSeason();
    } else {
        StopNodeAnimations();
        SetNoSeasonMatches();
    }
}

void SeasonsManager::SetNoSeasonMatches() {
    const std::vector<int>& list = defaultSeasonMatches.empty() ? fallbackSeasonMatches : defaultSeasonMatches;
    const int wins = DataManager::Instance()->GetTotalPoint();
    const int id = list[Wrapped(wins, std::min<size_t>(list.size(), 3))];
    currentMatchMode = matches.GetModeWithID(id);
    if (!currentMatchMode) currentMatchMode = &matches.modes.front();
    GameManager::Instance()->currentMatch = currentMatchMode;
}

void SeasonsManager::SetCurrentSeason() {
    seasons = &DataManager::Instance()->GetPlayerSeasonInfo();
    Seasons& season = *seasons;

    // A record that names no bracket of ours, or a node past its end, starts that season over as a fresh one. A record
    // at its end has won the last node, and the season's end is still to come (CheckCurrentNode).
    if (!IsNodeCount(season.maxMatches) || season.currentMatch < 0 || season.currentMatch > season.maxMatches) {
        const int count = IsNodeCount(season.maxMatches) ? season.maxMatches : NextSeasonMatchCount();
        DataManager::Instance()->SetPlayerSeasonsInfo({.maxMatch = count, .currentMatch = 0});
    }

    for (int i = 0; i < std::ssize(brackets); ++i) brackets[i]->SetActive(i < season.maxMatches);
    for (int i = 0; i < std::ssize(endGameBrackets); ++i) endGameBrackets[i]->SetActive(i < season.maxMatches);
    for (int i = 0; i < std::min<int>(season.maxMatches, std::ssize(matchNodes)); ++i) {
        matchNodes[i].fillAmount = NodeLevel(season.maxMatches, i);
    }
    PlaceNodes();

    if (seasonHeaderText) {
        seasonHeaderText->SetText(season.current == 0 ? "Training Season"
                                                      : fmt::format("Season {:02}", season.current));
    }
    // The discs number the seasons as the header, the season's pass and the store's challenges do, from 0 for the
    // training season, so that the gift on the next disc is the prize that the store names for that season.
    for (const Handle<ui::Text>& text : {currentSeasonText, endGameCurrentSeasonText}) {
        if (text) text->SetText(std::to_string(season.current));
    }
    for (const Handle<ui::Text>& text : {nextSeasonText, endGameNextSeasonText}) {
        if (text) text->SetText(std::to_string(season.next));
    }

    GameManager::Instance()->CurrentArena().ChangeSeasonEnvironment(season.current);

    // Remote lists are used only when they can be played as they stand.
    const RemoteManager* remote = RemoteManager::Instance().Get();
    const std::optional<std::vector<int>> remoteMatches =
        remote ? SeasonEntry(season.current, remote->levelStringLists) : std::nullopt;
    hasRemoteData = remoteMatches && std::ranges::all_of(*remoteMatches, [this](int id) {
                        return matches.GetModeWithID(id) != nullptr;
                    });
    currentSeasonMatches = hasRemoteData ? *remoteMatches : std::vector<int>{};
    const std::optional<std::vector<int>> remoteCounts =
        remote ? SeasonEntry(season.next, remote->seasonMatchesCount) : std::nullopt;
    hasRemoteMatchesCount = remoteCounts && IsNodeCount(remoteCounts->front());
    currentSeasonMatchesCount = hasRemoteMatchesCount ? *remoteCounts : std::vector<int>{};

    SetUIColors();
    SetCurrentMatchMode();
    CheckCurrentNode();
}

void SeasonsManager::SetUIColors() {
    const std::vector<SeasonColors>& palette = GameManager::Instance()->CurrentArena().seasonColors;
    const Color current =
        Tamsel::LightColor(palette[Wrapped(seasons->current, palette.size())].field, kColorLightening);
    const Color next = Tamsel::LightColor(palette[Wrapped(seasons->next, palette.size())].field, kColorLightening);
    for (const Handle<ui::Image>& image : currentImages) tween::Tint(*image, current, kColorSeconds);
    for (const Handle<ui::Image>& image : {filler, filler2, endGameFiller, fillerFX}) {
        if (image) image->SetColor(current.WithAlpha(image->GetColor().a));
    }
    for (const Handle<ui::Image>& image : nextImages) tween::Tint(*image, next, kColorSeconds);
}

void SeasonsManager::SetCurrentMatchMode() {
    if (!seasons) seasons = &DataManager::Instance()->GetPlayerSeasonInfo();
    const auto pick = [this](const std::vector<int>& list) -> const MatchMode* {
        if (list.empty()) return nullptr;
        const int index = seasons->maxMatches > 3 ? std::ssize(list) - 1 : ShownMatch();
        if (index < 0 || index >= std::ssize(list)) return nullptr;
        return matches.GetModeWithID(list[index]);
    };
    const MatchMode* mode = hasRemoteData ? pick(currentSeasonMatches) : nullptr;
    if (!mode) mode = pick(defaultSeasonMatches);
    if (!mode) mode = pick(fallbackSeasonMatches);
    if (!mode) mode = &matches.modes.front();
    log::Debug("{}{}", hasRemoteData ? "id : " : "idx : ", ShownMatch());
    currentMatchMode = mode;
    GameManager::Instance()->currentMatch = currentMatchMode;
    if (_modeText) _modeText->SetText(LocalizedFormat("season_mode", mode->shortDefinition, mode->GetTimeDefinition()));
}

void SeasonsManager::StopNodeAnimations() {
    CancelInvoke(kNodeCheck);
    GetScene().GetTweens().Kill(kNodeFill);
    GetScene().GetTweens().Kill(kNodeFillToEnd);
}

void SeasonsManager::CheckCurrentNode() {
    StopNodeAnimations();
    SetPlayInteractable(false);
    if (filler2) filler2->SetFillAmount(0);
    const int shown = ShownMatch();
    float delay = 0;
    for (int i = 0; i < std::ssize(matchNodes); ++i) {
        MatchNode& node = matchNodes[i];
        if (node.levelInfo) node.levelInfo->SetActive(false);
        if (i > shown) {
            if (node.inside) node.inside->SetLocalScale(0);
        } else {
            delay += kNodeStagger;
            Invoke(kNodeCheck, delay, [this, i] { AnimateNode(i); });
        }
    }

    // The game was closed on, or just after, the end screen of the season's last win: the bar runs up to its last
    // node and on to its end, and the next season begins as leaving that screen would have begun it.
    if (!IsSeasonWon() || _isWinKept) return;
    _isMoving = true;
    Invoke(kNodeCheck, delay + kNodeSeconds, [this, shown] {
        GetScene().GetTweens().Kill(kNodeFill);
        if (filler) filler->SetFillAmount(LevelOf(shown));
        if (shown < std::ssize(matchNodes) && matchNodes[shown].inside) matchNodes[shown].inside->SetLocalScale(1);
        SetPlayInteractable(false);
        FinishSeason();
    });
}

bool SeasonsManager::IsSeasonWon() const {
    return seasons && IsNodeCount(seasons->maxMatches) && seasons->currentMatch == seasons->maxMatches;
}

int SeasonsManager::ShownMatch() const {
    const Seasons& record = seasons ? *seasons : DataManager::Instance()->GetPlayerSeasonInfo();
    const int shown = record.currentMatch - (_isWinKept ? 1 : 0);
    return std::clamp(shown, 0, std::max(record.maxMatches - 1, 0));
}

void SeasonsManager::KeepWonMatch() {
    if (!SettingsManager::Instance()->seasonOn || _isWinKept) return;
    if (!seasons) seasons = &DataManager::Instance()->GetPlayerSeasonInfo();
    if (seasons->currentMatch < 0 || seasons->currentMatch >= seasons->maxMatches) return;
    _isWinKept = true;
    DataManager::Instance()->SetPlayerSeasonsInfo({.currentMatch = seasons->currentMatch + 1});
}

void SeasonsManager::AnimateNode(int index) {
    if (!filler) return SetPlayInteractable(true);
    const float level = LevelOf(index);
    tween::FillAmount(*filler, level, kNodeSeconds).SetEase(Ease::Linear).SetId(kNodeFill).OnComplete([this, index] {
        filler->SetFillAmount(LevelOf(index));
        if (MatchNode& node = matchNodes[index]; node.inside) node.inside->SetLocalScale(1);
        SetPlayInteractable(true);
    });
}

void SeasonsManager::IncreaseCurrentMatch() {
    if (!SettingsManager::Instance()->seasonOn) return SetNoSeasonMatches();
    if (!seasons) seasons = &DataManager::Instance()->GetPlayerSeasonInfo();
    Seasons& season = *seasons;
    // A kept win has put the record on its node already; the bar catches up with it.
    const bool isKept = std::exchange(_isWinKept, false);
    if (!isKept && season.currentMatch >= season.maxMatches) return;  // the new season is on its way

    StopNodeAnimations();
    SetPlayInteractable(false);
    const int played = isKept ? season.currentMatch - 1 : season.currentMatch;
    const float previous = LevelOf(played);
    CloseCurrentMatchInfo(played);
    if (!isKept) ++season.currentMatch;

    if (season.currentMatch == season.maxMatches) return FinishSeason();
    AnimateNodeAtRunTime(season.currentMatch, previous);
    if (!isKept) DataManager::Instance()->SetPlayerSeasonsInfo({.currentMatch = season.currentMatch});
    SetCurrentMatchMode();
}

void SeasonsManager::FinishSeason() {
    if (!filler) return StartNewSeason();
    tween::FillAmount(*filler, kFullBar, kNodeSeconds).SetEase(Ease::Linear).SetId(kNodeFillToEnd).OnComplete([this] {
        StartNewSeason();
    });
}

void SeasonsManager::AnimateNodeAtRunTime(int index, float previous) {
    CloseCurrentMatchInfo(index);
    if (!filler) return SetPlayInteractable(true);
    filler->SetFillAmount(index == 0 ? previous : previous + kRunTimeLead);
    tween::FillAmount(*filler, LevelOf(index), kNodeSeconds)
        .SetEase(Ease::Linear)
        .SetId(kNodeFill)
        .OnComplete([this, index] {
            filler->SetFillAmount(LevelOf(index));
            if (const Handle<SceneObject>& inside = matchNodes[index].inside) {
                tween::Scale(*inside, 1, kInsideSeconds).SetEase(Ease::OutElastic);
            }
            SetPlayInteractable(true);
        });
}

int SeasonsManager::NextSeasonMatchCount() const {
    if (hasRemoteMatchesCount && !currentSeasonMatchesCount.empty() && IsNodeCount(currentSeasonMatchesCount.front()))
        return currentSeasonMatchesCount.front();
    if (IsNodeCount(defaultCurrentSeasonMatchesCount)) return defaultCurrentSeasonMatchesCount;
    return fallbackMatchesCount;
}

// The season is over: the profile moves on to the next one at once, so that nothing is lost if the player leaves now.
void SeasonsManager::StartNewSeason() {
    _isMoving = false;
    const int count = NextSeasonMatchCount();
    const int reached = seasons->next;
    DataManager& profile = *DataManager::Instance();
    profile.SetPlayerSeasonsInfo({.current = reached, .next = reached + 1, .maxMatch = count, .currentMatch = 0});

    // What the season has won unlocks now, so that the season pass can put it on.
    GameManager& game = *GameManager::Instance();
    for (const ItemType type : {ItemType::car, ItemType::topper, ItemType::ball, ItemType::arena}) {
        game.markets.Of(type).CheckSeasonSkin(profile);
    }
    currentProduct = SeasonProduct(reached);

    CancelInvoke(kNodeCheck);
    SetCurrentSeason();
    StopNodeAnimations();
    MenuManager* menu = MenuManager::Instance().Get();
    if (menu) {
        menu->SetSkinsStore();

        // The pass opens over the main menu, not behind the cup's screen that a cup match comes back to.
        menu->CloseTournamentCanvas();
        if (reached > kLastSeasonWithCar || !currentProduct) {
            menu->OpenSeasonPassNoCarCanvas();
        } else {
            menu->OpenSeasonPassCanvas();
        }
    }
    SetPlayInteractable(true);

    // Once the old season's stars are gone the bar runs to the new season's first node and lights it, as a start of
    // the mode would draw it.
    Invoke(kNodeCheck, kNewSeasonPause, [this] {
        if (filler2) filler2->SetFillAmount(1);
        if (filler) filler->SetFillAmount(0);
        for (const MatchNode& node : matchNodes) {
            if (node.inside) node.inside->SetLocalScale(0);
        }
        Invoke(kNodeCheck, kInsideSeconds, [this] { AnimateNodeAtRunTime(0, 0); });
    });
}

// Play waits until the bar begins to move, and then while it moves: a match must not begin under the season pass.
// Without seasons there is no bar to wait for, and nothing may hold Play shut.
void SeasonsManager::SetSeasonMatch() {
    if (!SettingsManager::Instance()->seasonOn) return SetNoSeasonMatches();
    _isMoving = true;
    Invoke("season_match", kNodeSeconds, [this] {
        _isMoving = false;
        IncreaseCurrentMatch();
    });
}

void SeasonsManager::Reset() {
    if (!SettingsManager::Instance()->seasonOn) return;
    if (seasons && seasons->currentMatch == 0) return;  // nothing to lose
    _isMoving = true;
    Invoke("season_reset", kNodeSeconds, [this] {
        _isMoving = false;
        ResetSeasonsMatch();
    });
}

void SeasonsManager::ResetSeasonsMatch() {
    if (!SettingsManager::Instance()->seasonOn) return;
    if (!seasons) seasons = &DataManager::Instance()->GetPlayerSeasonInfo();
    if (seasons->currentMatch >= seasons->maxMatches) return;  // already a new season
    StopNodeAnimations();
    SetPlayInteractable(false);
    const float previous = LevelOf(ShownMatch());
    _isWinKept = false;
    seasons->currentMatch = 0;
    // The nodes that the loss took back lose their stars as the bar runs down past them.
    for (int i = 1; i < std::ssize(matchNodes); ++i) {
        if (const Handle<SceneObject>& inside = matchNodes[i].inside; inside && inside->LocalScale().x > 0) {
            tween::Scale(*inside, 0, kInsideSeconds).SetEase(Ease::InBack);
        }
    }
    AnimateNodeAtRunTime(0, previous);
    DataManager::Instance()->SetPlayerSeasonsInfo({.currentMatch = 0});
    SetCurrentMatchMode();
}

void SeasonsManager::SetEndGameTriangles(bool win) {
    CloseEndGameBracketsTriangles();
    if (!SettingsManager::Instance()->seasonOn || !seasons || !endGameFiller || !fillerFX) {
        if (endGameSlider) endGameSlider->SetActive(false);
        return;
    }
    const SettingsManager& settings = *SettingsManager::Instance();
    Tweens& tweens = GetScene().GetTweens();
    tweens.Kill(kWarning);
    fillerFX->SetAlpha(1);

    const int node = ShownMatch();
    const auto showMarker = [this](int index) {
        if (index >= 0 && index < std::ssize(endGameBracketsTriangles))
            endGameBracketsTriangles[index]->SetActive(true);
    };
    if (win) {
        fillerFX->Object().SetActive(false);
        if (node + 1 < seasons->maxMatches) {
            showMarker(node + 1);
            endGameFiller->SetFillAmount(LevelOf(node + 1));
        } else {
            endGameFiller->SetFillAmount(kFullBar);
            fillerFX->SetFillAmount(kFullBar);
        }
        return;
    }

    fillerFX->Object().SetActive(true);
    showMarker(node);
    endGameFiller->SetFillAmount(LevelOf(0));
    fillerFX->SetFillAmount(LevelOf(node));
    const ProgressManager* progress = ProgressManager::Instance().Get();
    const bool tie = progress && progress->tie;
    if (settings.loseSeasonProgressOn && !tie) {
        tween::Fade(*fillerFX, kWarningAlpha, kWarningSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kEndless, Loop::Yoyo)
            .SetId(kWarning);
    }
}

void SeasonsManager::CloseEndGameBracketsTriangles() {
    for (const Handle<SceneObject>& marker : endGameBracketsTriangles) marker->SetActive(false);
}

void SeasonsManager::CloseCurrentMatchInfo(int index) {
    if (index < 0 || index >= std::ssize(matchNodes)) return;
    if (matchNodes[index].levelInfo) matchNodes[index].levelInfo->SetActive(false);
}

}  // namespace korvalen::arcade
