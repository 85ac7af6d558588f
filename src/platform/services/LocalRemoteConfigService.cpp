/*
 * Answers each request by queueing a closure that DeliverCompletions later runs, so no callback
 * fires inside the call that asked for it.
 */
#include "platform/services/LocalRemoteConfigService.h"

#include <utility>

#include "platform/core/WallClock.h"

namespace ks {

void LocalRemoteConfigService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    due_.push_back([done = std::move(done)] {
        if (done) done(DependencyStatus::Available);
    });
}

void LocalRemoteConfigService::FetchAsync(std::chrono::seconds, std::function<void(FetchOutcome)> done) {
    info_.lastFetchStatus = LastFetchStatus::Pending;
    // The closure keeps `this`, so the service must outlive the delivery; until then GetInfo
    // reports Pending.
    due_.push_back([this, done = std::move(done)] {
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.fetchTimeUnixMillis = WallClock::NowUnixMillis();
        FetchOutcome outcome;
        outcome.completed = true;
        if (done) done(outcome);
    });
}

void LocalRemoteConfigService::DeliverCompletions() {
    // Completions queued while these run wait for the next delivery.
    std::vector<std::function<void()>> now = std::move(due_);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    due_.clear();
    for (auto& completion : now) completion();
}

}  // namespace ks
