/*
 * Fires pooled bullets, either straight from the pool or through a RangeWeapon, and checks their
 * flight, their end and whom they hurt. Fire sets position, speed and direction on an inactive
 * bullet and then activates it, while Armed gives a character its weapon and turns it to face a
 * known way. Bullets pass from one owner to another, so some tests look at whom a shot ignores as
 * well as at health.
 */
#include "combat/Projectile.h"

#include "CombatFixture.h"
#include "combat/ProjectileDamageOnTouch.h"
#include "combat/RangeWeapon.h"

namespace combat_test {
namespace {

class ProjectileTest : public CombatFixture {
protected:
    // An inactive bullet of kind 0 from the pool.
    Projectile* Bullet() {
        ks::GameObject* o = pools->GetPoolBullet(0);
        return o ? o->GetComponent<Projectile>() : nullptr;
    }
    Projectile* Fire(ks::Vec2 at, ks::Vec2 direction, float speed) {
        Projectile* p = Bullet();
        if (!p) return nullptr;
        p->transform().SetPosition(at);
        p->SetSpeed(speed);
        p->SetDirection(direction, direction.Angle());
        p->gameObject().SetActive(true);
        return p;
    }
    // The weapon of kind 0 given to `c` (ready at its first frame, so arm before stepping).
    RangeWeapon* Armed(ks::Character* c, float facing) {
        auto* handle = c->FindAbility<ks::CharacterHandleWeapon>();
        // A handle that is already initialized is left as it is, so its initialWeapon must have
        // been set before its first frame.
        if (!handle->initialized()) {
            handle->initialWeapon = resources.listWeapon[0];
            Frames(1);
        }
        auto* w = dynamic_cast<RangeWeapon*>(handle->currentWeapon());
        if (!w) {
            // ASSERT macros need a function that returns void, so the failure is recorded here and
            // the caller has to check for null.
            ADD_FAILURE() << c->gameObject().name << " has no range weapon";
            return nullptr;
        }
        w->pool = pools;
        w->RandomSpread = false;
        c->modelObject().transform().SetRotation(facing);
        return w;
    }
};

TEST_F(ProjectileTest, FliesATenthOfItsSpeedAndAccelerates) {
    Projectile* p = Fire({0, 0}, {1, 0}, 100.0f);
    ASSERT_NE(p, nullptr);
    Run(1.0f);
    EXPECT_NEAR(p->transform().position().x, 10.0f, 0.05f);
    EXPECT_NEAR(p->transform().position().y, 0.0f, 1e-5f);

    Projectile* q = Fire({0, 5}, {0, -1}, 100.0f);
    // Set after activation but before any frame, so it counts from the start of the flight. Like
    // the speed it is scaled by a tenth: 50 adds 5 units a second every second.
    q->Acceleration = 50.0f;
    Run(1.0f);
    // 10 + 5 t units a second: 15 after a second, 12.5 units covered.
    EXPECT_NEAR(q->lastMovement().y / kDt, -15.0f, 0.15f);
    EXPECT_NEAR(q->transform().position().y, 5.0f - 12.5f, 0.1f);
}

TEST_F(ProjectileTest, LifetimeEndsTheShotAndReturnsItToItsPool) {
    Projectile* p = Fire({0, 0}, {1, 0}, 10.0f);
    ASSERT_NE(p, nullptr);
    // The two runs place the end of the shot between 1.96 and 2.02 seconds.
    Run(1.96f);
    EXPECT_TRUE(p->gameObject().activeSelf());
    Run(0.06f);
    EXPECT_FALSE(p->gameObject().activeSelf());
    EXPECT_EQ(Bullet(), p) << "the dead shot is the next one handed out";
}

TEST_F(ProjectileTest, WallStopsTheShot) {
    Wall({3, 0}, {1, 4});
    Projectile* p = Fire({0, 0}, {1, 0}, 100.0f);
    Run(1.0f);
    // With no wall the shot would be at x = 10 by now and still active, as this kind lives about 2
    // seconds.
    EXPECT_FALSE(p->gameObject().activeSelf());
    EXPECT_LT(p->transform().position().x, 3.0f);
}

// Shots of one kind share a pool: a shot the player fired and lost is then fired by an enemy.
TEST_F(ProjectileTest, ReusedShotServesItsNewOwner) {
    ks::Character* player = MakeCharacter("Player", {0, 0}, ks::CharacterType::Player);
    ks::Character* enemy = MakeCharacter("Enemy", {3, 0}, ks::CharacterType::AI);
    // Has to come before Armed(player), which steps a frame that initializes the enemy's handle as
    // well.
    enemy->FindAbility<ks::CharacterHandleWeapon>()->initialWeapon = resources.listWeapon[0];
    RangeWeapon* playerGun = Armed(player, 90.0f);
    RangeWeapon* enemyGun = Armed(enemy, 180.0f);
    ASSERT_TRUE(playerGun && enemyGun);
    Projectile* first = playerGun->SpawnProjectile(playerGun->SpawnPosition, 0, 1);
    // Cuts the life short so that the bullet is back in the pool before the enemy fires. The
    // player faces at right angles to the line between the two, so this shot does not hit the
    // enemy.
    first->counterLifeTime = 0.1f;
    Run(0.2f);
    ASSERT_FALSE(first->gameObject().activeSelf());

    Projectile* second = enemyGun->SpawnProjectile(enemyGun->SpawnPosition, 0, 1);
    ASSERT_EQ(second, first);
    ProjectileDamageOnTouch* d = second->damageOnTouch();
    EXPECT_FALSE(d->IsIgnored(&player->gameObject()));
    EXPECT_TRUE(d->IsIgnored(&enemy->gameObject()));
    Run(0.5f);
    EXPECT_EQ(player->health()->currentHealth, 90);
    EXPECT_EQ(enemy->health()->currentHealth, 100);
}

TEST_F(ProjectileTest, EnemyShotDoesNotHurtOtherEnemies) {
    ks::Character* shooter = MakeCharacter("Enemy", {0, 0}, ks::CharacterType::AI);
    ks::Character* ally = MakeCharacter("Ally", {2, 0}, ks::CharacterType::AI);
    ks::Character* player = MakeCharacter("Player", {4, 0}, ks::CharacterType::Player);
    RangeWeapon* gun = Armed(shooter, 0.0f);
    ASSERT_NE(gun, nullptr);
    gun->SpawnProjectile(gun->SpawnPosition, 0, 1);
    Run(0.6f);
    EXPECT_EQ(ally->health()->currentHealth, 100);
    // The ally stands between the two, so harm to the player shows that the shot went on past the
    // ally.
    EXPECT_EQ(player->health()->currentHealth, 90);
}

TEST_F(ProjectileTest, OwnShotSparesTheShooterOnlyForItsInvulnerability) {
    ks::Character* player = MakeCharacter("Player", {0, 0}, ks::CharacterType::Player);
    RangeWeapon* gun = Armed(player, 0.0f);
    ASSERT_NE(gun, nullptr);
    // The shot is checked at 0.1 and 0.3 seconds, on either side of the 0.2 second grace. After
    // that the owner stays ignored unless DamageOwner is set.
    for (bool damageOwner : {false, true}) {
        Projectile* p = Bullet();
        p->DamageOwner = damageOwner;
        p->InitialInvulnerabilityDuration = 0.2f;
        p->SetWeapon(gun);
        p->SetOwner(&player->gameObject());
        p->gameObject().SetActive(true);
        ProjectileDamageOnTouch* d = p->damageOnTouch();
        Run(0.1f);
        EXPECT_TRUE(d->IsIgnored(&player->gameObject())) << "damage owner " << damageOwner;
        Run(0.2f);
        EXPECT_EQ(d->IsIgnored(&player->gameObject()), !damageOwner) << "damage owner " << damageOwner;
    }
}

}  // namespace
}  // namespace combat_test
