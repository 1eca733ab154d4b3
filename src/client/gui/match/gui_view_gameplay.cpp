/*
 * Drives the match screen from simulation events and from the state of the match at each tick. A
 * new context brings the subscriptions; a warm-up, or a match found already running, then opens
 * the view. Opening runs LazyInit, which learns the two team ids that the score, the banner's
 * colour and the side of an emote depend on. The score is read from the verified frame, while the
 * clock is polled. Closing resets the state of the match, so that the next opening works it out
 * again.
 */
#include "client/gui/match/gui_view_gameplay.h"

#include "base/log.h"
#include "client/gui/kit/theme.h"
#include "client/gui/match/emote_display.h"
#include "client/gui/match/emote_panel.h"
#include "client/gui/match/match_controls.h"
#include "client/match/conversions.h"
#include "client/match/emotes.h"
#include "client/match/game_context.h"
#include "client/match/shown_name.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "services/analytics/analytic_manager.h"
#include "sim/frame/frame.h"
#include "sim/run/runner.h"
#include "sim/settings/gameplay_settings.h"

namespace korvalen {
namespace {

constexpr int kFinalSeconds = 10;
constexpr int32_t kSecondTeamID = 101;  // a level's two teams are 100 and 101
constexpr float kBannerSeconds = 4;

// No event takes back a goal, or a final whistle, that was only predicted.
const sim::Gameplay* ConfirmedGameplay(const GameContext& context) {
    return context.Runner().VerifiedFrame().GetGameplay();
}

bool IsTeamMatch(const GameContext& context) {
    return context.CurrentFrame().Settings().Gameplay.Logic() == sim::EGameplay::Teams;
}

}  // namespace

void GUIViewGameplay::InitializeInternal() {
    _emotePanel->onEmoteChosen.Subscribe(*this, [this](int emoteNumber) { OnEmojiButtonPressed(emoteNumber); });
}

void GUIViewGameplay::OnSetContext() {
    _isInitialized = false;
    _scoreA->SetText("0");
    _scoreB->SetText("0");

    Events& events = Context()->GetEvents();
    events.Subscribe<sim::EventGameplayWarmup>(*this, [this](const auto&) { OnGameplayWarmup(); });
    events.Subscribe<sim::EventGameplayStarted>(*this, [this](const auto&) { UpdateScore(); });
    events.Subscribe<sim::EventGameplayFinished>(*this, [this](const auto&) { Close(); });
    events.Subscribe<sim::EventScored>(*this, [this](const auto& goal) { OnScored(goal); });
    events.OnEmoji.Subscribe(*this, [this](const EmoteData& emote) { ShowEmojiPanel(emote); });
    EvaluateReconnect();
}

void GUIViewGameplay::OnClearContext() {
    Context()->GetEvents().UnsubscribeAll(*this);
    Close();
}

// Someone who joins midway has missed the warm-up event that would have opened the view, so the
// state of the match is checked once when the context is set.
void GUIViewGameplay::EvaluateReconnect() {
    const sim::Gameplay* gameplay = ConfirmedGameplay(*Context());
    if (!gameplay || gameplay->State() < sim::EGameplayState::Warmup || !gameplay->IsRunning()) return;
    // Open comes first because it leads to LazyInit, which sets the team ids by which UpdateScore
    // finds the teams.
    Open();
    UpdateScore();
}

// Called at each opening, but does its work once between two closings, and only when the local
// player has a team.
void GUIViewGameplay::LazyInit() {
    const sim::Gameplay* gameplay = Context()->GetGameplay();
    const sim::TeamContext* ownTeam = gameplay ? gameplay->FindTeamByPlayer(Context()->GetLocalPlayer()) : nullptr;
    if (_isInitialized || !ownTeam) return;
    _isInitialized = true;

    // The teams are compared by address: if the local team is number 0 the other is 1, and
    // otherwise it is 0.
    const sim::TeamContext& otherTeam = gameplay->Teams(ownTeam == &gameplay->Teams(0) ? 1 : 0);
    _playerTeamID = ownTeam->ID;
    _othersTeamID = otherTeam.ID;
    log::Debug("Player: {}", _playerTeamID);
    _scoreBoardA->SetColor(ToColor(ownTeam->ToColor()));
    _scoreBoardB->SetColor(ToColor(otherTeam.ToColor()));
    // Outside team matches there is neither an opposing score nor a clock to show, which is why
    // UpdateScore and OnTick branch on the same test.
    _scoreBoardB->Object().SetActive(IsTeamMatch(*Context()));
    _time->Object().Parent()->SetActive(IsTeamMatch(*Context()));
    _emotePanel->CloseEmojiPanel();
    _controls->Prepare(Context()->Config().NitroFeatureEnabled);
}

void GUIViewGameplay::OnClose() {
    // A rematch may seat the player in the other team.
    _isInitialized = false;
    // No count from zero up equals -1, so the next tick in a team match draws the clock afresh
    // even if the seconds are the same as before.
    _remainingTime = -1;
    // ShowClock only ever turns the clock to the warning colour, so white has to be restored here.
    _time->SetColor(kWhite);
    _goalTextPanel->SetActive(false);
    _controls->HideButtons();
}

// Undoes what OnScored set up: the banner and the tray go away and the buttons come back.
void GUIViewGameplay::OnGameplayWarmup() {
    Open();
    _goalTextPanel->SetActive(false);
    _emotePanel->CloseEmojiPanel();
    _controls->ShowButtons();
}

void GUIViewGameplay::OnTick() {
    const sim::Gameplay* gameplay = Context()->GetGameplay();
    if (!gameplay || !IsTeamMatch(*Context())) return;
    // The fraction is cut off: 65.9 seconds left become 65, shown as 01:05.
    const auto seconds = static_cast<int>(gameplay->GameplayData.RemainingTime.AsFloat());
    // The text and its pulse are due only when the whole second changes, not at each tick.
    if (std::exchange(_remainingTime, seconds) != seconds) ShowClock(seconds);
}

void GUIViewGameplay::ShowClock(int seconds) {
    _time->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    if (seconds > kFinalSeconds) return;
    // In the last ten seconds each new number jumps to 1.3 times its size and settles within 0.9
    // seconds, before the next one is due.
    _time->SetColor(theme::kCancel);
    _time->Object().SetLocalScale(1.3F);
    tween::Scale(_time->Object(), 1, 0.9F).SetEase(Ease::OutCirc);
}

void GUIViewGameplay::UpdateScore() {
    const sim::Gameplay* gameplay = ConfirmedGameplay(*Context());
    if (!gameplay) return;
    if (!IsTeamMatch(*Context())) {
        const sim::PlayerContext* player = gameplay->FindPlayer(Context()->GetLocalPlayer());
        // Without teams the left plate counts the local player's own goals.
        if (player) _scoreA->SetText(std::to_string(player->Statistics.Goals));
        return;
    }

    // A team's counter holds the goals it conceded, so its score is the other team's counter.
    const sim::TeamContext* ownTeam = gameplay->FindTeamByID(_playerTeamID);
    const sim::TeamContext* otherTeam = gameplay->FindTeamByID(_othersTeamID);
    if (!ownTeam || !otherTeam) return;
    // If the local team's counter is 2 and the other's is 3, the board reads 3 on the left and 2
    // on the right.
    _scoreA->SetText(std::to_string(otherTeam->Statistics.Goals));
    _scoreB->SetText(std::to_string(ownTeam->Statistics.Goals));
}

void GUIViewGameplay::OnScored(const sim::EventScored& goal) {
    _emotePanel->OpenEmojiPanel();
    _controls->HideButtons();
    UpdateScore();
    // The routine of an earlier goal may still be waiting. Left alone, one begun three seconds ago
    // would hide the new banner after a single second.
    StopAllRoutines();
    StartRoutine(ShowGoalBanner(goal.Player, goal.Team));
}

Routine GUIViewGameplay::ShowGoalBanner(sim::PlayerRef scorer, int32_t concedingTeam) {
    // A ball that rolled in untouched has no scorer, and the banner is that of the team it counts for.
    const ui::Image& luckyTeam = concedingTeam == _playerTeamID ? *_scoreBoardB : *_scoreBoardA;
    _goalerImage->SetColor(scorer.IsValid() ? Context()->GetTeamColor(scorer) : luckyTeam.GetColor());
    _goalerName->SetText(scorer.IsValid() ? ShownName(Context()->GetPlayerConfig(scorer)) : "");
    _goalTextPanel->SetActive(true);
    // The sequence is built once with the layout and left paused, so each goal plays it again by
    // its id.
    GetScene().GetTweens().Restart(kBannerTween);
    co_await Wait(kBannerSeconds);
    _goalTextPanel->SetActive(false);
}

void GUIViewGameplay::OnEmojiButtonPressed(int emoteNumber) {
    // Logging is optional: without an analytics instance the emote is still sent.
    if (const auto& analytics = AnalyticManager::Instance()) analytics->LogEmoteSend(emoteNumber);
    Context()->GetEmotes()->SendEmote(emoteNumber);
}

// The car named by the emote tells who sent it and for which team. If the current frame has no
// such car, the emote is dropped.
void GUIViewGameplay::ShowEmojiPanel(const EmoteData& emote) {
    const sim::Car* car = Context()->CurrentFrame().GetCar(sim::EntityRefCar(emote.EntityRef));
    if (!car) return;
    const sim::PlayerRef sender = car->Fields.Player;
    const bool isHome = car->Fields.TeamID == _playerTeamID;

    // The first team wears blue and the second red, so the home display takes the local team's set and the away
    // display the other.
    const bool isRed = (_playerTeamID == kSecondTeamID) == isHome;
    const std::vector<std::string>& pictures = isRed ? _emotePictures.emojiRedSprites : _emotePictures.emojiBlueSprites;
    // The id comes with the event and indexes a vector, which does not check its bounds, so an id
    // outside the set is dropped here.
    if (emote.EmoteId < 0 || emote.EmoteId >= static_cast<int>(pictures.size())) return;
    EmoteDisplay& side = isHome ? *_emojiDisplayHome : *_emojiDisplayAway;
    side.Enqueue({pictures[emote.EmoteId], ShownName(Context()->GetPlayerConfig(sender))});
}

}  // namespace korvalen
