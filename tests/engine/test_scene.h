#pragma once

#include "base/asset_store.h"
#include "base/clock.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"

namespace korvalen {

// An empty scene on the shipped assets, with seeded chance and a clock that moves only with its frames.
struct TestScene {
    static constexpr float kFrameSeconds = 1.0F / 64;

    AssetStore assets = AssetStore::Shipped();
    ManualClock clock;
    Random random{1};
    Scene scene{assets, clock, random};

    void RunFrame(float seconds = kFrameSeconds) {
        clock.Advance(seconds);
        scene.Tick(seconds);
    }

    void RunFor(float seconds) {
        for (float left = seconds; left > 0; left -= kFrameSeconds) RunFrame();
    }

    // False when the condition has not come true within so many seconds of the scene's time.
    template <class Condition>
    [[nodiscard]] bool RunUntil(Condition condition, float limit = 60) {
        for (float left = limit; left > 0 && !condition(); left -= kFrameSeconds) RunFrame();
        return condition();
    }
};

}  // namespace korvalen
