/*
 * Checks which cells a MouseClickBomb blows up, which floor it scorches and how many blast objects
 * it leaves, then how its settings load from JSON. Demolition turns a text drawing into two tile
 * maps, binds them to the bomb and reads the maps back as text in the same layout, so a result can
 * be compared with a drawing. Draw has to come first, because it sets the size that the readers
 * walk over and hands the maps to the bomb.
 */
#include "combat/MouseClickBomb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TestDir.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/tilemap/Tile.h"
#include "platform/tilemap/TileMap.h"

namespace combat_test {
namespace {

// Maps drawn as text, top row first: '#' the border, 'w' a wall, '.' nothing. The background
// holds grass under every cell of the drawing; scorched floor reads as '*'.
class Demolition : public ::testing::Test {
protected:
    Demolition() {
        input = &engine.AddSystem<ks::InputSystem>(engine);
        bomb = engine.scene().CreateObject("Bomb")->AddComponent<MouseClickBomb>();
        // The settings are the border sprite, the scorched floor sprite and the template spawned
        // for a blasted cell; the readers below look for these same names.
        bomb->Apply({"border", "scorched", "Blast"});
        engine.templates().Register("Blast", [](ks::GameObject&) {});
    }

    // Takes the width from the first row, so the drawing needs at least one row and no row shorter
    // than the first. Tiles from an earlier call are not cleared, so call it once per test.
    void Draw(const std::vector<std::string>& rows) {
        height_ = static_cast<int>(rows.size());
        width_ = static_cast<int>(rows[0].size());
        for (int r = 0; r < height_; ++r)
            for (int x = 0; x < width_; ++x) {
                // Text runs downwards and y runs upwards: with five rows, row 0 becomes y = 4 and
                // row 4 becomes y = 0.
                const ks::Cell c{x, height_ - 1 - r};
                background.SetTile(c, grass_);
                if (rows[r][x] == '#') foreground.SetTile(c, std::make_shared<const ks::Tile>("border"));
                if (rows[r][x] == 'w') foreground.SetTile(c, wall_);
            }
        bomb->Bind(&foreground, &background);
    }
    std::vector<std::string> Foreground() const {
        return Read([this](ks::Cell c) {
            const ks::Tile* t = foreground.GetTile(c);
            return !t ? '.' : t->GetSprite() == "border" ? '#' : 'w';
        });
    }
    std::vector<std::string> Background() const {
        return Read([this](ks::Cell c) { return background.GetSprite(c) == "scorched" ? '*' : '.'; });
    }
    std::vector<std::string> Exploded() const {
        return Read(
            [this](ks::Cell c) { return foreground.GetCellProperty(c, "exploded") == 1 ? 'x' : '.'; });
    }
    int Blasts() {
        int n = 0;
        // The alive check leaves out objects that are destroyed but still listed.
        for (ks::GameObject* o : engine.scene().roots()) n += o->name == "Blast" && o->IsAlive();
        return n;
    }

    ks::Engine engine{std::make_unique<ks::ManualClock>(), 1};
    ks::InputSystem* input = nullptr;
    MouseClickBomb* bomb = nullptr;
    ks::TileMap foreground{"Foreground"};
    ks::TileMap background{"Background"};

private:
    template <class Fn>
    std::vector<std::string> Read(Fn glyph) const {
        std::vector<std::string> rows;
        for (int r = 0; r < height_; ++r) {
            std::string row;
            for (int x = 0; x < width_; ++x) row += glyph(ks::Cell{x, height_ - 1 - r});
            rows.push_back(row);
        }
        return rows;
    }
    int width_ = 0, height_ = 0;
    std::shared_ptr<const ks::Tile> grass_ = std::make_shared<const ks::Tile>("grass");
    std::shared_ptr<const ks::Tile> wall_ = std::make_shared<const ks::Tile>("wall");
};

using Rows = std::vector<std::string>;

TEST_F(Demolition, APlusOfReachTwoIsBlownAndTheFloorAroundScorched) {
    Draw({"wwwwwww",  //
          "wwwwwww",  //
          "wwwwwww",  //
          "wwwwwww",  //
          "wwwwwww"});
    // The arms cover x 1 to 5 and y 0 to 4, which makes 5 + 5 - 1 = 9 cells, as the centre is
    // shared.
    bomb->ExplodePlus({3, 2});
    EXPECT_EQ(Foreground(), (Rows{"www.www",  //
                                  "www.www",  //
                                  "w.....w",  //
                                  "www.www",  //
                                  "www.www"}));
    // Each blasted cell scorches the floor under every tile of its 3 x 3 block that still stood.
    EXPECT_EQ(Background(), (Rows{"..***..",  //
                                  "*******",  //
                                  "*******",  //
                                  "*******",  //
                                  "..***.."}));
    EXPECT_EQ(Exploded(), (Rows{"...x...",  //
                                "...x...",  //
                                ".xxxxx.",  //
                                "...x...",  //
                                "...x..."}));
    EXPECT_EQ(Blasts(), 9);
}

TEST_F(Demolition, ABorderCellStandsButTheRestOfThePlusGoes) {
    Draw({"wwwww",  //
          "ww#ww",  //
          "wwwww"});
    bomb->ExplodePlus({2, 1});
    EXPECT_EQ(Foreground(), (Rows{"ww.ww",  //
                                  "..#..",  //
                                  "ww.ww"}));
    EXPECT_EQ(Exploded()[1], "xx.xx");
    // The border in the centre gives no blast, which leaves 9 - 1 = 8. Two of those, at y = -1 and
    // y = 3, lie outside the three drawn rows.
    EXPECT_EQ(Blasts(), 8);
}

TEST_F(Demolition, EmptyCellsAreMarkedButScorchNothing) {
    Draw({".....",  //
          ".....",  //
          "....."});
    bomb->ExplodeCell({2, 1});
    // There is grass around (2, 1) but no foreground tile, and only floor under a tile is
    // scorched.
    EXPECT_EQ(Background(), (Rows{".....", ".....", "....."}));
    EXPECT_EQ(Exploded()[1], "..x..");
}

// A press where the camera shows cell (0, 0) blows the plus there; a held pointer does not repeat.
TEST_F(Demolition, APointerPressBlowsThePlusUnderIt) {
    Draw({"wwwww",  //
          "wwwww",  //
          "wwwww",  //
          "wwwww",  //
          "wwwww"});
    ks::GameObject* cam = engine.scene().CreateObject("Camera");
    cam->AddComponent<ks::Camera>();
    cam->transform().SetPosition({2.5f, 2.5f});
    // Half the canvas size is the centre of the view, which falls on the camera position (2.5,
    // 2.5), inside cell (2, 2).
    input->PushPointerDown(ks::InputSystem::kCanvasSize * 0.5f);
    engine.Step(1.0f / 60.0f);
    EXPECT_EQ(Foreground(), (Rows{"ww.ww",  //
                                  "ww.ww",  //
                                  ".....",  //
                                  "ww.ww",  //
                                  "ww.ww"}));
    engine.Step(1.0f / 60.0f);
    // The pointer has not been released. The plus is already empty by now, so a repeat would show
    // in the number of blasts and not in the foreground.
    EXPECT_EQ(Blasts(), 9);
}

TEST(MouseClickBombDef, TheShippedToolNamesTilesOfTheDayTileSets) {
    MouseClickBombDef def;
    std::string error;
    const std::string root = KS_SOURCE_DIR "/assets/tiles/";
    ASSERT_TRUE(MouseClickBombDef::Load(root + "demolition.json", def, error)) << error;
    // A sliced tile set names its tiles "<image stem>_<id>".
    for (const std::string& sprite : {def.borderSprite, def.explodedFloorSprite}) {
        // Cuts at the last underscore because the stem may hold some itself: "walls_day_11" gives
        // "walls_day" and 11.
        const size_t cut = sprite.rfind('_');
        ASSERT_NE(cut, std::string::npos) << sprite;
        std::ifstream file(root + sprite.substr(0, cut) + ".tsj");
        ASSERT_TRUE(file) << sprite;
        const nlohmann::json set = nlohmann::json::parse(file);
        // Ids start at 0, so the highest valid one is tilecount - 1.
        EXPECT_LT(std::stoi(sprite.substr(cut + 1)), set["tilecount"].get<int>()) << sprite;
    }
}

TEST(MouseClickBombDef, ABadFileNamesTheField) {
    const std::filesystem::path dir = UniqueTestDir("ks_demolition");
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "d.json").string();
    // The temporary stream closes at the end of this statement, so the text is written out before
    // Load opens the file. The 3 is a number where a sprite name is expected.
    std::ofstream(path) << R"({"border": "walls_day_11", "exploded_floor": 3})";
    MouseClickBombDef def;
    std::string error;
    EXPECT_FALSE(MouseClickBombDef::Load(path, def, error));
    EXPECT_NE(error.find("\"exploded_floor\""), std::string::npos) << error;
    EXPECT_NE(error.find("d.json"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace combat_test
