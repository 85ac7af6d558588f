/*
 * Feeds small pieces of JSON straight to TiledObjectReader and Base64, without a map file. One
 * table gives objects in editor pixels, with y down and clockwise rotation, and the expected
 * marker in world units, with y up. The other lists texts that Base64 must decode or refuse. Each
 * table row runs as a test of its own, so one bad row does not hide the others.
 */
#include "platform/tilemap/TiledObjectReader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/tilemap/Base64.h"

namespace ks {
namespace {

// Objects on a map 3 tiles high with 16-pixel tiles: the editor's y = 48 is the world's y = 0.
struct ShapeCase {
    const char* what;
    const char* object;
    Vec2 position;
    // Stays empty for shapes without an outline, and the test then expects the marker to have no
    // points either.
    std::vector<Vec2> points;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// ShapeCase. Failures then show the case's name instead of raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.what;
}

class MarkerShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MarkerShapes, PositionIsTheShapesCentreInWorldUnits) {
    const ShapeCase& c = GetParam();
    nlohmann::json layer = {{"objects", nlohmann::json::array({nlohmann::json::parse(c.object)})}};
    // Tiles of 16 x 16 pixels, 3 rows, and a gid check that is true for 1 alone. The flipped
    // case's 2147483649 is 2^31 + 1, which is gid 1 with the top flag bit set.
    TiledMapFrame frame{16, 16, 3, [](std::uint32_t gid) { return gid == 1; }};
    std::vector<Marker> markers = TiledObjectReader::Read(JsonField(layer, "m.tmj"), "L", frame);
    ASSERT_EQ(markers.size(), 1u);
    // Turning by 90 or 180 degrees goes through inexact floats, hence a tolerance instead of
    // equality.
    EXPECT_NEAR(markers[0].position.x, c.position.x, 1e-5f) << c.what;
    EXPECT_NEAR(markers[0].position.y, c.position.y, 1e-5f) << c.what;
    ASSERT_EQ(markers[0].points.size(), c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        EXPECT_NEAR(markers[0].points[i].x, c.points[i].x, 1e-5f) << c.what << " point " << i;
        EXPECT_NEAR(markers[0].points[i].y, c.points[i].y, 1e-5f) << c.what << " point " << i;
    }
}

// World x is pixel x / 16 and world y is 3 - pixel y / 16, so the point (8, 40) becomes (0.5,
// 0.5). Rotation is about the object's own x and y: the rotated rectangle's centre offset (16, 8)
// turns into (-8, 16), giving pixel (8, 32) and world (0.5, 1). A tile object starts at its
// bottom-left corner, so its centre lies above y. A polygon's position is its origin, not the
// middle of its points.
INSTANTIATE_TEST_SUITE_P(
    Objects, MarkerShapes,
    ::testing::Values(
        ShapeCase{"point", R"({"x":8,"y":40,"point":true})", {0.5f, 0.5f}, {}},
        ShapeCase{"rectangle", R"({"x":32,"y":0,"width":16,"height":16})", {2.5f, 2.5f}, {}},
        ShapeCase{"ellipse", R"({"x":0,"y":0,"width":32,"height":32,"ellipse":true})", {1.0f, 2.0f}, {}},
        // Turned a quarter clockwise about its top-left corner, the box now hangs to the left of it.
        ShapeCase{
            "rotated rectangle", R"({"x":16,"y":16,"width":32,"height":16,"rotation":90})", {0.5f, 1.0f}, {}},
        ShapeCase{"tile object", R"({"x":16,"y":48,"width":16,"height":16,"gid":1})", {1.5f, 0.5f}, {}},
        ShapeCase{"flipped tile object",
                  R"({"x":16,"y":48,"width":16,"height":16,"gid":2147483649})",
                  {1.5f, 0.5f},
                  {}},
        ShapeCase{"upside-down tile object",
                  R"({"x":32,"y":32,"width":16,"height":16,"gid":1,"rotation":180})",
                  {1.5f, 0.5f},
                  {}},
        ShapeCase{"rotated polygon",
                  R"({"x":16,"y":16,"rotation":90,"polygon":[{"x":0,"y":0},{"x":16,"y":0}]})",
                  {1.0f, 2.0f},
                  {{1.0f, 2.0f}, {1.0f, 1.0f}}}));

TEST(MarkerShapes, RotationIsCounterClockwiseInTheWorld) {
    nlohmann::json layer =
        nlohmann::json::parse(R"({"objects":[{"x":0,"y":0,"rotation":30,"type":"Boss"}]})");
    auto markers = TiledObjectReader::Read(JsonField(layer, "m.tmj"), "L", TiledMapFrame{16, 16, 3, {}});
    // Flipping the y axis also flips the sense of rotation, so 30 degrees clockwise in the editor
    // becomes -30.
    EXPECT_FLOAT_EQ(markers[0].rotation, -30.0f);
    EXPECT_EQ(markers[0].type, "Boss");
}

struct Base64Case {
    const char* text;
    bool valid;
    // Compared for valid texts only; refused ones leave it empty.
    std::vector<std::uint8_t> bytes;
};

class Base64Decode : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64Decode, AcceptsOnlyWellFormedText) {
    // Empty text is valid and gives a result holding no bytes, which is different from no result
    // at all.
    auto out = Base64::Decode(GetParam().text);
    ASSERT_EQ(out.has_value(), GetParam().valid) << GetParam().text;
    if (out) {
        EXPECT_EQ(*out, GetParam().bytes) << GetParam().text;
    }
}

// In the sixth case the symbols stand for 63, 62, 60 and 0, whose 24 bits make ff ef 00. "QQ=="
// passes because the four unused low bits of its second symbol are zero; in "QR==" they are 0001,
// so it is refused.
INSTANTIATE_TEST_SUITE_P(Texts, Base64Decode,
                         ::testing::Values(Base64Case{"", true, {}},
                                           Base64Case{"QUJD", true, {'A', 'B', 'C'}},
                                           Base64Case{"QUI=", true, {'A', 'B'}},
                                           Base64Case{"QQ==", true, {'A'}},
                                           Base64Case{"QU\nJD", true, {'A', 'B', 'C'}},
                                           Base64Case{"/+8A", true, {0xff, 0xef, 0x00}},
                                           Base64Case{"QUJ", false, {}},     // cut short
                                           Base64Case{"QQ=A", false, {}},    // data after padding
                                           Base64Case{"Q===", false, {}},    // too much padding
                                           Base64Case{"QR==", false, {}},    // stray bits after the last byte
                                           Base64Case{"QU*D", false, {}}));  // not a base64 symbol

}  // namespace
}  // namespace ks
