/*
 * Checks what the render system puts in its draw list, and in which order. Tests place renderers
 * in the fixture's scene, call BuildDrawList and inspect the commands that come out; nothing is
 * drawn to a screen. Sprites and tiles become quads, which most tests recognise by sprite name,
 * while lines and text have command types of their own. No engine step is needed between changing
 * the scene and building the list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileMapRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/tilemap/TileMap.h"
#include "platform/tilemap/TileSet.h"

namespace ks {
namespace {

// The sprite names of the list's quads, in drawing order.
std::vector<std::string> QuadSprites(const DrawList& list) {
    // Commands of other types are skipped, so a comparison of names says nothing about lines, text
    // or polygons.
    std::vector<std::string> out;
    for (const DrawCommand& c : list.commands())
        if (const auto* q = std::get_if<QuadCommand>(&c.item)) out.push_back(q->sprite);
    return out;
}

// Builds a world quad with just the three sort keys set; the name serves as a label to find it
// again after sorting.
DrawCommand Keyed(int layer, int order, float depth, std::string name) {
    QuadCommand q;
    q.sprite = std::move(name);
    return DrawCommand{DrawSpace::World, layer, order, depth, q};
}

TEST(DrawList, SortsByLayerThenOrderThenDepthKeepingAddOrderOnTies) {
    DrawList list;
    // "first" has the highest order and depth but wins by its lower layer, so a later key counts
    // only when the earlier ones are equal. "b1" and "b2" tie on all three and must keep the order
    // they were added in.
    for (auto c : {Keyed(1, 0, 0, "b1"), Keyed(0, 5, 0, "a5"), Keyed(0, 0, 2, "a0-far"),
                   Keyed(0, 0, -1, "a0-near"), Keyed(1, 0, 0, "b2"), Keyed(-1, 9, 9, "first")})
        list.Add(c);
    list.Sort();
    EXPECT_EQ(QuadSprites(list), (std::vector<std::string>{"first", "a0-near", "a0-far", "a5", "b1", "b2"}));
}

struct SpriteFixture : test::RenderFixture {
    SpriteRenderer* Sprite(const std::string& name, Vec2 at, int layer = SortingLayers::Default,
                           int order = 0) {
        auto* s = Make(name, at)->AddComponent<SpriteRenderer>();
        s->sprite = name;
        // An explicit size keeps these tests independent of image files, since the names used here
        // are mostly made up.
        s->size = Vec2{1, 1};
        s->sortingLayer = layer;
        s->orderInLayer = order;
        return s;
    }
};

// Drawing higher objects first lets those further down the screen cover them. "ontop" stands
// highest and would come first by position, but its order of 1 puts it after both others in its
// layer; "ground" comes first through its layer although it stands lowest.
TEST(RenderSystem, DefaultSortAxisDrawsHigherObjectsFirstWithinALayer) {
    SpriteFixture f;
    f.Sprite("low", {0, -2});
    f.Sprite("high", {0, 3});
    f.Sprite("ground", {0, -5}, SortingLayers::Ground);
    f.Sprite("ontop", {0, 5}, SortingLayers::Default, 1);
    EXPECT_EQ(QuadSprites(f.render.BuildDrawList()),
              (std::vector<std::string>{"ground", "high", "low", "ontop"}));
    // A renderer's own axis overrides the system's: sorted by +y, "low" now comes first.
    for (auto* s : f.engine.scene().FindObjectsOfType<SpriteRenderer>()) s->sortAxis = Vec2{0, 1};
    EXPECT_EQ(QuadSprites(f.render.BuildDrawList()),
              (std::vector<std::string>{"ground", "low", "high", "ontop"}));
}

// The first four sprites all stand inside the view, so "disabled", "inactive" and "destroyed" can
// be missing only because of their state. "far" is enabled but sits at y = 40, beyond the view's
// edge at 10.
TEST(RenderSystem, SkipsDisabledInactiveDestroyedAndOffscreenRenderers) {
    SpriteFixture f;
    f.Sprite("shown", {0, 0});
    f.Sprite("disabled", {1, 0})->SetEnabled(false);
    f.Sprite("inactive", {2, 0})->gameObject().SetActive(false);
    // No step runs before the list is built, so a destroyed renderer has to drop out at once and
    // not at the end of a frame.
    f.engine.scene().Destroy(f.Sprite("destroyed", {3, 0}));
    f.Sprite("far", {0, 40});
    EXPECT_EQ(QuadSprites(f.render.BuildDrawList()), (std::vector<std::string>{"shown"}));
}

TEST(RenderSystem, SpriteCornersFollowPivotSizeScaleRotationAndFlipsPassThrough) {
    SpriteFixture f;
    SpriteRenderer* s = f.Sprite("hero", {2, 3});
    // A pivot at the bottom centre puts the unscaled sprite at x -1 to 1 and y 0 to 1.
    s->pivot = {0.5f, 0.0f};
    s->size = Vec2{2, 1};
    s->flipX = true;
    s->color = Color::Red().WithAlpha(0.5f);
    s->transform().SetLocalScale({1, 2});
    s->transform().SetRotation(90);
    const auto& cmds = f.render.BuildDrawList().commands();
    ASSERT_EQ(cmds.size(), 1u);
    const auto& q = std::get<QuadCommand>(cmds[0].item);
    // Local bottom-left (-1, 0) scaled to (-1, 0), turned 90 degrees to (0, -1), moved to (2, 2).
    const Vec2 expected[4] = {{2, 2}, {2, 4}, {0, 4}, {0, 2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(q.corners[i].x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(q.corners[i].y, expected[i].y, 1e-4f) << i;
    }
    // The flip travels as a flag, and the corners above keep their order in spite of it.
    EXPECT_TRUE(q.flipX);
    EXPECT_EQ(q.tint, Color::Red().WithAlpha(0.5f));
}

TEST(RenderSystem, SpriteSizeDefaultsToImagePixelsAtSixtyFourPerUnit) {
    SpriteFixture f;
    f.render.spriteSizes().Set("wide", {128, 32});
    SpriteRenderer* s = f.Sprite("wide", {0, 0});
    // The helper gave the sprite a fixed size; without one, the size comes from the image.
    s->size.reset();
    EXPECT_EQ(s->GetDrawSize(f.render.spriteSizes()), (Vec2{2.0f, 0.5f}));
    // A source rectangle replaces the whole image as the basis: 64 x 192 px gives 1 x 3 units.
    s->sourceRect = PixelRect{0, 0, 64, 192};
    EXPECT_EQ(s->GetDrawSize(f.render.spriteSizes()), (Vec2{1.0f, 3.0f}));
    // An image of unknown size counts as 1 x 1 unit. The rectangle set above would still give 1 x
    // 3, so changing the sprite also has to drop it.
    s->SetSprite("missing/sprite");
    EXPECT_EQ(s->GetDrawSize(f.render.spriteSizes()), (Vec2{1.0f, 1.0f}));
}

TEST(RenderSystem, TileMapDrawsOnlyVisibleCellsAndStopsWhenDisabledOrRemoved) {
    test::RenderFixture f;
    TileMap map("ground");
    auto grass = std::make_shared<Tile>("tiles/grass");
    for (int y = -50; y < 50; ++y)
        for (int x = 0; x < 4; ++x) map.SetTile({x, y}, grass);
    auto* tr = f.Make("Ground")->AddComponent<TileMapRenderer>();
    tr->SetTileMap(&map);
    // Size 10 shows y in [-10, 10]: rows -10..10 (the top edge touches row 10), 4 cells each.
    const auto first = QuadSprites(f.render.BuildDrawList());
    EXPECT_EQ(first.size(), 21u * 4u);
    // The first quad is cell (0, -10), the lowest visible row. A cell covers one unit up and to
    // the right of its coordinates, so corner 0 is (0, -10) and corner 2 is (1, -9).
    const auto& q = std::get<QuadCommand>(f.render.drawList().commands().front().item);
    EXPECT_EQ(q.corners[0], (Vec2{0, -10}));
    EXPECT_EQ(q.corners[2], (Vec2{1, -9}));
    tr->SetEnabled(false);
    EXPECT_TRUE(f.render.BuildDrawList().empty());
    // Enabled again first, so that the empty list below can only come from the removal.
    tr->SetEnabled(true);
    f.engine.scene().Destroy(tr);
    EXPECT_TRUE(f.render.BuildDrawList().empty());
}

TEST(RenderSystem, SheetTilesDrawAsRectanglesOfTheirSheetInTileMapsAndSprites) {
    test::RenderFixture f;
    TileSet set("walls", 64, 64);
    auto crate = std::make_shared<Tile>("walls_2");
    set.SetTile(2, crate, TileImage{"/art/walls.png", 128, 0, 64, 64});
    set.SetTile(5, std::make_shared<Tile>("loose"));  // a whole image of its own: left to the assets folder
    // Registering ties the name "walls_2" to its part of the sheet, which is how the plain sprite
    // below finds it without knowing the tile set.
    f.render.RegisterTileSet(set);
    TileMap map;
    map.SetTile({0, 0}, crate);
    f.Make("Walls")->AddComponent<TileMapRenderer>()->SetTileMap(&map);
    auto* box = f.Make("Box", {3, 3})->AddComponent<SpriteRenderer>();
    box->sprite = "walls_2";
    const auto& cmds = f.render.BuildDrawList().commands();
    ASSERT_EQ(cmds.size(), 2u);
    // One quad comes from the tile map and one from the sprite. Both must name the sheet's file
    // and carry the rectangle, not the tile's name.
    for (const DrawCommand& c : cmds) {
        const auto& q = std::get<QuadCommand>(c.item);
        EXPECT_EQ(q.sprite, "/art/walls.png");
        EXPECT_EQ(q.source, (PixelRect{128, 0, 64, 64}));
    }
    // The size follows the 64 px rectangle, not the whole sheet.
    EXPECT_EQ(box->GetDrawSize(f.render.spriteSizes()), (Vec2{1, 1}));
    EXPECT_EQ(f.render.spriteAtlas().Find("loose"), nullptr);
}

TEST(RenderSystem, LinesInLocalSpaceMoveWithTheObjectAndTextKeepsItsKey) {
    test::RenderFixture f;
    auto* line = f.Make("Circle", {1, 1})->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    // With the object at (1, 1), the local points (0, 0) and (2, 0) must come out as (1, 1) and
    // (3, 1).
    line->SetPositions({{0, 0}, {2, 0}});
    auto* text = f.Make("Label", {0, 2})->AddComponent<WorldText>();
    text->text = "12";
    const auto& cmds = f.render.BuildDrawList().commands();
    ASSERT_EQ(cmds.size(), 2u);
    const auto& l = std::get<LineCommand>(cmds[0].item);
    EXPECT_EQ(l.points, (std::vector<Vec2>{{1, 1}, {3, 1}}));
    EXPECT_EQ(std::get<TextCommand>(cmds[1].item).text, "12");
    EXPECT_EQ(cmds[1].layer, SortingLayers::WorldTop);
}

TEST(RenderSystem, CommandSourcesAddAfterTheWorldAndCanBeRemoved) {
    SpriteFixture f;
    f.Sprite("world", {0, 0});
    // Commands from a source are sorted together with the world's. The backdrop is added last, yet
    // its layer just below Ground puts it behind the sprite, while the Ui layer puts the button in
    // front.
    const int id = f.render.AddCommandSource([](DrawList& list) {
        QuadCommand q;
        q.sprite = "button";
        list.Add({DrawSpace::Screen, SortingLayers::Ui, 0, 0, q});
        q.sprite = "backdrop";
        list.Add({DrawSpace::Screen, SortingLayers::Ground - 1, 0, 0, q});
    });
    const DrawList& list = f.render.BuildDrawList();
    EXPECT_EQ(QuadSprites(list), (std::vector<std::string>{"backdrop", "world", "button"}));
    EXPECT_EQ(list.commands().back().space, DrawSpace::Screen);
    f.render.RemoveCommandSource(id);
    // The earlier button and backdrop are gone, so a build starts from an empty list instead of
    // adding to the last one.
    EXPECT_EQ(QuadSprites(f.render.BuildDrawList()), (std::vector<std::string>{"world"}));
}

TEST(RenderSystem, ViewAndClearColourComeFromTheMainCamera) {
    test::RenderFixture f;
    f.camera->orthographicSize = 8;
    f.camera->backgroundColor = Color::Red();
    f.camera->transform().SetPosition({3, 30});
    // The viewport comes from the caller; centre, half height and clear colour come from the
    // camera.
    const DrawList& list = f.render.BuildDrawList({540, 960});
    EXPECT_EQ(list.view().center, (Vec2{3, 30}));
    EXPECT_FLOAT_EQ(list.view().halfHeight, 8);
    EXPECT_EQ(list.view().viewport, (Vec2{540, 960}));
    EXPECT_EQ(list.clearColor, Color::Red());
}

}  // namespace
}  // namespace ks
