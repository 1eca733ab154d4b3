#include "client/gui/general/button_demo_master.h"
#include "client/gui/general/logo.h"
#include "client/gui/kit/kit.h"
#include "frontend/loader/loader_canvas.h"

namespace korvalen {

using namespace kit;

LoaderCanvas& LoaderCanvas::Build(SceneObject& parent) {
    constexpr int kInFrontOfEveryScreen = 1000;
    const Widget canvas = Group(parent, "loader_Canvas").With<ui::Canvas>(kLandscape, kInFrontOfEveryScreen);
    LoaderCanvas& loader = *canvas.With<LoaderCanvas>();
    loader._loader_Canvas = canvas.With<ui::CanvasGroup>();

    const Widget column = Column(Backdrop(canvas), {.spacing = 70});
    Logo(column, 250);
    loader._demoMaster = ButtonDemoMaster::Build(column);

    const Widget progress = Group(column).Size(1400, 250);
    const Widget bar = ProgressBar(progress, "loader_filler", theme::kMain).AlongBottom(84, 80);
    loader._loader_filler = bar;
    loader._loader_status_text = Heading(bar, "loader_status_text", "", {48});
    loader._loader_status_dialog =
        Label(progress, "loader_status_dialog", "", {.size = 46, .color = theme::kMutedText}).AlongBottom(64);
    return loader;
}

}  // namespace korvalen
