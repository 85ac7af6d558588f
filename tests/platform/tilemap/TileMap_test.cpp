/*
 * Checks the sparse tile map: setting and clearing cells, its bounds, row-order iteration,
 * per-cell properties and change listeners. Tiles are shared objects that many cells can point to,
 * while the map holds what belongs to a cell. Setting a tile can only grow the bounds, and
 * CompressBounds() is what shrinks them. Later tests cover the checkerboard tile, whose sprite
 * depends on the cell it is asked for, and tiles that outlive the set they came from.
 */
#include "platform/tilemap/TileMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/tilemap/ItemTile.h"
#include "platform/tilemap/RuleTile.h"
#include "platform/tilemap/TileSet.h"

namespace ks {
namespace {

class TileMapTest : public ::testing::Test {
protected:
    std::shared_ptr<const Tile> wall = std::make_shared<Tile>("wall");
    std::shared_ptr<const Tile> crate = std::make_shared<ItemTile>("crate", 3);
    TileMap map{"Obstacle"};
};

// An empty cell is an ordinary answer: null for the tile and an empty string for the sprite. Both
// ways of clearing must lower the used count.
TEST_F(TileMapTest, SetGetClearCells) {
    EXPECT_FALSE(map.HasTile({0, 0}));
    EXPECT_EQ(map.GetTile({0, 0}), nullptr);
    EXPECT_EQ(map.GetSprite({0, 0}), "");

    map.SetTile({-2, 5}, wall);
    map.SetTile({1, 0}, crate);
    EXPECT_TRUE(map.HasTile({-2, 5}));
    EXPECT_EQ(map.GetTile({-2, 5}), wall.get());
    EXPECT_EQ(map.GetSprite({1, 0}), "crate");
    EXPECT_EQ(map.GetUsedCellCount(), 2u);

    map.SetTile({-2, 5}, nullptr);  // a null tile clears
    map.ClearTile({1, 0});
    map.ClearTile({9, 9});  // clearing an empty cell is harmless
    EXPECT_EQ(map.GetUsedCellCount(), 0u);
}

// Cells (2,3), (-1,7) and (4,0) give min (-1,0) and max (4+1, 7+1) = (5,8). Clearing leaves that
// box alone, and compressing rebuilds it from the one tile left, at (2,3).
TEST_F(TileMapTest, BoundsGrowOnSetKeepOnClearAndCompressToUsedCells) {
    EXPECT_TRUE(map.GetCellBounds().IsEmpty());
    map.SetTile({2, 3}, wall);
    EXPECT_EQ(map.GetCellBounds(), (CellBounds{{2, 3}, {3, 4}}));  // max is exclusive
    map.SetTile({-1, 7}, wall);
    map.SetTile({4, 0}, wall);
    EXPECT_EQ(map.GetCellBounds(), (CellBounds{{-1, 0}, {5, 8}}));

    map.ClearTile({4, 0});
    map.ClearTile({-1, 7});
    EXPECT_EQ(map.GetCellBounds(), (CellBounds{{-1, 0}, {5, 8}}));
    map.CompressBounds();
    EXPECT_EQ(map.GetCellBounds(), (CellBounds{{2, 3}, {3, 4}}));

    // Authored layer area larger than its tiles, as a loaded level has before the level compresses it.
    map.SetCellBounds({{0, 0}, {10, 40}});
    // The corners match the cell numbers because a cell is one unit wide here.
    EXPECT_EQ(map.GetLocalBounds().min, Vec2(0, 0));
    EXPECT_EQ(map.GetLocalBounds().max, Vec2(10, 40));
    EXPECT_EQ(map.GetLocalBounds().Center(), Vec2(5, 20));
    map.CompressBounds();
    EXPECT_EQ(map.GetLocalBounds().min, Vec2(2, 3));
    EXPECT_EQ(map.GetLocalBounds().max, Vec2(3, 4));

    // With no tiles left, compressing must give an empty box and not keep the last one.
    map.ClearAllTiles();
    map.CompressBounds();
    EXPECT_TRUE(map.GetCellBounds().IsEmpty());
}

// The requested box ends at (2,2) and would leave out (5,5), so it is widened to hold both the box
// and the tile.
TEST_F(TileMapTest, BoundsNeverHideATile) {
    map.SetTile({5, 5}, wall);
    map.SetCellBounds({{0, 0}, {2, 2}});
    EXPECT_TRUE(map.GetCellBounds().Contains({5, 5}));
    EXPECT_TRUE(map.GetCellBounds().Contains({0, 0}));
}

// Order is by y and then by x, whatever the order of insertion: row -2 comes first, then row 1
// from x = -1 to 1.
TEST_F(TileMapTest, IteratesUsedCellsInRowOrder) {
    map.SetTile({1, 1}, wall);
    map.SetTile({-1, 1}, wall);
    map.SetTile({3, -2}, crate);
    map.SetTile({0, 1}, wall);
    std::vector<Cell> seen;
    map.ForEachTile([&](Cell c, const Tile&) { seen.push_back(c); });
    EXPECT_EQ(seen, (std::vector<Cell>{{3, -2}, {-1, 1}, {0, 1}, {1, 1}}));
    EXPECT_EQ(map.GetUsedCells(), seen);
}

// Cells are stored in 16 x 16 chunks; neighbours across chunk edges, on both sides of zero, must not
// alias one another.
TEST_F(TileMapTest, CellsAcrossChunkEdgesStayDistinct) {
    // Chunk numbers have to be floored: -1 belongs to chunk -1 and -17 to chunk -2. Truncating -1
    // / 16 gives 0, which would put cells on both sides of zero in one chunk. The list must stay
    // sorted by y and then x for the comparison below.
    const std::vector<Cell> cells = {{-17, -17}, {-16, -17}, {-1, -1}, {0, -1}, {15, 15}, {16, 15}, {-1, 16}};
    for (Cell c : cells) map.SetTile(c, wall);
    EXPECT_EQ(map.GetUsedCells(), cells);  // already in position order
    for (Cell c : cells) {
        for (Cell d : {Cell{1, 0}, Cell{0, 1}, Cell{-1, 0}, Cell{0, -1}}) {
            // Some neighbours are in the list themselves, such as (0,-1) beside (-1,-1), so the
            // expected answer is looked up.
            Cell n = c + d;
            bool expected = std::find(cells.begin(), cells.end(), n) != cells.end();
            EXPECT_EQ(map.HasTile(n), expected) << n.x << "," << n.y;
        }
    }
    map.ClearTile({-1, -1});
    EXPECT_FALSE(map.HasTile({-1, -1}));
    EXPECT_TRUE(map.HasTile({0, -1}));
    EXPECT_EQ(map.GetUsedCellCount(), cells.size() - 1);
    map.CompressBounds();
    // The largest x and y left are both 16, so the exclusive max is (17,17).
    EXPECT_EQ(map.GetCellBounds(), (CellBounds{{-17, -17}, {17, 17}}));
}

// Properties belong to the cell, not its tile: "hp" outlives the tile and goes only when removed.
// Reading an absent one gives the caller's default.
TEST_F(TileMapTest, CellPropertiesAreIndependentOfTiles) {
    map.SetTile({0, 0}, wall);
    map.SetCellProperty({0, 0}, "hp", 3);
    EXPECT_EQ(map.GetCellProperty({0, 0}, "hp"), 3);
    EXPECT_EQ(map.GetCellProperty({0, 0}, "armor", -1), -1);
    EXPECT_EQ(map.GetCellProperty({1, 0}, "hp", 7), 7);
    map.ClearTile({0, 0});
    EXPECT_TRUE(map.HasCellProperty({0, 0}, "hp"));
    map.RemoveCellProperty({0, 0}, "hp");
    EXPECT_FALSE(map.HasCellProperty({0, 0}, "hp"));
}

// Four calls change something: the first wall, the first "hp" write, the crate and the final
// clear. Each reports its cell and raises the version by one, so three steps follow afterFirst.
// Repeated writes and the clear of an empty cell do neither.
TEST_F(TileMapTest, ReportsOnlyEffectiveChanges) {
    std::vector<Cell> changed;
    map.AddChangeListener([&](Cell c) { changed.push_back(c); });
    map.SetTile({1, 2}, wall);
    auto afterFirst = map.GetVersion();
    map.SetTile({1, 2}, wall);  // same tile again: the path grid writes blocked cells idempotently
    map.ClearTile({5, 5});      // nothing there
    map.SetCellProperty({1, 2}, "hp", 2);
    map.SetCellProperty({1, 2}, "hp", 2);
    map.SetTile({1, 2}, crate);
    map.ClearTile({1, 2});
    EXPECT_EQ(changed, (std::vector<Cell>{{1, 2}, {1, 2}, {1, 2}, {1, 2}}));
    EXPECT_GT(afterFirst, 0u);
    EXPECT_EQ(map.GetVersion(), afterFirst + 3);
}

TEST_F(TileMapTest, ListenersMayRemoveThemselvesAndOthersDuringDelivery) {
    std::vector<int> calls;
    int second = 0;
    // first is captured by reference because its value is the result of this very call; it is set
    // by the time a change is delivered.
    int first = map.AddChangeListener([&](Cell) {
        calls.push_back(1);
        map.RemoveChangeListener(first);
        map.RemoveChangeListener(second);  // removed before its turn: not called for this change either
    });
    second = map.AddChangeListener([&](Cell) { calls.push_back(2); });
    map.AddChangeListener([&](Cell) { calls.push_back(3); });
    map.SetTile({0, 0}, wall);
    map.SetTile({1, 0}, wall);
    // The first change calls listener 1, which removes itself and 2, and then 3; the second change
    // reaches only 3.
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
}

// The copy points to the same tile objects but has its own cells. Its SetTile() must neither reach
// the original's listener nor add a tile to the original.
TEST_F(TileMapTest, CopiesTilesButNotListeners) {
    int calls = 0;
    map.AddChangeListener([&](Cell) { ++calls; });
    map.SetTile({0, 0}, wall);
    TileMap copy = map;
    copy.SetTile({1, 0}, wall);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(copy.GetTile({0, 0}), wall.get());
    EXPECT_FALSE(map.HasTile({1, 0}));
}

struct ParityCase {
    Cell cell;
    const char* sprite;
};

class RuleTileParity : public ::testing::TestWithParam<ParityCase> {};

TEST_P(RuleTileParity, PicksSpriteByParityOfXPlusY) {
    RuleTile tile("light", "dark");
    EXPECT_EQ(tile.GetSprite(GetParam().cell), GetParam().sprite);
}

// An even sum picks the first sprite and an odd one the second. 2147483647 + 1 is even, so the
// answer is "light", but the parity must be found without a signed overflow.
INSTANTIATE_TEST_SUITE_P(Cells, RuleTileParity,
                         ::testing::Values(ParityCase{{0, 0}, "light"}, ParityCase{{1, 0}, "dark"},
                                           ParityCase{{0, 1}, "dark"}, ParityCase{{3, 5}, "light"},
                                           ParityCase{{-1, 0}, "dark"},  // -1 % 2 is -1 in C++
                                           ParityCase{{-1, -1}, "light"}, ParityCase{{-3, 2}, "dark"},
                                           ParityCase{{2147483647, 1}, "light"}));  // x + y overflows int

// One shared tile shows two sprites because the map passes the cell along; asked without a cell,
// it gives the first sprite.
TEST(RuleTile, ShowsItsCheckerboardThroughAMap) {
    auto ground = std::make_shared<RuleTile>("light", "dark");
    TileMap map;
    for (int x = 0; x < 2; ++x) map.SetTile({x, 0}, ground);
    EXPECT_EQ(map.GetSprite({0, 0}), "light");
    EXPECT_EQ(map.GetSprite({1, 0}), "dark");
    EXPECT_EQ(ground->GetSprite(), "light");
    EXPECT_EQ(ground->GetClass(), "RuleTile");
}

// The set and props are destroyed at the end of the inner block, so the map's own reference must
// keep the tile alive, and the tile must hold its properties itself.
TEST(TileSet, SharesTilesWithMapsBeyondItsLife) {
    TileMap map;
    {
        TileSet set("props", 16, 16);
        PropertyMap props;
        props.Set("hp", PropertyValue::Int(2));
        set.SetTile(4, std::make_shared<ItemTile>("crate", 3, props), {"props/crate.png", 0, 0, 16, 16});
        EXPECT_EQ(set.GetImage(4)->path, "props/crate.png");
        EXPECT_EQ(set.GetTile(1), nullptr);
        map.SetTile({0, 0}, set.GetTile(4));
    }
    // The map hands out plain Tile pointers, so code that needs the item's kind has to cast.
    const auto* item = dynamic_cast<const ItemTile*>(map.GetTile({0, 0}));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetKind(), 3);
    EXPECT_EQ(item->GetProperties().GetInt("hp"), 2);
    EXPECT_EQ(item->GetClass(), "ItemTile");
}

}  // namespace
}  // namespace ks
