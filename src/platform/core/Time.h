#pragma once
#include <cstdint>

namespace ks {

// Frame timing, read by everything and written only by the engine's frame loop.
struct Time {
    float deltaTime = 0.0f;           // scaled seconds of this frame (0 while paused)
    float unscaledDeltaTime = 0.0f;   // real seconds of this frame, capped by maximumDeltaTime
    float timeScale = 1.0f;           // 0 pauses game time, fixed steps and scaled waits
    float fixedDeltaTime = 0.02f;     // the fixed physics step
    float maximumDeltaTime = 0.1f;    // a longer frame is treated as this long
    int maxFixedStepsPerFrame = 5;    // catch-up cap; time beyond it is dropped
    double time = 0.0;                // scaled seconds since start
    double unscaledTime = 0.0;        // real seconds since start (sum of unscaled frame times)
    double fixedTime = 0.0;           // scaled seconds simulated by fixed steps
    double realtimeSinceStartup = 0;  // the clock's reading
    int64_t frameCount = 0;           // frames completed
    int targetFrameRate = 60;         // pacing of the window loop
    bool inFixedStep = false;         // true while fixed steps run
};

}  // namespace ks
