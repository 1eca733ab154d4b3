#pragma once

#include <string>

#include "arcade/store/spinner_market_list.h"
#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace korvalen::arcade {

// The menu's part that shows the arcade progression: the level badge and the level-up popup, the daily tournament's
// canvas and reward popup, the season-pass popups that reveal and equip what a season has won, and the king's name.
// It is a part of MenuManager.
class ProgressionPopups {
public:
    // Level
    void SetRankText(int playerLevel);
    void SetRankFiller(float fill, float total);
    void OpenLevelUpPanel(int level);
    void OnCloseLevelUp();

    // Tournament
    void OpenTournamentCanvas();
    void OnTournamentCollectButtonPressed();
    void OpenTournamentRewardPopUp(int rewardedCoin);
    void OnTournamentNoAdsRewardButton();
    void OnTournamentRewardPassButton() {}
    void OnTournamentPopUpOkButtonPressed() {}

    // Season pass
    void OpenSeasonPassCanvas();
    void OpenSeasonPassNoCarCanvas();
    void OnSeasonPassCollectButtonPressed();
    void OnSeasonPassNoCarOKButtonPressed();
    void OnHatChange();
    void OnBallChange();
    void OnArenaChange();

    void ChangeKingName(const std::string& s);

    // Build this part's screens on the menu's canvas: the level-up and season-pass popups; the tournament's canvas
    // and reward popup. The level badge and the king's name are on the main menu's layout.
    void BuildProgressionPopups(SceneObject& canvas);
    void BuildTournamentScreens(SceneObject& canvas);

    // Level
    Handle<ui::Text> playerLevelText, levelUpText;
    Handle<ui::Image> rankFiller;
    Handle<ui::CanvasGroup> levelUpHolder;

    // Tournament
    Handle<ui::CanvasGroup> tournamentCanvas, tournamentRewardPopUp;
    Handle<ui::Text> tournamentRewardCoinText;

    // Season pass
    Handle<ui::CanvasGroup> seasonPassPop, seasonPassPopNoCar;
    Handle<SceneObject> seasonPassCollectButton;
    Handle<ui::Image> unlockedProductImage;

    // King
    Handle<ui::Text> kingText;

protected:
    ~ProgressionPopups() = default;

private:
    Routine RevealSeasonItem();
    static std::string SeasonReachedText();
    static std::string ItemWord(ItemType type);

    Handle<ui::Text> _seasonPassText, _seasonItemText, _seasonPassNoCarText;
};

}  // namespace korvalen::arcade
