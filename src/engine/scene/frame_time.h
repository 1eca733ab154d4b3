#pragma once

#include <cstdint>

namespace korvalen {

// The scene's time, in seconds. Scaled time runs at `timeScale` times the speed of unscaled, real time.
struct FrameTime {
    float timeScale = 1;
    float fixedDeltaTime = 1.0F / 60;

    // During a fixed step, `deltaTime` is `fixedDeltaTime`.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    int64_t frameCount = 0;

    // How far the frame is from the last fixed step to the next, from 0 to 1.
    float fixedStepFraction = 0;
};

}  // namespace korvalen
