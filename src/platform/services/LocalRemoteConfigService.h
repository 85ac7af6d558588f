#pragma once
#include <functional>
#include <vector>

#include "platform/services/RemoteConfigService.h"

namespace ks {

// The stand-in for a real remote-configuration provider: it holds no values, reports its
// dependencies available and every fetch a success, each one delivery later (a frame, as the game
// calls DeliverCompletions once a frame). The fetch time is the wall clock's.
class LocalRemoteConfigService final : public RemoteConfigService {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void FetchAsync(std::chrono::seconds cacheAge, std::function<void(FetchOutcome)> done) override;
    FetchInfo GetInfo() const override { return info_; }
    void ActivateFetched() override { ++activations_; }
    void DeliverCompletions() override;

    // How often fetched values were activated.
    int GetActivations() const { return activations_; }

private:
    FetchInfo info_;
    int activations_ = 0;
    std::vector<std::function<void()>> due_;
};

}  // namespace ks
