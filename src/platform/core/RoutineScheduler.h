#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace ks {

using RoutineId = uint64_t;

// Runs routines once per frame. Each routine may have an owner whose life token stops it.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` up to its first wait and keeps it if it has not finished. `owner` may be null.
    // Returns an id for Stop (0 when it finished at once or was empty).
    RoutineId Start(Routine routine, const Object* owner);
    // Stops one routine; safe from inside any routine, including itself.
    void Stop(RoutineId id);
    // Stops every routine of `owner`.
    void StopAll(const Object* owner);
    // Stops everything (scene unload, tests).
    void StopEverything();
    // Resumes every routine whose wait is over. Called once per frame by the engine.
    void Tick();
    // Routines still pending.
    size_t Count() const;
    // True while `id` is pending.
    bool IsRunning(RoutineId id) const;

    // The scheduler resuming right now (used by the awaitables).
    static RoutineScheduler* Current();
    double GameTime() const { return time_.time; }
    double RealTime() const { return time_.unscaledTime; }
    long long Frame() const { return time_.frameCount; }

private:
    struct Entry {
        RoutineId id = 0;
        Routine::Handle handle;
        const Object* owner = nullptr;
        std::shared_ptr<LifeToken> ownerLife;
        bool stopped = false;
        bool executing = false;
    };
    bool Ready(const Routine::promise_type& p) const;
    void Step(Entry& e);
    void Resume(Entry& e, Routine::Handle h);
    void Kill(Entry& e);
    void Compact();

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    int executing_ = 0;
    int ticking_ = 0;
    RoutineId nextId_ = 0;
};

}  // namespace ks
