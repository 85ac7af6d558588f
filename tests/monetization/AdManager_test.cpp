#include "monetization/AdManager.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameStatics.h"
#include "platform/services/LocalAdsService.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void RunFor(AdManager& m, double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) m.Tick(kFrame);
}

// An ads service that does only what the test tells it: every load is answered by the test, and
// every event is fired by hand. Records when each ad was asked to load.
class ScriptedAds final : public ks::AdsService {
public:
    void Start(std::function<void()> ready) override { ready_ = std::move(ready); }
    void SetListener(Listener l) override { listener_ = std::move(l); }
    int Create(ks::AdKind kind, const std::string&) override {
        kinds[next_] = kind;
        return next_++;
    }
    void Load(int ad) override { loads.push_back({ad, now_}); }
    bool IsLoaded(int ad) const override { return loaded.count(ad) != 0; }
    void Show(int ad) override {
        loaded.erase(ad);
        showing = ad;
    }
    void Destroy(int ad) override { loaded.erase(ad); }
    bool IsShowing() const override { return showing != 0; }
    void Update(double dt) override {
        now_ += dt;
        if (ready_) std::exchange(ready_, nullptr)();
    }
    void Fire(ks::AdEvent::Kind kind, int ad) {
        if (kind == ks::AdEvent::Kind::Loaded) loaded.insert(ad);
        if (kind == ks::AdEvent::Kind::Closed) showing = 0;
        listener_({kind, ad, "scripted"});
    }
    double now() const { return now_; }
    std::vector<int> OfKind(ks::AdKind kind) const {
        std::vector<int> out;
        for (auto& [ad, k] : kinds)
            if (k == kind) out.push_back(ad);
        return out;
    }

    struct LoadCall {
        int ad;
        double at;
    };
    std::vector<LoadCall> loads;
    std::map<int, ks::AdKind> kinds;
    std::set<int> loaded;
    int showing = 0;

private:
    std::function<void()> ready_;
    Listener listener_;
    int next_ = 1;
    double now_ = 0;
};

class AdManagerTest : public ::testing::Test {
protected:
    AdManagerTest() { ResetGameStatics(); }
    ~AdManagerTest() override { ResetGameStatics(); }
};

struct VideoCase {
    const char* label;
    ks::LocalAdsMode mode;
    double loadWait;    // seconds before asking
    bool offered;       // a video was there to show
    int paysAfterShow;  // handler runs after the whole run (0 or 1)
};

class RewardModes : public AdManagerTest, public ::testing::WithParamInterface<VideoCase> {};

// Each mode of the stand-in, through the manager: only a watched video pays, and only once.
TEST_P(RewardModes, OnlyAWatchedVideoPaysItsOwnHandlerOnce) {
    const VideoCase& c = GetParam();
    ks::LocalAdsService ads(c.mode);
    AdManager m(ads, {"app", "banner", "inter", "video"});
    m.Open();
    RunFor(m, c.loadWait);
    int paid = 0;
    const AdManager::RewardRequest r = m.ShowReward([&] { ++paid; });
    EXPECT_EQ(r == AdManager::RewardRequest::Showing, c.offered);
    RunFor(m, 12);
    EXPECT_EQ(paid, c.paysAfterShow);
    EXPECT_FALSE(m.IsRewardPending());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RewardModes,
    ::testing::Values(VideoCase{"watch", ks::LocalAdsMode::Watch, 0.1, true, 1},
                      VideoCase{"skip", ks::LocalAdsMode::Skip, 0.1, true, 0},
                      VideoCase{"fail", ks::LocalAdsMode::Fail, 0.1, true, 0},
                      VideoCase{"slow_not_yet_loaded", ks::LocalAdsMode::Slow, 1, false, 0},
                      VideoCase{"slow_loaded_late_earned", ks::LocalAdsMode::Slow, 3.2, true, 1},
                      VideoCase{"none", ks::LocalAdsMode::None, 10, false, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// The payout comes 0.3 s of real time after the close, never before.
TEST_F(AdManagerTest, PayoutWaitsForThreeTenthsAfterClose) {
    ks::LocalAdsService ads(ks::LocalAdsMode::Ask);
    AdManager m(ads, {});
    m.Open();
    RunFor(m, 0.1);
    int paid = 0;
    ASSERT_EQ(m.ShowReward([&] { ++paid; }), AdManager::RewardRequest::Showing);
    RunFor(m, 5.1);
    ASSERT_TRUE(ads.CloseShowing());
    RunFor(m, 0.25);
    EXPECT_EQ(paid, 0);
    RunFor(m, 0.1);
    EXPECT_EQ(paid, 1);
    RunFor(m, 2);
    EXPECT_EQ(paid, 1);
}

// A skipped video pays nothing and leaves nothing behind: the next one pays only its own handler.
TEST_F(AdManagerTest, AfterASkippedVideoTheNextHandlerRunsAlone) {
    ks::LocalAdsService ads(ks::LocalAdsMode::Ask);
    AdManager m(ads, {});
    m.Open();
    RunFor(m, 0.1);
    int first = 0, second = 0;
    ASSERT_EQ(m.ShowReward([&] { ++first; }), AdManager::RewardRequest::Showing);
    RunFor(m, 2);
    ASSERT_TRUE(ads.CloseShowing());
    RunFor(m, AdManager::kLateEarnedWindow + 0.1);
    ASSERT_EQ(m.ShowReward([&] { ++second; }), AdManager::RewardRequest::Showing);
    RunFor(m, 5.1);
    ASSERT_TRUE(ads.CloseShowing());
    RunFor(m, 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// A second tap while a video shows, or while its payout waits, is refused: one payout.
TEST_F(AdManagerTest, ASecondRequestIsRefusedUntilThePayoutIsDone) {
    ks::LocalAdsService ads(ks::LocalAdsMode::Watch);
    AdManager m(ads, {});
    m.Open();
    RunFor(m, 0.1);
    int paid = 0;
    ASSERT_EQ(m.ShowReward([&] { ++paid; }), AdManager::RewardRequest::Showing);
    EXPECT_EQ(m.ShowReward([&] { ++paid; }), AdManager::RewardRequest::Busy);
    RunFor(m, 5.1);  // closed, payout waiting
    EXPECT_EQ(m.ShowReward([&] { ++paid; }), AdManager::RewardRequest::Busy);
    RunFor(m, 1);
    EXPECT_EQ(paid, 1);
}

// A screen closed before the payout is not called back.
TEST_F(AdManagerTest, NoPayoutAfterTheOwnerIsGone) {
    ks::LocalAdsService ads(ks::LocalAdsMode::Watch);
    AdManager m(ads, {});
    m.Open();
    RunFor(m, 0.1);
    int paid = 0;
    auto screen = std::make_unique<ks::Object>();
    ASSERT_EQ(m.ShowReward([&] { ++paid; }, screen.get()), AdManager::RewardRequest::Showing);
    RunFor(m, 5.1);
    screen.reset();
    RunFor(m, 1);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(m.IsRewardPending());
}

// An earned flag from one video never pays for another: earned without a close, then a video that
// is closed unwatched, pays nothing.
TEST_F(AdManagerTest, AnEarnedFlagDoesNotCarryToTheNextVideo) {
    ScriptedAds ads;
    AdManager m(ads, {});
    m.Open();
    m.Tick(kFrame);
    for (int ad : ads.OfKind(ks::AdKind::Rewarded)) ads.Fire(ks::AdEvent::Kind::Loaded, ad);
    int paid = 0;
    ASSERT_EQ(m.ShowReward([&] { ++paid; }), AdManager::RewardRequest::Showing);
    const int first = ads.showing;
    ads.Fire(ks::AdEvent::Kind::Earned, first);
    ads.Fire(ks::AdEvent::Kind::FailedToShow, first);  // the provider drops it without a close
    ASSERT_FALSE(m.IsRewardPending());
    ads.showing = 0;
    ASSERT_EQ(m.ShowReward([&] { paid += 10; }), AdManager::RewardRequest::Showing);
    ads.Fire(ks::AdEvent::Kind::Earned, first);  // a stray event of the old video
    ads.Fire(ks::AdEvent::Kind::Closed, ads.showing);
    RunFor(m, AdManager::kLateEarnedWindow + 1);
    EXPECT_EQ(paid, 0);
}

// Slow providers report earned after the close: up to 5 s later it still pays.
TEST_F(AdManagerTest, ALateEarnedStillPaysWithinFiveSeconds) {
    struct Case {
        double earnedAfterClose;
        int paid;
    };
    for (const Case c : {Case{1.0, 1}, Case{4.5, 1}, Case{5.5, 0}}) {
        ScriptedAds ads;
        AdManager m(ads, {});
        m.Open();
        m.Tick(kFrame);
        for (int ad : ads.OfKind(ks::AdKind::Rewarded)) ads.Fire(ks::AdEvent::Kind::Loaded, ad);
        int paid = 0;
        ASSERT_EQ(m.ShowReward([&] { ++paid; }), AdManager::RewardRequest::Showing);
        const int ad = ads.showing;
        ads.Fire(ks::AdEvent::Kind::Closed, ad);
        RunFor(m, c.earnedAfterClose);
        ads.Fire(ks::AdEvent::Kind::Earned, ad);
        RunFor(m, 1);
        EXPECT_EQ(paid, c.paid) << "earned " << c.earnedAfterClose << " s after close";
    }
}

// Two interstitials asked for within 60 s show one; the spacing counts real time only.
TEST_F(AdManagerTest, InterstitialsAreSpacedBySixtySeconds) {
    ks::LocalAdsService ads(ks::LocalAdsMode::Watch);
    int shown = 0;
    ads.SetPresenter({[&](ks::AdKind k) { shown += k == ks::AdKind::Interstitial; }, {}});
    AdManager m(ads, {});
    m.Open();
    RunFor(m, 0.1);
    m.ShowInter();
    RunFor(m, 2);
    m.ShowInter();
    RunFor(m, 30);
    m.ShowInter();
    EXPECT_EQ(shown, 1);
    RunFor(m, 30);
    m.ShowInter();
    EXPECT_EQ(shown, 2);
}

// An ad asked for while another shows is ignored.
TEST_F(AdManagerTest, AnInterstitialIsIgnoredWhileAVideoShows) {
    ks::LocalAdsService ads(ks::LocalAdsMode::Ask);
    int inters = 0;
    ads.SetPresenter({[&](ks::AdKind k) { inters += k == ks::AdKind::Interstitial; }, {}});
    AdManager m(ads, {});
    m.Open();
    RunFor(m, 0.1);
    ASSERT_EQ(m.ShowReward([] {}), AdManager::RewardRequest::Showing);
    m.ShowInter();
    EXPECT_EQ(inters, 0);
    EXPECT_EQ(ads.ShowingKind(), ks::AdKind::Rewarded);
}

// Failed loads are retried after 1, 2, 4 … seconds, never more than 64.
TEST_F(AdManagerTest, RetriesDoubleUpToSixtyFourSeconds) {
    ScriptedAds ads;
    AdManager m(ads, {});
    m.Open();
    m.Tick(kFrame);
    std::vector<double> gaps;
    for (int round = 0; round < 9; ++round) {
        const int inter = ads.OfKind(ks::AdKind::Interstitial).back();
        const double failedAt = ads.now();
        ads.Fire(ks::AdEvent::Kind::FailedToLoad, inter);
        for (int f = 0; f < 70 * 60 && ads.OfKind(ks::AdKind::Interstitial).back() == inter; ++f)
            m.Tick(kFrame);
        gaps.push_back(ads.loads.back().at - failedAt);
    }
    const double expected[] = {1, 2, 4, 8, 16, 32, 64, 64, 64};
    ASSERT_EQ(gaps.size(), std::size(expected));
    for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.05) << "retry " << i;
}

}  // namespace
