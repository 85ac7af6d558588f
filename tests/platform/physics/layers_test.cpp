/*
 * Checks the layer name table, the masks built from layers and the matrix of which layers collide.
 * The name table is static state shared by the whole test program, so the test that renames a
 * layer resets it before and after. Calls expected to be refused run with the log quiet, and bad
 * names or indices must give a neutral answer.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/LayerMask.h"

namespace ks {
namespace {

TEST(Layers, NamesAndIndicesRoundTrip) {
    Layers::Reset();
    EXPECT_EQ(Layers::NameToLayer("WallBoundSide"), Layers::WallBoundSide);
    EXPECT_EQ(Layers::LayerToName(Layers::Enemy), "Enemy");
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(Layers::LayerToName(32), "");
    Log::SetQuiet(true);
    EXPECT_FALSE(Layers::SetName(Layers::Player, "Hero")) << "built-in names stay";
    EXPECT_FALSE(Layers::SetName(20, "Enemy")) << "names are unique";
    Log::SetQuiet(false);
    EXPECT_TRUE(Layers::SetName(20, "Footprint"));
    EXPECT_EQ(Layers::NameToLayer("Footprint"), 20);
    Layers::Reset();
    EXPECT_EQ(Layers::NameToLayer("Footprint"), -1);
}

TEST(Layers, MasksFromNamesSkipUnknownNames) {
    Log::SetQuiet(true);
    const LayerMask m = LayerMask::FromNames({"Obstacle", "Box", "Typo"});
    Log::SetQuiet(false);
    EXPECT_EQ(m, LayerMask::FromLayer(Layers::Obstacle) | LayerMask::FromLayer(Layers::Box));
    EXPECT_TRUE(m.Contains(Layers::Box));
    EXPECT_FALSE(m.Without(Layers::Box).Contains(Layers::Box));
    EXPECT_FALSE(m.Contains(-1));
    EXPECT_FALSE(m.Contains(40));
    EXPECT_TRUE(LayerMask::FromLayer(40).IsEmpty());
}

TEST(Layers, CollisionMatrixIsSymmetric) {
    CollisionMatrix matrix;
    EXPECT_TRUE(matrix.Collide(Layers::Player, Layers::Enemy));
    // Set as (Player, Enemy) and read back as (Enemy, Player), so a matrix that kept only the
    // given order would fail here.
    matrix.Set(Layers::Player, Layers::Enemy, false);
    EXPECT_FALSE(matrix.Collide(Layers::Enemy, Layers::Player));
    EXPECT_FALSE(matrix.MaskOf(Layers::Player).Contains(Layers::Enemy));
    EXPECT_TRUE(matrix.MaskOf(Layers::Player).Contains(Layers::Player));
    matrix.Set(99, 0, false);  // ignored
    EXPECT_FALSE(matrix.Collide(99, 0));
}

}  // namespace
}  // namespace ks
