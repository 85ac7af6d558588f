#pragma once
#include <chrono>
#include <cstdint>
#include <functional>

namespace ks {

// The remote-configuration side of the analytics service: a dependency check, a fetch, the state of
// the last fetch and the activation of fetched values. A provider may work on its own threads, but
// every completion is delivered on the main thread, from DeliverCompletions, which the game calls
// once a frame: a handler may touch game state without locks.
class RemoteConfigService {
public:
    // Result of the dependency check; 0 means available.
    enum class DependencyStatus : int {
        Available = 0,
        UnavailableDisabled = 1,
        UnavailableInvalid = 2,
        UnavailableMissing = 3,
        UnavailablePermission = 4,
        UnavailableUpdateRequired = 5,
        UnavailableUpdating = 6,
        UnavailableOther = 7,
    };
    enum class LastFetchStatus { Success, Failure, Pending };
    enum class FetchFailureReason { Invalid, Throttled, Error };

    // What the service knows about its last fetch.
    struct FetchInfo {
        LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
        FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
        int64_t fetchTimeUnixMillis = 0;         // when the last successful fetch completed
        int64_t throttledEndTimeUnixMillis = 0;  // meaningful when throttled
    };
    // How a fetch call ended.
    struct FetchOutcome {
        bool cancelled = false;
        bool faulted = false;
        bool completed = false;
    };

    virtual ~RemoteConfigService() = default;

    // Checks (and fixes where it can) what the service needs; `done` gets the result.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Fetches values no older than `cacheAge` (zero: fresh ones); `done` gets how the call ended.
    virtual void FetchAsync(std::chrono::seconds cacheAge, std::function<void(FetchOutcome)> done) = 0;
    // The state of the last fetch.
    virtual FetchInfo GetInfo() const = 0;
    // Makes the fetched values the ones in force.
    virtual void ActivateFetched() = 0;
    // Runs the completions that are due, on the calling (main) thread.
    virtual void DeliverCompletions() = 0;
};

}  // namespace ks
