#pragma once
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"

namespace ks {
class App;
class Character;
class Engine;
class GameObject;
}  // namespace ks

// A player that plays the running level through touches only, the way a person would: it looks at
// the screen (where the soldier, enemies, walls and boxes are), and taps the map toward the
// nearest enemy or upward, taps a box that stands in its way, walks round cover to a spot with a
// clear line to an enemy hidden behind it, and stands still to let the soldier shoot when an enemy
// is close and in sight. A tap that did not get the soldier walking is not made again for a while.
// It never calls the game's code to act. It also keeps the shots the soldier fired and the hits
// they made, for the run's report.
class AutoplayBot final : public ks::EngineSystem {
public:
    // Seconds of game time between two looks at the screen.
    static constexpr float kThinkInterval = 0.25f;
    // The bot stands to shoot at an enemy this close with a clear line.
    static constexpr float kStandDistance = 4.8f;

    explicit AutoplayBot(ks::Engine& engine);

    // Shots fired by the soldier and shots that hit an enemy, since the level started.
    int shots() const { return shots_; }
    int hits() const { return hits_; }
    // Taps made so far.
    int taps() const { return taps_; }
    // The longest stretch of game time the soldier has stood on one spot without landing a shot
    // while the level ran (not won, lost or paused): a run stalls when this grows without end. A
    // soldier standing to wear a boss down is not still.
    double stillSeconds() const { return longestStill_; }
    // Moving less than this counts as standing on one spot.
    static constexpr float kStillDistance = 0.1f;
    // An enemy that closed in by more than this since the last look is coming for the soldier.
    static constexpr float kComingDistance = 0.3f;
    // Seconds the soldier holds its ground after a kill.
    static constexpr double kHoldAfterKillSeconds = 3.0;
    // Stops the run this many game seconds after the level's result is known (negative: never).
    float quitAfterResult = 2.0f;

    void LateFrame() override;
    void SceneUnloading() override;

private:
    void Think(ks::Character& player);
    const ks::Character* NearestEnemy(ks::Vec2 p, ks::Vec2 view, bool onScreen) const;
    bool ApproachEnemy(ks::Character& player, ks::Vec2 p, ks::Vec2 enemy, ks::Vec2 view);
    bool StandForEnemy(ks::Character& player, ks::Vec2 p, ks::Vec2 enemy);
    bool IsFiringAtEnemy(const ks::Character& player) const;
    bool HoldAfterKill(ks::Character& player, ks::Vec2 p);
    // Against a boss (AutoplayBotBoss.cpp): out of its reach, out of the line of its wind-up, its
    // warning ring or its bullets. True when the soldier was sent (or holds) somewhere for it.
    bool KeepClearOfBoss(ks::Vec2 p, const ks::Character& enemy);
    bool DodgeBossCharge(ks::Vec2 p, const ks::Character& enemy);
    bool StepAside(ks::Vec2 p, ks::Vec2 boss, ks::Vec2 from, ks::Vec2 line, float by);
    bool AwaitEnemy(ks::Character& player, ks::Vec2 p, ks::Vec2 enemy);
    bool FindVantage(ks::Vec2 p, ks::Vec2 enemy, ks::Vec2 view, ks::Vec2& out) const;
    bool IsFree(ks::Vec2 point) const;
    void MarkVisited(ks::Vec2 p);
    static ks::Vec2 CellCentre(int x, int y);
    bool Explore(ks::Vec2 p);
    bool KillsMissing() const;
    void NoteFutileTap(const ks::Character& player);
    bool IsFutile(ks::Vec2 point) const;
    ks::GameObject* BoxInTheWay(ks::Vec2 from, ks::Vec2 to) const;
    bool LineClear(ks::Vec2 from, ks::Vec2 to) const;
    void TapWorld(ks::Vec2 world);
    void WatchShots();
    void WatchEnemies();
    void CheckEnd();
    // A tutorial on screen is skipped as a player would, by tapping its skip button. True while
    // the tutorial is up (nothing else is tapped meanwhile).
    bool SkipTutorial();
    void WatchStillness();
    ks::Character* FindPlayer() const;

    ks::Engine& engine_;
    double nextThink_ = 0.0;
    double lastProgressTime_ = 0.0;
    double lastEnemySeenTime_ = 0.0;
    // When the soldier last got further up, and the parts of the level it has walked near.
    double heightTime_ = 0.0;
    std::set<std::pair<int, int>> visited_;
    float bestHeight_ = -1e9f;
    double resultTime_ = -1.0;
    int stuckTurn_ = 0;
    int shots_ = 0;
    int hits_ = 0;
    int taps_ = 0;
    ks::Vec2 stillAt_;
    int stillHits_ = 0;
    double stillSince_ = -1.0;
    double longestStill_ = 0.0;
    bool hooked_ = false;
    std::vector<ks::Ref<ks::GameObject>> pendingShots_;
    std::vector<ks::Ref<ks::Character>> watchedEnemies_;
    // The last tap, where the soldier stood then, and taps that left it standing (with when).
    struct Tap {
        ks::Vec2 point;
        double time = 0.0;
    };
    Tap lastTap_{{}, -1.0};
    ks::Vec2 standAtLastTap_;
    std::vector<Tap> futileTaps_;
    ks::Ref<ks::Character> player_;
    // Where the nearest enemy stood at the last look.
    bool awaitedSeen_ = false;
    // The kill count at the last look and when it last grew.
    int killsSeen_ = 0;
    // The soldier's health at the last look.
    int healthSeen_ = 0;
    // The map cell of the last touch.
    std::pair<int, int> lastTapCell_;
    bool hasTapCell_ = false;
    double killTime_ = -1.0;
    ks::Vec2 awaitedAt_;
    // When the soldier last stepped aside from a boss's wind-up or warning (-100: not lately).
    double lastDodge_ = -100.0;
};

// With --autoplay, adds the bot to the run and the fields `shots` and `hits` to its report.
void InstallAutoplay(ks::App& app);
