// Ice patches, lava pools, teleporters and footprints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatFixture.h"
#include "combat/CameraFade.h"
#include "combat/FootStep.h"
#include "combat/FootStepController.h"
#include "combat/HazardTemplates.h"
#include "combat/IceCube.h"
#include "combat/LavaArea.h"
#include "combat/SpawIce.h"
#include "combat/Teleporter.h"
#include "level/LevelBuilder.h"
#include "platform/framework/CameraController.h"
#include "platform/framework/DamageOnTouch.h"
#include "platform/framework/FrameworkEvents.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tilemap/TiledMap.h"

namespace {

using combat_test::CombatFixture;

class Hazards : public CombatFixture {
protected:
    Hazards() { HazardTemplates::Register(engine, resources); }

    // A soldier walking at 5.
    ks::Character* Soldier(ks::Vec2 at) {
        CharacterStat s = GunStat();
        s.moveSpeed = 5.0f;
        ks::Character* c = MakeCharacter("Soldier", at, ks::CharacterType::Player, s);
        c->gameObject().GetComponent<ks::CharacterMovement>()->SetWalkSpeed(5.0f);
        return c;
    }
    float SpeedOf(ks::Character* c) {
        return c->gameObject().GetComponent<ks::CharacterMovement>()->movementSpeed;
    }

    IceCube* Ice(ks::Vec2 at, float life = 100.0f) {
        ks::GameObject* spawner = engine.scene().CreateObject("IceMarker");
        spawner->transform().SetPosition(at);
        auto* spawn = spawner->AddComponent<SpawIce>();
        spawn->spawnOnStart = false;
        ks::GameObject* patch = spawn->CallSpawIce();
        auto* ice = patch->GetComponent<IceCube>();
        ice->SlowPercent = 40.0f;
        ice->Life_time = life;
        return ice;
    }
};

// Two patches overlapping (patch radius 1): the second one starts while the soldier is slowed in the
// first, and still the soldier gets its own speed back once it is on neither.
TEST_F(Hazards, OverlappingIceSlowsOnceAndGivesTheSpeedBack) {
    ks::Character* soldier = Soldier({0.0f, 0.0f});
    Ice({0.0f, 0.0f});
    Frames(2);
    EXPECT_FLOAT_EQ(SpeedOf(soldier), 2.0f);
    Ice({1.2f, 0.0f});
    Frames(2);
    EXPECT_FLOAT_EQ(SpeedOf(soldier), 2.0f);
    // In the second only.
    soldier->transform().SetPosition({2.0f, 0.0f});
    Frames(2);
    EXPECT_FLOAT_EQ(SpeedOf(soldier), 2.0f);
    soldier->transform().SetPosition({6.0f, 0.0f});
    Frames(2);
    EXPECT_FLOAT_EQ(SpeedOf(soldier), 5.0f);
    // And back onto the first.
    soldier->transform().SetPosition({-0.5f, 0.0f});
    Frames(2);
    EXPECT_FLOAT_EQ(SpeedOf(soldier), 2.0f);
}

TEST_F(Hazards, IceMeltingUnderTheSoldierGivesTheSpeedBack) {
    ks::Character* soldier = Soldier({0.0f, 0.0f});
    IceCube* ice = Ice({0.0f, 0.0f}, 1.0f);
    ks::Ref<IceCube> ref(ice);
    Frames(2);
    EXPECT_FLOAT_EQ(SpeedOf(soldier), 2.0f);
    // Alive for its second, then the spots fade (0.5 s), then the last one and the patch (0.5 s).
    Run(1.2f);
    EXPECT_TRUE(ice->IsFading());
    EXPECT_FLOAT_EQ(SpeedOf(soldier), 2.0f);
    Run(1.0f);
    EXPECT_FALSE(ref);
    EXPECT_FLOAT_EQ(SpeedOf(soldier), 5.0f);
}

// A patch with fewer than five spots (or none) still fades and goes.
TEST_F(Hazards, IceWithFewSpotsStillFadesAway) {
    for (size_t keep : {size_t{0}, size_t{1}, size_t{3}}) {
        SCOPED_TRACE(keep);
        IceCube* ice = Ice({20.0f, 0.0f}, 0.1f);
        ice->iceSpots.resize(keep);
        ks::Ref<IceCube> ref(ice);
        Run(1.3f);
        EXPECT_FALSE(ref);
    }
}

TEST_F(Hazards, IceIgnoresEnemies) {
    ks::Character* enemy = MakeCharacter("Rifle", {0.0f, 0.0f}, ks::CharacterType::AI);
    const float before = SpeedOf(enemy);
    Ice({0.0f, 0.0f});
    Frames(2);
    EXPECT_FLOAT_EQ(SpeedOf(enemy), before);
}

// Two pads, A at the origin and B ten units to the right, each the other's destination.
class Teleporters : public Hazards {
protected:
    Teleporter* Pad(const char* name, ks::Vec2 at) {
        ks::GameObject* o = engine.scene().CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<ks::Rigidbody2D>()->SetBodyType(ks::BodyType::Kinematic);
        auto* c = o->AddComponent<ks::CircleCollider2D>();
        c->SetRadius(0.5f);
        c->SetTrigger(true);
        auto* pad = o->AddComponent<Teleporter>();
        pad->autoActivation = true;
        return pad;
    }
    void Pair() {
        a = Pad("A", {0.0f, 0.0f});
        b = Pad("B", {10.0f, 0.0f});
        a->Destination = b;
        b->Destination = a;
    }
    static float X(ks::Character* c) { return c->transform().position().x; }

    Teleporter* a = nullptr;
    Teleporter* b = nullptr;
};

TEST_F(Teleporters, ArrivalIsNotSentBackUntilItHasLeft) {
    Pair();
    ks::Character* soldier = Soldier({0.0f, 0.0f});
    Frames(3);
    EXPECT_FLOAT_EQ(X(soldier), 10.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(X(soldier), 10.0f);
    soldier->transform().SetPosition({14.0f, 0.0f});
    Frames(3);
    soldier->transform().SetPosition({10.0f, 0.0f});
    Frames(3);
    EXPECT_FLOAT_EQ(X(soldier), 0.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(X(soldier), 0.0f);
    EXPECT_EQ(soldier->conditionState, ks::CharacterCondition::Normal);
}

TEST_F(Teleporters, PadForTheSoldierNeitherMovesNorRemembersAnEnemy) {
    Pair();
    ks::Character* enemy = MakeCharacter("Rifle", {0.0f, 0.0f}, ks::CharacterType::AI);
    Frames(3);
    EXPECT_FLOAT_EQ(X(enemy), 0.0f);
    EXPECT_FALSE(a->_player);
    // A button press later sends nobody.
    a->TriggerButtonAction();
    Frames(3);
    EXPECT_FLOAT_EQ(X(enemy), 0.0f);
}

TEST_F(Teleporters, DeathDuringTheFadeStaysDeath) {
    Pair();
    a->FadeToBlack = true;
    a->FadeDuration = 0.3f;
    ks::Character* soldier = Soldier({0.0f, 0.0f});
    Frames(3);
    EXPECT_FLOAT_EQ(X(soldier), 10.0f);
    EXPECT_EQ(soldier->conditionState, ks::CharacterCondition::Frozen);
    soldier->health()->Kill();
    Run(1.5f);
    EXPECT_FALSE(a->IsTeleporting());
    EXPECT_EQ(soldier->conditionState, ks::CharacterCondition::Dead);
}

TEST_F(Teleporters, SwitchedOffMidJumpGivesBackCameraFadeAndCondition) {
    Pair();
    a->FadeToBlack = true;
    a->TeleportCamera = true;
    a->FadeDuration = 0.3f;
    std::vector<bool> fades;
    std::vector<ks::CameraEventType> camera;
    const auto fadeId =
        engine.events().Register<ks::FadeEvent>([&](const ks::FadeEvent& e) { fades.push_back(e.fadeOut); });
    const auto camId = engine.events().Register<ks::CameraEvent>(
        [&](const ks::CameraEvent& e) { camera.push_back(e.eventType); });
    ks::Character* soldier = Soldier({0.0f, 0.0f});
    Frames(3);
    ASSERT_TRUE(a->IsTeleporting());
    a->SetEnabled(false);
    EXPECT_EQ(soldier->conditionState, ks::CharacterCondition::Normal);
    EXPECT_EQ(fades, (std::vector<bool>{true, false}));
    EXPECT_EQ(camera, (std::vector<ks::CameraEventType>{ks::CameraEventType::StopFollowing,
                                                        ks::CameraEventType::StartFollowing}));
    // Nothing is given back a second time.
    Run(1.5f);
    EXPECT_EQ(fades.size(), 2u);
    engine.events().Unregister<ks::FadeEvent>(fadeId);
    engine.events().Unregister<ks::CameraEvent>(camId);
}

// A boss attack that owns lava pools.
class LavaAttack : public ks::Behaviour, public LavaOwner {
public:
    int DamageLava() const override { return 7; }
    void StoreLava(LavaArea& area) override { stored.emplace_back(&area); }
    std::vector<ks::Ref<LavaArea>> stored;
};

class Lava : public Hazards {
protected:
    LavaArea* Pool(ks::Behaviour* owner) {
        ks::GameObject* o = engine.Instantiate(HazardTemplates::kLavaPool);
        auto* lava = o->GetComponent<LavaArea>();
        lava->InitData(owner);
        return lava;
    }
};

// lifeTime 3 with a 1-second fade: fading from 2 s, back with its attack at 3.
TEST_F(Lava, BurnsFadesAndGoesBackToItsAttack) {
    auto* attack = engine.scene().CreateObject("Boss")->AddComponent<LavaAttack>();
    LavaArea* lava = Pool(attack);
    EXPECT_EQ(lava->listDamageOnTouch[0]->damageCaused, 7);
    Run(1.9f);
    EXPECT_FALSE(lava->isFaded);
    Run(0.2f);
    EXPECT_TRUE(lava->isFaded);
    EXPECT_TRUE(lava->gameObject().activeSelf());
    Run(1.0f);
    EXPECT_FALSE(lava->gameObject().activeSelf());
    ASSERT_EQ(attack->stored.size(), 1u);
    EXPECT_EQ(attack->stored[0].Get(), lava);
    // Taken out again it starts over.
    lava->gameObject().SetActive(true);
    EXPECT_FALSE(lava->isFaded);
    EXPECT_FLOAT_EQ(lava->counterLifeTime, 3.0f);
}

TEST_F(Lava, PoolWhoseAttackIsGoneOnlyDeactivates) {
    ks::GameObject* boss = engine.scene().CreateObject("Boss");
    LavaArea* lava = Pool(boss->AddComponent<LavaAttack>());
    engine.scene().Destroy(boss);
    Frames(1);
    Run(3.2f);
    EXPECT_FALSE(lava->gameObject().activeSelf());
}

class FootPrints : public Hazards {
protected:
    FootPrints() {
        walker = Soldier({0.0f, 0.0f});
        steps = FootStepController::AddTo(walker->gameObject(), *walker->model);
    }
    std::vector<ks::GameObject*> Shown() {
        std::vector<ks::GameObject*> out;
        for (FootStep* f : engine.scene().FindObjectsOfType<FootStep>(false)) out.push_back(&f->gameObject());
        return out;
    }
    ks::Character* walker = nullptr;
    FootStepController* steps = nullptr;
};

// 3.5 units in small strides: three prints, left and right in turn, lying where they were made.
TEST_F(FootPrints, WalkLeavesAlternatingPrintsOnTheGround) {
    // Nothing hangs under the body: its first child is the weapon the attack animation drives.
    EXPECT_TRUE(walker->model->transform().children().empty());
    Frames(1);
    std::vector<std::string> feet;
    for (int i = 1; i <= 35; ++i) {
        walker->transform().SetPosition({0.1f * static_cast<float>(i), 0.0f});
        Frames(1);
    }
    const std::vector<ks::GameObject*> shown = Shown();
    ASSERT_EQ(shown.size(), 3u);
    for (ks::GameObject* o : shown) {
        EXPECT_EQ(o->transform().parent(), nullptr);
        feet.push_back(o->GetComponent<ks::SpriteRenderer>()->sprite);
    }
    EXPECT_NE(feet[0], feet[1]);
    EXPECT_EQ(feet[0], feet[2]);
}

// The body turns, the root does not: a print takes the body's facing.
TEST_F(FootPrints, PrintsFaceWhereTheBodyFaces) {
    Frames(1);
    walker->model->transform().SetRotation(90.0f);
    walker->transform().SetPosition({0.0f, 1.1f});
    Frames(1);
    const std::vector<ks::GameObject*> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown[0]->transform().rotation(), 0.0f, 1e-3f);
    // The print stays when the walker goes on.
    const ks::Vec2 at = shown[0]->transform().position();
    walker->transform().SetPosition({0.0f, 1.5f});
    Frames(1);
    EXPECT_EQ(shown[0]->transform().position(), at);
}

TEST_F(FootPrints, FadedPrintsAreUsedAgain) {
    Frames(1);
    for (int i = 1; i <= 4; ++i) {
        walker->transform().SetPosition({1.05f * static_cast<float>(i), 0.0f});
        Run(1.1f);
    }
    // Each print had faded before the next one of its foot: one print a foot was ever made.
    EXPECT_EQ(steps->ListStep.size(), 2u);
}

// The map's markers: two pads naming each other, one naming nothing, and a patch of ice.
TEST_F(Teleporters, MapMarkersBecomePairedPadsAndIce) {
    auto map = std::make_shared<ks::TiledMap>();
    map->path = "fixture.tmj";
    ks::TiledObjectLayer layer{"Markers", true, {}, {}};
    auto marker = [&layer](int id, const char* type, ks::Vec2 at, int destination) {
        ks::Marker m;
        m.id = id;
        m.type = type;
        m.name = type + std::to_string(id);
        m.position = at;
        if (destination != 0) m.properties.Set("Destination", ks::PropertyValue::Object(destination));
        layer.markers.push_back(m);
    };
    marker(1, "Teleporter", {0.0f, 0.0f}, 2);
    marker(2, "Teleporter", {10.0f, 0.0f}, 1);
    marker(3, "Teleporter", {20.0f, 0.0f}, 7);
    marker(4, "SpawIce", {30.0f, 0.0f}, 0);
    map->objectLayers.push_back(std::move(layer));
    resources.listLevels = {"Level_Fixture"};
    engine.templates().Register("Level_Fixture",
                                [map](ks::GameObject& root) { LevelBuilder::Build(root, map); });
    HazardTemplates::Register(engine, resources);
    ks::GameObject* level = engine.Instantiate("Level_Fixture");
    ASSERT_NE(level, nullptr);
    auto pads = level->GetComponentsInChildren<Teleporter>(true);
    ASSERT_EQ(pads.size(), 3u);
    EXPECT_EQ(pads[0]->Destination.Get(), pads[1]);
    EXPECT_EQ(pads[1]->Destination.Get(), pads[0]);
    EXPECT_FALSE(pads[2]->Destination);
    // The soldier stepping on the first pad goes to the second; the ice slows it at the marker.
    ks::Character* soldier = Soldier({0.0f, 0.0f});
    Frames(3);
    EXPECT_FLOAT_EQ(X(soldier), 10.0f);
    soldier->transform().SetPosition({30.0f, 0.0f});
    Frames(3);
    EXPECT_FLOAT_EQ(SpeedOf(soldier), 2.0f);
}

// A fading jump darkens the view and clears it again.
TEST_F(Teleporters, FadeOfAJumpIsDrawnAndCleared) {
    ks::GameObject* cam = engine.scene().CreateObject("MainCamera");
    cam->AddComponent<ks::Camera>();
    cam->AddComponent<ks::CameraController>();
    auto* fade = cam->AddComponent<CameraFade>();
    Pair();
    a->FadeToBlack = true;
    a->FadeDuration = 0.2f;
    a->BetweenFadeDuration = 0.3f;
    Soldier({0.0f, 0.0f});
    Frames(3);
    EXPECT_GT(fade->Alpha(), 0.0f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f);
}

}  // namespace
