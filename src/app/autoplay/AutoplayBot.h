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
    // Seconds of game time between two looks for shots coming at the soldier.
    static constexpr float kDodgeInterval = 0.1f;
    // The bot stands to shoot at an enemy this close with a clear line.
    static constexpr float kStandDistance = 4.8f;

    explicit AutoplayBot(ks::Engine& engine);

    // Shots fired by the soldier and shots that hit an enemy, since the level started.
    int shots() const { return shots_; }
    int hits() const { return hits_; }
    // Taps made so far.
    int taps() const { return taps_; }
    // Money the level's enemies dropped, and the part of it that flew into the soldier.
    int moneyDropped() const;
    int money() const { return moneyCollected_; }
    // Hit points the soldier lost, and the ones it has now (0 once fallen).
    int damageTaken() const { return damageTaken_; }
    int healthLeft() const;
    // The level's boss (its index, -1 for none) and whether it died.
    int boss() const { return bossIndex_; }
    bool bossKilled() const { return bossKilled_; }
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
    // A gun that has not fired for this long while aimed at an enemy is not in a fight.
    static constexpr double kSilentGunSeconds = 2.5;
    // Stops the run this many game seconds after the level's result is known (negative: never).
    float quitAfterResult = 2.0f;

    void LateFrame() override;
    void SceneUnloading() override;

    // A shot that would reach the soldier within this many seconds is stepped away from.
    static constexpr float kDodgeHorizon = 1.0f;
    // Below this share of its health the soldier fights from cover.
    static constexpr float kCoverHealth = 0.4f;

private:
    // A shot in flight as the screen shows it: where it is, where it goes and how wide it is.
    struct Shot {
        ks::Vec2 at;
        ks::Vec2 velocity;
        float radius = 0.2f;
        // From a sniper or a boss, or a boss's rush: worth breaking off a fight for.
        bool heavy = false;
        // The one who fired it.
        const ks::GameObject* shooter = nullptr;
    };
    // --- perception (AutoplayPerception.cpp): what the screen shows.
    std::vector<Shot> ShotsInFlight() const;
    // Seconds until `shot` passes within `reach` of `p`, or a negative number when it never does
    // within the horizon.
    static float TimeToReach(const Shot& shot, ks::Vec2 p, float reach);
    // Standing at `point` hurts (lava, a live damage area, a warning of a strike) or, with `chased`,
    // slows the soldier down (ice).
    bool IsHazard(ks::Vec2 point, bool chased) const;
    // A spot the soldier can walk to straight from `from`, has room at and that is no hazard.
    bool IsSafeSpot(ks::Vec2 from, ks::Vec2 spot, bool chased) const;
    // Enemies on screen with a clear line of fire to `point`.
    int ShootersSeeing(ks::Vec2 point, ks::Vec2 view, const ks::Character* except) const;
    float HealthShare(const ks::Character& player) const;
    bool IsReloading(const ks::Character& player) const;
    const ks::Character* BossOnScreen(ks::Vec2 view) const;
    static bool IsSniper(const ks::Character& enemy);
    bool IsChased(ks::Vec2 p, ks::Vec2 view) const;
    // --- dodging (AutoplayDodging.cpp).
    bool Dodge(ks::Character& player, ks::Vec2 view);
    bool LeaveHazard(ks::Character& player, ks::Vec2 p, ks::Vec2 view);
    bool BackAway(ks::Character& player, ks::Vec2 p, ks::Vec2 view);
    // `goal`, or a spot turned off it when the walk would end on hurting ground.
    ks::Vec2 SteerClear(ks::Vec2 p, ks::Vec2 goal) const;
    // --- cover (AutoplayCover.cpp).
    bool TakeCover(ks::Character& player, ks::Vec2 p, ks::Vec2 view);
    bool ApproachSniper(ks::Vec2 p, const ks::Character& sniper, ks::Vec2 view);
    // --- teleporter pads (AutoplayTeleport.cpp): a pad on screen that leads higher, when the way up
    // is walled off.
    bool TakeTeleporter(const ks::Character& player, ks::Vec2 p, ks::Vec2 view);
    // --- boss fights (AutoplayBossTactics.cpp).
    bool FightBoss(ks::Character& player, ks::Vec2 p, const ks::Character& boss);
    void AddBossRush(std::vector<Shot>& shots, ks::Vec2 view);

    void Think(ks::Character& player);
    const ks::Character* NearestEnemy(ks::Vec2 p, ks::Vec2 view, bool onScreen) const;
    bool ApproachEnemy(ks::Character& player, ks::Vec2 p, ks::Vec2 enemy, ks::Vec2 view);
    bool StandForEnemy(ks::Character& player, ks::Vec2 p, ks::Vec2 enemy);
    bool IsFiringAtEnemy(const ks::Character& player) const;
    bool HoldAfterKill(ks::Character& player, ks::Vec2 p);
    // Against a boss (AutoplayBotBoss.cpp): out of the line of its wind-up, its warning ring or its
    // bullets. True when the soldier was sent (or holds) somewhere for it.
    bool DodgeBossCharge(ks::Vec2 p, const ks::Character& enemy);
    bool StepAside(ks::Vec2 p, ks::Vec2 boss, ks::Vec2 from, ks::Vec2 line, float by);
    bool AwaitEnemy(ks::Character& player, ks::Vec2 p, ks::Vec2 enemy);
    bool FindVantage(ks::Vec2 p, ks::Vec2 enemy, ks::Vec2 view, ks::Vec2& out) const;
    ks::Vec2 OnScreenToward(ks::Vec2 p, ks::Vec2 goal, ks::Vec2 view) const;
    bool IsFree(ks::Vec2 point) const;
    void MarkVisited(ks::Vec2 p);
    static ks::Vec2 CellCentre(int x, int y);
    bool Explore(ks::Vec2 p);
    float TowardMiddle(ks::Vec2 p) const;
    bool KillsMissing() const;
    void NoteFutileTap(const ks::Character& player);
    bool IsFutile(ks::Vec2 point) const;
    ks::GameObject* BoxInTheWay(ks::Vec2 from, ks::Vec2 to) const;
    bool LineClear(ks::Vec2 from, ks::Vec2 to) const;
    void TapWorld(ks::Vec2 world);
    void WatchShots();
    void WatchEnemies();
    void WatchHealth();
    void WatchDrops();
    void WatchBoss();
    // Money still in the air toward the soldier.
    bool DropsInFlight() const;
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
    ks::Ref<ks::Character> lastSeenEnemy_;
    // When the soldier last got further up, and the parts of the level it has walked near.
    double heightTime_ = 0.0;
    std::set<std::pair<int, int>> visited_;
    float bestHeight_ = -1e9f;
    double resultTime_ = -1.0;
    int stuckTurn_ = 0;
    int shots_ = 0;
    double lastShotTime_ = 0.0;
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
    // The report's ledger: each drop seen with its amount and where it was last.
    struct Drop {
        ks::Ref<ks::GameObject> object;
        int amount = 0;
        ks::Vec2 at;
    };
    std::vector<Drop> drops_;
    int moneyCollected_ = 0;
    int moneyDroppedAtEnd_ = 0;
    int damageTaken_ = 0;
    int lastHealth_ = -1;
    int bossIndex_ = -1;
    bool bossLooked_ = false;
    bool bossKilled_ = false;
    ks::Ref<ks::Character> bossCharacter_;
    // Dodging: the next quick look for shots, and until when a dodge step is under way.
    double nextDodgeLook_ = 0.0;
    double dodgingUntil_ = -1.0;
    // In cover: until when the soldier stays, and where it went.
    double coverUntil_ = -1.0;
    double coverSince_ = -1.0;
    // Boss fights: where the boss stood at the last look (for its rushes) and when the soldier
    // last moved round it.
    ks::Vec2 bossSeenAt_;
    double bossSeenTime_ = -1.0;
    double bossMoveTime_ = -1.0;
    // The sniper being closed in on, the nearest it has been and when that last improved.
    ks::Ref<ks::Character> sniperApproached_;
    float sniperBest_ = 0.0f;
    double sniperProgressTime_ = 0.0;
};

// With --autoplay, adds the bot to the run and the fields `shots` and `hits` to its report.
void InstallAutoplay(ks::App& app);
