/*
 * Builds the loading canvas: a logo, two car portraits with the button demo between them, and the
 * progress bar with its texts. Build stores the widgets that LoaderCanvas later animates in its
 * handles, so they must be set before the loader is opened.
 */
#include "base/asset_store.h"
#include "client/gui/general/button_demo_master.h"
#include "client/gui/general/logo.h"
#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "frontend/loader/loader_canvas.h"

namespace korvalen {

using namespace kit;

namespace {

Widget<ui::Image> Poster(SceneObject& parent, const std::string& carModel) {
    const Widget place = Group(parent).Size(640, 500);
    Glow(place, kWhite.WithAlpha(0.3F), 760);
    const Widget car = Picture(place, "", "");
    // The picture is created empty and gets its content from the model's portrait.
    ShowModelPortrait(*car, carModel);
    return car;
}

}  // namespace

LoaderCanvas& LoaderCanvas::Build(SceneObject& parent) {
    constexpr int kInFrontOfEveryScreen = 1000;
    // The high order draws the canvas over the menus that are built while it is up.
    const Widget canvas = Group(parent, "loader_Canvas").With<ui::Canvas>(kLandscape, kInFrontOfEveryScreen);
    LoaderCanvas& loader = *canvas.With<LoaderCanvas>();
    loader._loader_Canvas = canvas.With<ui::CanvasGroup>();

    const Widget column = Column(Backdrop(canvas), {.spacing = 70});
    Logo(column, 250);
    // Two elements are asked for, as the line-up reads cars[0] and cars[1].
    const std::vector<DataNode> cars =
        parent.GetScene().Assets().ReadData("setup/menu_stage.json")["loaderCars"].Elements(2);
    const Widget lineUp = Row(Group(column).Height(400), {.spacing = 140});
    Poster(lineUp, cars[0].AsString());
    loader._demoMaster = ButtonDemoMaster::Build(lineUp);
    // The negative x scale mirrors the second car, so that the two face opposite ways.
    Poster(lineUp, cars[1].AsString()).Object().SetLocalScale({-1, 1, 1});

    const Widget progress = Group(column).Size(1400, 250);
    const Widget bar = ProgressBar(progress, "loader_filler", theme::kMain).AlongBottom(84, 80);
    loader._loader_filler = bar;
    loader._loader_status_text = Heading(bar, "loader_status_text", "", {48});
    loader._loader_status_dialog =
        Label(progress, "loader_status_dialog", "", {.size = 46, .color = theme::kMutedText}).AlongBottom(64);
    return loader;
}

}  // namespace korvalen
