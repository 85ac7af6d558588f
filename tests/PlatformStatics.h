#pragma once
#include "platform/anim/SkeletonCache.h"
#include "platform/core/Log.h"
#include "platform/core/WallClock.h"
#include "platform/physics/Layers.h"
#include "platform/storage/Settings.h"

namespace ks {

// Puts every static of the platform back as a fresh process has it: no settings store, the log
// loud with no sink or file, the system clock, the built-in layer names and an empty skeleton
// cache. Fixtures call it before and after each test, so no test sees what another left behind.
inline void ResetPlatformStatics() {
    Settings::SetInstance(nullptr);
    Log::SetSink({});
    Log::SetFile("");
    Log::SetQuiet(false);
    WallClock::SetSource({});
    Layers::Reset();
    SkeletonCache::Clear();
}

}  // namespace ks
