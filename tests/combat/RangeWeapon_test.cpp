/*
 * Puts a RangeWeapon in the hands of a fixture character and checks where its projectiles start,
 * which way they fly, what damage they carry and when shots leave. Geometry and damage tests call
 * SpawnProjectile directly and inspect what comes back. Timing tests swap the pool's spawn
 * callback for a recorder, then pull the trigger and step the engine frame by frame. With a
 * skeleton animation on the model, the trigger only starts the attack and the animation's event
 * releases the shot.
 */
#include "combat/RangeWeapon.h"

#include <vector>

#include "CombatFixture.h"
#include "combat/Projectile.h"
#include "combat/ProjectileDamageOnTouch.h"
#include "data/audio/SoundRequestPlayer.h"
#include "platform/anim/SkeletonLoader.h"
#include "platform/anim/TrackEntry.h"
#include "platform/audio/AudioFixture.h"
#include "platform/render/AssetPaths.h"
#include "presentation/SkeletonAnimationController.h"

namespace combat_test {
namespace {

class RangeWeaponTest : public CombatFixture {
protected:
    // A character holding the game's weapon of kind 0, its pools set to the fixture's.
    RangeWeapon* Armed(ks::Character* c) {
        // The choice has to be made before the frame is stepped, because the held weapon is read
        // back only after that frame has run.
        c->FindAbility<ks::CharacterHandleWeapon>()->initialWeapon = resources.listWeapon[0];
        Frames(1);
        // The cast gives null when nothing is held or the weapon is of another type, so callers
        // assert on the result before using it.
        auto* w = dynamic_cast<RangeWeapon*>(c->FindAbility<ks::CharacterHandleWeapon>()->currentWeapon());
        if (w) w->pool = pools;
        return w;
    }
    // Records the game time of every shot handed out.
    void RecordShots() {
        // The callback ignores the transform it is handed and only notes the clock, appending
        // through the captured fixture.
        pools->actionSpawnBullet = [this](ks::Transform&) { shotTimes.push_back(engine.time().time); };
    }
    // Engine seconds in firing order. The first shot need not fall at zero, so the interval test
    // compares differences from it.
    std::vector<double> shotTimes;
};

TEST_F(RangeWeaponTest, EvenFanSpreadsAroundTheFacing) {
    ks::Character* c = MakeCharacter("Soldier", {0, 0}, ks::CharacterType::Player);
    RangeWeapon* w = Armed(c);
    ASSERT_NE(w, nullptr);
    // The facing is set on the model object, not on the character's own transform, and the
    // expected angles follow it.
    c->modelObject().transform().SetRotation(40.0f);
    w->RandomSpread = false;
    w->Spread = 30.0f;
    // Spread counts to each side of the facing, not across the whole fan: 40 - 30 = 10, 40, and 40
    // + 30 = 70 degrees.
    const float expected[] = {10.0f, 40.0f, 70.0f};
    for (int i = 0; i < 3; ++i) {
        Projectile* p = w->SpawnProjectile(w->SpawnPosition, i, 3);
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->Direction.Angle(), expected[i], 1e-3f) << "projectile " << i;
    }
    // One projectile of an even fan has no spread, whatever Spread says.
    EXPECT_NEAR(w->SpawnProjectile(w->SpawnPosition, 0, 1)->Direction.Angle(), 40.0f, 1e-3f);
}

TEST_F(RangeWeaponTest, MagazineIntervalAndReloadComeFromTheStats) {
    CharacterStat s = GunStat();
    // This stat is an interval in seconds, not a rate: 0.2 turns up unchanged as the weapon's time
    // between uses.
    s.shootSpeed = 0.2f;
    ks::Character* c = MakeCharacter("Soldier", {0, 0}, ks::CharacterType::Player, s);
    RangeWeapon* w = Armed(c);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->magazineSize, 3);
    EXPECT_FLOAT_EQ(w->timeBetweenUses, 0.2f);
    EXPECT_FLOAT_EQ(w->reloadTime, 1.0f);
    RecordShots();
    auto* handle = c->FindAbility<ks::CharacterHandleWeapon>();
    // The trigger is pulled again before each frame to stand for a held button. The loop has to
    // outlast the fifth shot at 2.6 s, so a shorter fixture frame would need more rounds.
    for (int i = 0; i < 150; ++i) {
        handle->ShootStart();
        Frames(1);
    }
    // Three shots a fire interval apart, then the automatic reload: 1 s wait after the magazine
    // ran empty and 1 s of reload.
    ASSERT_GE(shotTimes.size(), 5u);
    const double t0 = shotTimes[0];
    // The fourth time is the third plus both waits: 0.4 + 1 + 1 = 2.4. Shots can only leave when a
    // frame runs, which is why each time gets some tolerance.
    const double expected[] = {0.0, 0.2, 0.4, 2.4, 2.6};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(shotTimes[i] - t0, expected[i], 0.025) << "shot " << i;
}

TEST_F(RangeWeaponTest, FiresFromTheWeaponWhenThereIsNoMuzzle) {
    ks::Character* c = MakeCharacter("Soldier", {5, 5}, ks::CharacterType::Player);
    RangeWeapon* w = Armed(c);
    ASSERT_NE(w, nullptr);
    Projectile* p = w->SpawnProjectile(w->SpawnPosition, 0, 1);
    ASSERT_NE(p, nullptr);
    // The default start lies half a unit along x from the weapon, which stands at (5, 5) with its
    // owner: 5 + 0.5 = 5.5.
    EXPECT_NEAR(p->transform().position().x, 5.5f, 1e-4f);
    EXPECT_NEAR(p->transform().position().y, 5.0f, 1e-4f);
    ks::GameObject* muzzle = engine.scene().CreateObject("Muzzle", &w->transform());
    // The muzzle's offset replaces the default half unit instead of adding to it, so x becomes 5 +
    // 0.8 = 5.8 and not 6.3.
    muzzle->transform().SetLocalPosition({0.8f, 0.1f});
    w->SetProjectileSpawnTransform(&muzzle->transform());
    p = w->SpawnProjectile(w->SpawnPosition, 0, 1);
    EXPECT_NEAR(p->transform().position().x, 5.8f, 1e-4f);
    EXPECT_NEAR(p->transform().position().y, 5.1f, 1e-4f);
}

TEST_F(RangeWeaponTest, WeaponWithoutOwnerFiresAlongItsFacing) {
    ks::GameObject* o = engine.scene().CreateObject("Turret");
    // With no owner the direction comes from the weapon's own transform: 90 degrees points along
    // +y, hence (0, 1).
    o->transform().SetRotation(90.0f);
    auto* w = o->AddComponent<RangeWeapon>();
    w->pool = pools;
    w->RandomSpread = false;
    Projectile* p = w->SpawnProjectile(w->SpawnPosition, 0, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->Direction.x, 0.0f, 1e-5f);
    EXPECT_NEAR(p->Direction.y, 1.0f, 1e-5f);
    // The head-shot chance is a character stat, so without an owner the answer must be a plain no.
    EXPECT_FALSE(w->GetHeadShot());
}

TEST_F(RangeWeaponTest, ShotCarriesDamageHeadShotAndPenetration) {
    // Chances of 0 and 100 percent make the roll certain either way, so the test needs no fixed
    // seed. Stats are handed over when a character is made, so each round makes a new one.
    for (float chance : {0.0f, 100.0f}) {
        CharacterStat s = GunStat();
        s.hsPercent = chance;
        s.gunDamage = 17;
        s.percentAmorPenetration = 35.0f;
        RangeWeapon* w = Armed(MakeCharacter("Soldier", {0, 0}, ks::CharacterType::Player, s));
        ASSERT_NE(w, nullptr);
        ProjectileDamageOnTouch* d = w->SpawnProjectile(w->SpawnPosition, 0, 1)->damageOnTouch();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->damageCaused, 17);
        EXPECT_EQ(d->isHeadShot, chance > 0.0f) << "head-shot chance " << chance;
        EXPECT_FLOAT_EQ(d->percentAmorPenetration, 35.0f);
    }
}

// With an attack animation, the shot leaves at its "attack" event and nowhere else.
TEST_F(RangeWeaponTest, ShotPostsItsGunSoundWhichTheAudioSystemPlays) {
    const std::filesystem::path audioFolder = std::filesystem::path(KS_SOURCE_DIR) / "assets/audio";
    ks::test::Trace trace;
    ks::AudioSettings settings;
    settings.folder = audioFolder;
    // The recording output writes what the audio system does into the trace as text lines, which
    // the test searches below.
    engine.AddSystem<ks::AudioSystem>(std::make_unique<ks::test::RecordingOutput>(trace), settings);
    SoundRequestPlayer::Create(engine.scene(), audioFolder);
    CharacterStat s = GunStat();
    s.attackSound = NameSound::GUN_AK47;
    RangeWeapon* w = Armed(MakeCharacter("Soldier", {0, 0}, ks::CharacterType::Player, s));
    ASSERT_NE(w, nullptr);
    RecordShots();
    auto* handle = w->owner->FindAbility<ks::CharacterHandleWeapon>();
    // Stops at the first shot, with ten frames as the limit so that a weapon that never fires
    // cannot hang the test.
    for (int i = 0; i < 10 && shotTimes.empty(); ++i) {
        handle->ShootStart();
        Frames(1);
    }
    // Checked first, so that a missing voice is not confused with a weapon that never fired.
    ASSERT_FALSE(shotTimes.empty());
    EXPECT_NE(std::find_if(trace.begin(), trace.end(),
                           [](const std::string& l) {
                               // Finding the text at position 0 is a prefix test: only lines that
                               // begin with the start of a voice count, not others that mention
                               // the clip.
                               return l.rfind("start ", 0) == 0 &&
                                      l.find("shot_rifle.wav") != std::string::npos;
                           }),
              trace.end())
        << "no voice of the gun's clip started";
}

TEST_F(RangeWeaponTest, ShotLeavesAtTheAttackEventOfTheAnimation) {
    ks::Character* c = MakeCharacter("Soldier", {0, 0}, ks::CharacterType::Player);
    auto* anim = c->modelObject().AddComponent<SkeletonAnimationController>();
    auto loaded = ks::SkeletonLoader::LoadFile(ks::AssetPaths::Resolve("skeletons/player_1.json").string());
    ASSERT_TRUE(loaded.data) << loaded.error;
    anim->skeletonAnimation = std::make_shared<ks::SkeletonAnimation>(loaded.data);
    anim->dataAnimation = CharacterDataAnim::HumanNames(loaded.data);
    anim->SetTypeWeapon(0);
    anim->SetTimeShoot(0.2f);
    RangeWeapon* w = Armed(c);
    ASSERT_NE(w, nullptr);
    RecordShots();
    // An event with any other name, here a footstep, must leave the weapon silent.
    ks::AnimationEvent footstep;
    footstep.name = "footstep";
    w->Atk_Event(footstep);
    EXPECT_TRUE(shotTimes.empty());
    c->FindAbility<ks::CharacterHandleWeapon>()->ShootStart();
    EXPECT_TRUE(shotTimes.empty()) << "the trigger alone fires nothing";
    EXPECT_EQ(anim->currentState, SkeletonAnimationController::SkeletonAnimationState::ATTACK);
    Frames(10);
    // One pull gives exactly one shot, though ten frames pass.
    EXPECT_EQ(shotTimes.size(), 1u);
    // The weapon must not be left parked waiting for the animation's end after the attack is over.
    EXPECT_NE(w->currentState(), ks::WeaponState::WaitingForIdle);
}

// One attack ends and the next starts in the same call while the trigger is held; the new attack
// must still be the one that fires and ends.
TEST_F(RangeWeaponTest, HeldTriggerFiresAttackAfterAttack) {
    ks::Character* c = MakeCharacter("Soldier", {0, 0}, ks::CharacterType::Player);
    auto* anim = c->modelObject().AddComponent<SkeletonAnimationController>();
    auto loaded = ks::SkeletonLoader::LoadFile(ks::AssetPaths::Resolve("skeletons/player_1.json").string());
    ASSERT_TRUE(loaded.data) << loaded.error;
    anim->skeletonAnimation = std::make_shared<ks::SkeletonAnimation>(loaded.data);
    anim->dataAnimation = CharacterDataAnim::HumanNames(loaded.data);
    anim->SetTypeWeapon(0);
    // The attack outlasts the fire interval, so the weapon waits for the animation's end to go on.
    anim->SetTimeShoot(0.3f);
    RangeWeapon* w = Armed(c);
    ASSERT_NE(w, nullptr);
    RecordShots();
    auto* handle = c->FindAbility<ks::CharacterHandleWeapon>();
    for (int i = 0; i < 35; ++i) {
        handle->ShootStart();
        Frames(1);
    }
    // Attacks start about 0, 0.3 and 0.6 s in, and the loop ends before a fourth could fire. An
    // attack that lost its event or its end would leave fewer shots.
    EXPECT_EQ(shotTimes.size(), 3u) << "an attack every 0.3 s";
}

}  // namespace
}  // namespace combat_test
