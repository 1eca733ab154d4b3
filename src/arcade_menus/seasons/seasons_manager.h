#pragma once

#include <array>
#include <string>
#include <vector>

#include "arcade/match/match_mode.h"
#include "client/gui/framework/widgets_fwd.h"
#include "profile/data/player_data.h"
#include "profile/singleton.h"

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
class SeasonsManager final : public Singleton<SeasonsManager>, public IManager {
public:
    static constexpr float kFullBar = 0.983F;

    // `matchModes` is arcade/match_modes.json.
    explicit SeasonsManager(const DataNode& matchModes);

    void Init() override;
    void SetCurrentSeason();
    void SetNoSeasonMatches();
    void SetCurrentMatchMode();
    void IncreaseCurrentMatch();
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

private:
    void Awake() override;
    void Update() override;
};

}  // namespace korvalen::arcade
