#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "data/timers/ProfileClock.h"
#include "platform/core/Behaviour.h"

namespace ks {
class Transform;
}

// A countdown that regenerates something every fixed span of real time under one stored key (the
// date-time of the next completion). Spans that passed while the game was closed or in the
// background are reported at the start or on resume, in one call with their count. Its "now" is
// ProfileClock::Now, and a countdown never has more than one span left, so a clock set back cannot
// lengthen it. The waits run on real time: a paused game does not stall it.
class CounterRegen : public ks::Behaviour {
public:
    using Duration = ProfileClock::Duration;
    using TimePoint = ProfileClock::TimePoint;
    // amountRegen: spans completed; doneInGame: true when one completed while the game ran.
    using OnDone = std::function<void(int amountRegen, bool doneInGame)>;

    // Shortest span a counter takes.
    static constexpr std::chrono::seconds kShortestSpan{1};

    std::string stringNextKey = "cdfgvdfd";
    Duration defaultSpan = std::chrono::seconds(1);
    TimePoint nextTime{};
    OnDone delegateOnDone;
    // Not raised; kept for screens that show the time left themselves.
    std::function<void(Duration)> delegateShowTime;

    // Makes a counter through the data manager, starts it, and puts it under `parent` (keeping its
    // local placement) when one is given. Null when there is no data manager or the span is refused.
    static CounterRegen* CreateACounter(const std::string& key, Duration span, OnDone onDone,
                                        ks::Transform* parent = nullptr);

    // Starts counting under `key`: the stored next time, or now + span when absent; a stored time
    // more than one span away is brought to now + span. A span under 1 s is refused (logged, false,
    // nothing stored or started).
    bool InitCounter(const std::string& key, Duration span, OnDone onDone);
    // The next completion is now + (span - countingSpan); stored at once.
    void CreateNewTime(Duration countingSpan = Duration::zero());
    // Time left until the next completion (negative once it passed).
    Duration DeltaTimeSpan() const;
    // A new next time, and the countdown restarted if it was running.
    void ResetTimeSpan(Duration countedSpan = Duration::zero());
    // Replaces the span (a span under 1 s is refused and logged).
    void ChangeDefaultSpan(Duration span);
    // Deletes the key, stops the countdown and destroys the counter's object. Safe from inside its
    // own handler: no call follows and the key stays deleted.
    void DeleteThisCounter();
    // Stops the countdown; no call follows.
    void StopCounter();
    bool IsCounting() const { return running_; }

    void OnApplicationPause(bool paused) override;
    void OnDisable() override;

private:
    ks::Routine I_Regen();
    void StartCountdown();
    // Calls the owner; false when the call stopped or deleted this counter.
    bool Report(int amount, bool doneInGame);

    ks::RoutineId coRegen = 0;
    bool running_ = false;
    bool deleted_ = false;
    unsigned generation_ = 0;  // which start of the countdown is current
};
