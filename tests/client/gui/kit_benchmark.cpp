#include <benchmark/benchmark.h>

#include "client/gui/kit/containers.h"
#include "client/gui/kit_gallery.h"
#include "engine/host/window.h"
#include "engine/ui/test_screen.h"

namespace korvalen {
namespace {

// Whole frames of a busy menu at 1280 by 720, while its list of 200 rows scrolls.
void ScrollingMenuFrame(benchmark::State& state) {
    Window window({.offscreen = true});
    TestScreen screen;
    ui::ScrollView& list =
        BuildKitGallery(screen.scene.Root().AddChild("canvas").Add<ui::Canvas>(kit::kLandscape).Object());
    for (auto _ : state) {
        list.ScrollTo(std::fmod(list.Offset() + 25, list.MaxOffset()));
        screen.Deliver();
        window.Bind();
        screen.system.Draw();
        window.Swap();
    }
}
BENCHMARK(ScrollingMenuFrame)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5)->UseRealTime();

}  // namespace
}  // namespace korvalen
