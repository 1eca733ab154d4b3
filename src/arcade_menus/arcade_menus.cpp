/*
 * Hangs one child object for each manager under the given root, in a fixed order that ends with
 * the menu. Two of them are fed from the scene's asset store: the seasons take their data on
 * construction, the tutorial in a Build call once its component exists.
 */
#include "arcade_menus/arcade_menus.h"

#include "arcade_menus/menu/menu_manager.h"
#include "arcade_menus/progress/progress_manager.h"
#include "arcade_menus/seasons/seasons_manager.h"
#include "arcade_menus/tournament/tournament_manager.h"
#include "arcade_menus/tutorial/tutorial_manager.h"
#include "base/asset_store.h"
#include "base/data_node.h"
#include "engine/scene/scene.h"

namespace korvalen::arcade {

void BuildArcadeMenus(SceneObject& root) {
    const AssetStore& assets = root.GetScene().Assets();
    root.AddChild("ProgressManager").Add<ProgressManager>();
    root.AddChild("SeasonsManager").Add<SeasonsManager>(assets.ReadData("arcade/match_modes.json"));
    root.AddChild("TournamentManager").Add<TournamentManager>();
    root.AddChild("TutorialManager").Add<TutorialManager>().Build(assets.ReadData("arcade/tutorial.json"));
    root.AddChild("MenuManager").Add<MenuManager>();
}

}  // namespace korvalen::arcade
