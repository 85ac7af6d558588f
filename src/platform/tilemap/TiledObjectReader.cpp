/*
 * Turns the entries of a layer's object array into markers in world units. Each object is worked
 * out in editor pixels as doubles: its offsets are rotated about its position, and only the sum
 * goes through the map frame, which scales and flips y. A field that breaks a rule fails the whole
 * read, so no partial list is returned.
 */
#include "platform/tilemap/TiledObjectReader.h"

#include <cmath>

#include "platform/tilemap/TiledProperties.h"

namespace ks {
namespace {

struct PixelVec {
    double x = 0, y = 0;
};

// Positions far beyond any level would overflow once turned into floats.
double Coordinate(const JsonField& field) {
    double v = field.Double();
    if (std::fabs(v) > 1e9) field.Fail("coordinate out of range");
    return v;
}

double CoordinateOr(const JsonField& object, std::string_view key) {
    auto f = object.Find(key);
    return f ? Coordinate(*f) : 0.0;
}

// The editor turns objects clockwise on screen about their position, with y pointing down.
PixelVec Rotate(PixelVec v, double degrees) {
    double r = degrees * 3.14159265358979323846 / 180.0;
    double c = std::cos(r), s = std::sin(r);
    // With y pointing down, 90 degrees takes (1, 0) to (0, 1), a clockwise turn on screen.
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

std::vector<Vec2> ReadVertices(const JsonField& list, PixelVec origin, double rotation,
                               const TiledMapFrame& frame) {
    std::vector<Vec2> points;
    for (std::size_t i = 0, n = list.ArraySize(); i < n; ++i) {
        JsonField p = list.At(i);
        // Vertices are offsets from the object's position, so they are turned before the origin is
        // added.
        PixelVec v = Rotate({Coordinate(p.Get("x")), Coordinate(p.Get("y"))}, rotation);
        points.push_back(frame.ToWorld(origin.x + v.x, origin.y + v.y));
    }
    return points;
}

// Sets isTile from the mere presence of "gid", then checks the id without its flag bits:
// 0x80000005 is looked up as 5. Id 0 fails, and so does any gid when the frame has no isKnownGid.
void CheckGid(const JsonField& object, const TiledMapFrame& frame, bool& isTile) {
    auto gidField = object.Find("gid");
    isTile = gidField.has_value();
    if (!gidField) return;
    std::uint32_t gid = gidField->UInt32() & ~TiledObjectReader::kFlagBits;
    if (gid == 0 || !frame.isKnownGid || !frame.isKnownGid(gid)) {
        gidField->Fail("gid " + std::to_string(gid) + " out of range");
    }
}

Marker ReadObject(const JsonField& object, const std::string& layerName, const TiledMapFrame& frame) {
    if (object.Find("template")) {
        object.Get("template").Fail("object templates are not supported; detach the template in the editor");
    }
    Marker m;
    m.id = object.IntOr("id", 0);
    m.name = object.StringOr("name", "");
    // The editor wrote the object's class as "class" for a while and as "type" before and after.
    m.type = object.StringOr("type", object.StringOr("class", ""));
    m.layer = layerName;
    m.isPoint = object.BoolOr("point", false);
    m.properties = TiledProperties::Read(object);

    PixelVec origin{Coordinate(object.Get("x")), Coordinate(object.Get("y"))};
    double w = CoordinateOr(object, "width"), h = CoordinateOr(object, "height");
    double rotation = CoordinateOr(object, "rotation");
    bool isTile = false;
    CheckGid(object, frame, isTile);

    // A tile object hangs from its lower-left corner, a rectangle or ellipse from its upper-left one.
    PixelVec toCentre = m.isPoint ? PixelVec{} : PixelVec{w / 2, isTile ? -h / 2 : h / 2};
    // The position of a polygon or polyline is the origin of its vertices, so it is kept
    // unshifted.
    if (object.Find("polygon") || object.Find("polyline")) toCentre = {};
    PixelVec c = Rotate(toCentre, rotation);
    // On 32-pixel tiles in a map 10 tiles high, an unrotated 32 x 32 rectangle at (64, 32) has its
    // centre at (80, 48), which is (2.5, 8.5) in the world; a tile object there has it at (80,
    // 16), which is (2.5, 9.5).
    m.position = frame.ToWorld(origin.x + c.x, origin.y + c.y);
    m.size = {static_cast<float>(w / frame.tileWidth), static_cast<float>(h / frame.tileHeight)};
    // Flipping y reverses the sense of a turn, hence the sign.
    m.rotation = static_cast<float>(-rotation);
    if (auto poly = object.Find("polygon")) m.points = ReadVertices(*poly, origin, rotation, frame);
    if (auto line = object.Find("polyline")) m.points = ReadVertices(*line, origin, rotation, frame);
    return m;
}

}  // namespace

Vec2 TiledMapFrame::ToWorld(double px, double py) const {
    return {static_cast<float>(px / tileWidth), static_cast<float>(mapHeight - py / tileHeight)};
}

std::vector<Marker> TiledObjectReader::Read(const JsonField& layer, const std::string& layerName,
                                            const TiledMapFrame& frame) {
    JsonField objects = layer.Get("objects");
    std::vector<Marker> markers;
    markers.reserve(objects.ArraySize());
    for (std::size_t i = 0, n = objects.ArraySize(); i < n; ++i) {
        markers.push_back(ReadObject(objects.At(i), layerName, frame));
    }
    return markers;
}

}  // namespace ks
