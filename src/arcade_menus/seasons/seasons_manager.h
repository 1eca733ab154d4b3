#pragma once

#include <array>
#include <string>
#include <vector>

#include "arcade/match/match_mode.h"
#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/singleton.h"
#include "profile/data/player_data.h"

namespace korvalen::arcade {

struct SpinnerProduct;

// One node of the season's bracket on the main menu.
struct MatchNode {
    Handle<SceneObject> inside;  // scaled to 1 once reached
    float fillAmount = 0;        // of the bar, at this node
    Handle<SceneObject> levelInfo;
    Handle<ui::Text> levelInfoText;
};

// Groups the matches into seasons of 3, 5 or 7 nodes. Each win moves the player a node on, and passing the last opens
// the next season, with new colours, a rebuilt store and the season pass. Each node is played as a match mode.
//
// A win's node is in the profile as soon as the match ends (`KeepWonMatch`), while the brackets still show the node
// that was played until the player leaves the end screen and the bar moves on. A record whose last node is won is a
// season whose end is still to come: leaving the end screen brings it, or else the next start does.
class SeasonsManager final : public Singleton<SeasonsManager>, public IManager {
public:
    static constexpr float kFullBar = 0.983F;
    static constexpr int kMaxNodes = 7;
    static constexpr int kLastSeasonWithCar = 64;
    static constexpr std::array<float, 3> nodes3{0.22F, 0.5F, 0.77F};
    static constexpr std::array<float, 5> nodes5{0.17F, 0.34F, 0.5F, 0.67F, 0.83F};
    static constexpr std::array<float, 7> nodesMax{0.14F, 0.26F, 0.38F, 0.5F, 0.63F, 0.74F, 0.85F};

    // `matchModes` is arcade/match_modes.json.
    explicit SeasonsManager(const DataNode& matchModes);

    void Init() override;
    void SetCurrentSeason();
    void SetNoSeasonMatches();
    void SetCurrentMatchMode();
    void IncreaseCurrentMatch();
    // Puts the node that a won match reached into the profile, in the save of the rest of the result; the bar moves on
    // to it later, as the end screen is left.
    void KeepWonMatch();
    // The node that the brackets show: the one being played, or just won while the win is kept ahead of the bar.
    int ShownMatch() const;
    void SetSeasonMatch();
    void SetSeasonMatchNoWait() { IncreaseCurrentMatch(); }
    void Reset();
    void SetEndGameTriangles(bool win);
    void CloseEndGameBracketsTriangles();
    void CloseCurrentMatchInfo(int index);
    void OpenCurrentMatchInfo(int) {}

    // The bracket on the main menu's season panel, and the one on the end-of-match canvas (`endGameSlider`).
    void BuildMenuBracket(SceneObject& seasonPanel);
    void BuildEndGameBracket(SceneObject& parent);

    Seasons* seasons = nullptr;  // the profile's own record
    MatchModeList matches;
    const MatchMode* currentMatchMode = nullptr;
    std::vector<MatchNode> matchNodes;
    Handle<ui::Image> filler, filler2, endGameFiller, fillerFX;
    std::vector<Handle<ui::Image>> currentImages, nextImages;
    Handle<ui::Text> seasonHeaderText, currentSeasonText, nextSeasonText, endGameCurrentSeasonText,
        endGameNextSeasonText;
    std::vector<Handle<SceneObject>> brackets, endGameBrackets, endGameBracketsTriangles;
    Handle<SceneObject> endGameSlider, nextSeasonHolder;
    const SpinnerProduct* currentProduct = nullptr;  // what the season wins; none for a season that wins nothing
    bool hasRemoteData = false;
    std::vector<int> currentSeasonMatches;
    bool hasRemoteMatchesCount = false;
    std::vector<int> currentSeasonMatchesCount;
    std::vector<int> defaultSeasonMatches;
    int defaultCurrentSeasonMatchesCount = 3;

    // What the mode falls back to when neither the remote lists nor the pushed defaults can be used.
    std::vector<int> fallbackSeasonMatches;
    int fallbackMatchesCount = 3;

    // The bar's level at a node of a season of so many nodes; 0 for a count that has no levels.
    static float NodeLevel(int maxMatches, int index);

    // The store item that reaching this season unlocks; none when no item waits for it.
    static const SpinnerProduct* SeasonProduct(int season);

    // After a match, until the bar begins to move.
    bool IsMoving() const { return _isMoving; }

private:
    void Awake() override;
    void Update() override;

    float LevelOf(int index) const;
    void SetPlayInteractable(bool interactable) const;
    void SetUIColors();
    void CheckCurrentNode();
    void AnimateNode(int index);
    void AnimateNodeAtRunTime(int index, float previous);
    void StartNewSeason();
    void FinishSeason();
    bool IsSeasonWon() const;
    void ResetSeasonsMatch();
    int NextSeasonMatchCount() const;
    void StopNodeAnimations();
    void PlaceNodes();

    Handle<ui::Text> _modeText;  // how the next match is played
    bool _isMoving = false;
    bool _isWinKept = false;  // the record is a node ahead of the bar
};

}  // namespace korvalen::arcade
