/*
 * Counts down to a stored deadline and calls the owner's callback for each span that has passed,
 * including spans that passed while no routine was running. InitCounter loads the deadline kept
 * under the counter's key, or makes one, and StartCountdown then runs I_Regen, which sleeps until
 * the deadline, stores the next one and reports. Since the deadline is a point in time, stopping
 * the routine does not stop the time. The callback may stop, restart or delete the counter, and
 * generation_ tells the routine that called it to end.
 */
#include "data/timers/CounterRegen.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "data/profile/DataManager.h"
#include "data/profile/PlayerPrefManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

// Truncates toward zero: 2.9 s gives 2 and -0.4 s gives 0.
int64_t WholeSeconds(CounterRegen::Duration d) {
    return std::chrono::duration_cast<std::chrono::seconds>(d).count();
}

}  // namespace

CounterRegen* CounterRegen::CreateACounter(const std::string& key, Duration span, OnDone onDone,
                                           ks::Transform* parent) {
    DataManager* data = DataManager::instance;
    if (!data) {
        ks::Log::Warning("counter \"" + key + "\": no data manager to make it");
        return nullptr;
    }
    CounterRegen* counter = data->GetCounter();
    if (!counter) return nullptr;
    if (!counter->InitCounter(key, span, std::move(onDone))) {
        counter->engine().scene().Destroy(&counter->gameObject());
        return nullptr;
    }
    if (parent) counter->transform().SetParent(parent, false);
    return counter;
}

bool CounterRegen::InitCounter(const std::string& key, Duration span, OnDone onDone) {
    if (span < kShortestSpan) {
        ks::Log::Warning("counter \"" + key + "\": a span of " + std::to_string(WholeSeconds(span)) +
                         " s is refused (1 s at least)");
        return false;
    }
    stringNextKey = key;
    defaultSpan = span;
    // An empty callback leaves the one set earlier in place.
    if (onDone) delegateOnDone = std::move(onDone);
    const std::optional<TimePoint> stored = PlayerPrefManager::GetDateTime(stringNextKey);
    if (!stored) {
        CreateNewTime();
    } else {
        nextTime = *stored;
        // A time stored under a clock that ran ahead, or by a longer span: one span at most.
        if (nextTime - ProfileClock::Now() > defaultSpan) CreateNewTime();
    }
    deleted_ = false;
    StartCountdown();
    return true;
}

// The argument is the part of the span already counted: a 300 s span with 40 s counted ends in 260
// s. A sleeping routine does not notice the new deadline by itself, so ResetTimeSpan restarts it.
void CounterRegen::CreateNewTime(Duration countingSpan) {
    nextTime = ProfileClock::Now() + (defaultSpan - countingSpan);
    PlayerPrefManager::SetDateTime(stringNextKey, nextTime);
}

CounterRegen::Duration CounterRegen::DeltaTimeSpan() const {
    return nextTime - ProfileClock::Now();
}

void CounterRegen::ResetTimeSpan(Duration countedSpan) {
    CreateNewTime(countedSpan);
    if (running_) StartCountdown();
}

void CounterRegen::ChangeDefaultSpan(Duration span) {
    if (span < kShortestSpan) {
        ks::Log::Warning("counter \"" + stringNextKey + "\": a span under 1 s is refused");
        return;
    }
    // The running deadline stays as it is; the new span applies from the next CreateNewTime.
    defaultSpan = span;
}

void CounterRegen::StopCounter() {
    ++generation_;
    running_ = false;
    if (coRegen) StopRoutine(coRegen);
    coRegen = 0;
}

void CounterRegen::DeleteThisCounter() {
    StopCounter();
    deleted_ = true;
    PlayerPrefManager::DeleteKey(stringNextKey);
    if (IsAlive()) engine().scene().Destroy(&gameObject());
}

void CounterRegen::OnApplicationPause(bool paused) {
    // Time spent in the background is caught up by the routine's first step.
    if (!paused && running_) StartCountdown();
}

void CounterRegen::OnDisable() {
    // The scheduler stops the routine with the behaviour.
    ++generation_;
    running_ = false;
    coRegen = 0;
}

void CounterRegen::StartCountdown() {
    StopCounter();
    if (deleted_ || !isActiveAndEnabled()) return;
    running_ = true;
    coRegen = StartRoutine(I_Regen());
}

// The generation is copied before the callback because a restart inside it leaves running_ true;
// only the changed number shows that another routine has taken over.
bool CounterRegen::Report(int amount, bool doneInGame) {
    const unsigned generation = generation_;
    if (delegateOnDone) delegateOnDone(amount, doneInGame);
    return !deleted_ && running_ && generation == generation_;
}

ks::Routine CounterRegen::I_Regen() {
    co_await ks::NextFrame{};
    for (;;) {
        Duration left = DeltaTimeSpan();
        // With a 300 s span and a deadline 750 s ago, amount is 750 / 300 + 1 = 3, and the 150 s
        // left over count toward the next span, which ends in 150 s.
        while (left < Duration::zero()) {
            const int64_t spanSeconds = std::max<int64_t>(1, WholeSeconds(defaultSpan));
            const int64_t overdue = std::llabs(WholeSeconds(left));
            const int64_t amount = overdue / spanSeconds + 1;
            // The next time first: an owner that deletes this counter must find its key gone.
            CreateNewTime(std::chrono::seconds(overdue % spanSeconds));
            if (!Report(static_cast<int>(std::min<int64_t>(amount, INT32_MAX)), false)) co_return;
            left = DeltaTimeSpan();
        }
        co_await ks::WaitForSecondsRealtime{std::chrono::duration<double>(left).count()};
        CreateNewTime();
        if (!Report(1, true)) co_return;
    }
}
