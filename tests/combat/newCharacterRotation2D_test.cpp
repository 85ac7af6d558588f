#include "combat/newCharacterRotation2D.h"

#include <gtest/gtest.h>

#include <string>

#include "CombatFixture.h"
#include "combat/RotationMath.h"
#include "level/GameManager.h"
#include "platform/framework/ConeOfVision2D.h"

namespace combat_test {
namespace {

using Modes = CharacterRotation2D::RotationModes;

// A guard at the origin seeing 5 units and the player on the x axis.
class GuardFixture : public CombatFixture {
protected:
    void TearDown() override { GameManager::ResetStatics(); }

    CharacterRotation2D* MakeGuard(bool variant, float playerX) {
        player = MakeCharacter("Player", {playerX, 0}, ks::CharacterType::Player);
        guard = MakeCharacter("Guard", {0, 0}, ks::CharacterType::AI);
        guard->gameObject().AddComponent<ks::ConeOfVision2D>()->visionRadius = 5.0f;
        auto* gm = engine.scene().CreateObject("GameManager")->AddComponent<GameManager>();
        gm->mainCharacter = player;
        CharacterRotation2D* r = variant ? guard->gameObject().AddComponent<newCharacterRotation2D>()
                                         : guard->gameObject().AddComponent<CharacterRotation2D>();
        r->ObstacleMask = ks::LayerMask::FromLayer(ks::Layers::Obstacle);
        Frames(1);
        return r;
    }
    float Facing() const { return ks::WrapAngle360(guard->modelObject().transform().rotation()); }

    ks::Character* player = nullptr;
    ks::Character* guard = nullptr;
};

// The parameter says whether the guard carries the variant or the base ability, for the points
// where they differ.
class RotationVariantTest : public GuardFixture, public ::testing::WithParamInterface<bool> {
protected:
    bool IsVariant() const { return GetParam(); }
    CharacterRotation2D* MakeGuard(float playerX) { return GuardFixture::MakeGuard(IsVariant(), playerX); }
};

TEST_P(RotationVariantTest, DefaultTurnSpeed) {
    CharacterRotation2D* r = MakeGuard(3.0f);
    EXPECT_FLOAT_EQ(r->RotateToFaceMovementDirectionSpeed, IsVariant() ? 3.0f : 0.1f);
}

// The target sits 2.5 degrees off the facing and the turn is very slow, so after a frame the gap is
// still about 2.5 degrees: inside the base's 3-degree tolerance, outside the variant's 1 degree.
TEST_P(RotationVariantTest, FacingTolerance) {
    CharacterRotation2D* r = MakeGuard(3.0f);
    player->transform().SetPosition(ks::Vec2::FromAngle(2.5f) * 3.0f);
    r->RotateToTarget = 0.01f;
    r->RotateFixAngle(0.0f);
    r->SwitchRotationType(Modes::TargetPosition);
    Frames(1);
    EXPECT_EQ(r->IsFacing(), !IsVariant());
}

// Arriving at a fixed angle, and ending a sweep, clear IsFacing in the variant only.
TEST_P(RotationVariantTest, EndsOfTurnsAndSweeps) {
    CharacterRotation2D* r = MakeGuard(3.0f);
    r->RotateFixAngle(0.0f);
    r->SwitchRotationType(Modes::TargetPosition);
    Run(0.5f);
    ASSERT_TRUE(r->IsFacing());
    r->RotateToFaceMovementDirectionSpeed = 3.0f;
    r->_newAngle = 30.0f;
    r->RotationMode = Modes::Angle;
    for (int i = 0; i < 2000 && r->RotationMode == Modes::Angle; ++i) Frames(1);
    EXPECT_EQ(r->RotationMode, Modes::None);
    EXPECT_EQ(r->IsFacing(), !IsVariant());

    r->SwitchRotationType(Modes::TargetPosition);
    r->RotateFixAngle(0.0f);
    Run(0.5f);
    ASSERT_TRUE(r->IsFacing());
    r->SearchAngle = 20.0f;
    r->SpeedSearch = 100.0f;
    r->SetUpLimited();
    r->RotationMode = Modes::Free;
    r->SearchSide = 1.0f;
    for (int i = 0; i < 2000 && r->RotationMode == Modes::Free; ++i) Frames(1);
    EXPECT_EQ(r->RotationMode, Modes::MovementDirection);
    EXPECT_FALSE(r->IsSearching());
    EXPECT_EQ(r->IsFacing(), !IsVariant());
}

// A guard in a pocket open only to the north, the player east. The base picks the free direction
// nearest the player (north-east, through the opening); the variant scans only the lower half-turn,
// finds it all walled, and takes a walled direction there. Called through the base type, as the
// enemy actions do.
TEST_P(RotationVariantTest, DirectionProbeThroughTheBaseCall) {
    CharacterRotation2D* r = MakeGuard(3.0f);
    Wall({0, -1.0f}, {4, 1});
    Wall({1.0f, 0.5f}, {1, 2});
    Wall({-1.0f, 0.5f}, {1, 2});
    Frames(1);
    r->CallRotateAngle(true);
    EXPECT_TRUE(r->IsSearching());
    Run(0.2f);
    if (IsVariant()) {
        EXPECT_LE(r->_newAngle, 0.0f);
        EXPECT_GE(r->_newAngle, -190.0f);
    } else {
        EXPECT_GT(ks::WrapAngle360(r->_newAngle), 0.0f);
        EXPECT_LT(ks::WrapAngle360(r->_newAngle), 180.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(BaseAndVariant, RotationVariantTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Variant" : "Base"); });

struct HalfTurnCase {
    const char* name;
    float playerX;
    ks::Vec2 wall;    // centre of a 1 x 2.4 wall beside the guard, reaching down from its row
    float low, high;  // where the chosen angle must fall
};

class HalfTurnProbe : public GuardFixture, public ::testing::WithParamInterface<HalfTurnCase> {};

// The probe starts on the player's side and walks across the lower half-turn; the wall on that side
// blocks roughly its first 58 degrees, so the first open ray lies just past it. The same wall on
// the other side is never reached: the first ray is already open.
TEST_P(HalfTurnProbe, TakesTheFirstOpenDirectionFromThePlayersSide) {
    const HalfTurnCase& k = GetParam();
    auto* r = static_cast<newCharacterRotation2D*>(MakeGuard(true, k.playerX));
    Wall(k.wall, {1, 2.4f});
    Frames(1);
    for (int attempt = 0; attempt < 5; ++attempt) {
        const float chosen = r->ProbeHalfTurn(false);
        EXPECT_GE(chosen, k.low) << attempt;
        EXPECT_LE(chosen, k.high) << attempt;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, HalfTurnProbe,
    ::testing::Values(HalfTurnCase{"PlayerEastWallEast", 3.0f, {2.0f, -1.2f}, -72.0f, -56.0f},
                      HalfTurnCase{"PlayerWestWallWest", -3.0f, {-2.0f, -1.2f}, -124.0f, -108.0f},
                      HalfTurnCase{"PlayerEastWallWest", 3.0f, {-2.0f, -1.2f}, -10.0f, 0.0f},
                      HalfTurnCase{"PlayerWestWallEast", -3.0f, {2.0f, -1.2f}, -180.0f, -170.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// With a start angle the probe begins there instead of on the player's side.
TEST_F(GuardFixture, HalfTurnProbeCanStartAtTheSpawnAngle) {
    auto* r = static_cast<newCharacterRotation2D*>(MakeGuard(true, 3.0f));
    r->Start_Angle = -90.0f;
    const float chosen = r->ProbeHalfTurn(true);
    EXPECT_LE(chosen, -90.0f);
    EXPECT_GE(chosen, -100.0f);
}

}  // namespace
}  // namespace combat_test
