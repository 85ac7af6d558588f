#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/tilemap/TiledLoader.h"

namespace ks {
namespace {

using nlohmann::json;

std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(KS_TEST_DIR) + "/fixtures/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fixture level held in memory under "lv/", so each case can break one field of one file.
class LevelFiles {
public:
    LevelFiles() {
        for (const char* f : {"tiny.tmj", "terrain.tsj", "props.tsj"})
            files_[std::string("lv/") + f] = ReadFixture(f);
    }
    void Set(const std::string& file, const std::string& pointer, json value) {
        json doc = json::parse(files_.at("lv/" + file));
        doc[json::json_pointer(pointer)] = std::move(value);
        files_["lv/" + file] = doc.dump();
    }
    void Remove(const std::string& file, const std::string& pointer) {
        json doc = json::parse(files_.at("lv/" + file));
        json::json_pointer p(pointer);
        json& parent = doc[p.parent_pointer()];
        if (parent.is_array()) {
            parent.erase(std::stoul(p.back()));
        } else {
            parent.erase(p.back());
        }
        files_["lv/" + file] = doc.dump();
    }
    void Replace(const std::string& file, std::string text) { files_["lv/" + file] = std::move(text); }
    TiledLoadResult Load() const {
        TiledLoader loader([this](const std::string& path, std::string& out) {
            auto it = files_.find(path);
            if (it == files_.end()) return false;
            out = it->second;
            return true;
        });
        return loader.Load("lv/tiny.tmj");
    }

private:
    std::map<std::string, std::string> files_;
};

struct BrokenCase {
    const char* what;
    std::function<void(LevelFiles&)> breakIt;
    const char* where;    // "file: field" the message must start with
    const char* message;  // what the message must say after it
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.what;
}

class TiledLoaderBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(TiledLoaderBroken, NamesFileAndField) {
    const BrokenCase& c = GetParam();
    LevelFiles files;
    ASSERT_TRUE(files.Load().Ok()) << files.Load().error;
    c.breakIt(files);
    TiledLoadResult r = files.Load();
    ASSERT_FALSE(r.Ok()) << c.what;
    EXPECT_EQ(r.error.rfind(std::string(c.where) + ": ", 0), 0u) << c.what << "\n  got: " << r.error;
    EXPECT_NE(r.error.find(c.message), std::string::npos) << c.what << "\n  got: " << r.error;
}

const std::string kObj = "/layers/2/layers/0/objects";

INSTANTIATE_TEST_SUITE_P(
    Files, TiledLoaderBroken,
    ::testing::Values(
        BrokenCase{"map not JSON", [](LevelFiles& f) { f.Replace("tiny.tmj", "{\"width\": 4,"); },
                   "lv/tiny.tmj", "not valid JSON"},
        BrokenCase{"map not an object", [](LevelFiles& f) { f.Replace("tiny.tmj", "[1, 2]"); }, "lv/tiny.tmj",
                   "expected a map object"},
        BrokenCase{"missing width", [](LevelFiles& f) { f.Remove("tiny.tmj", "/width"); },
                   "lv/tiny.tmj: width", "missing"},
        BrokenCase{"height of wrong type", [](LevelFiles& f) { f.Set("tiny.tmj", "/height", "3"); },
                   "lv/tiny.tmj: height", "expected an integer, found a string"},
        BrokenCase{"isometric", [](LevelFiles& f) { f.Set("tiny.tmj", "/orientation", "isometric"); },
                   "lv/tiny.tmj: orientation", "only orthogonal"},
        BrokenCase{"infinite", [](LevelFiles& f) { f.Set("tiny.tmj", "/infinite", true); },
                   "lv/tiny.tmj: infinite", "not supported"},
        BrokenCase{"layers not an array", [](LevelFiles& f) { f.Set("tiny.tmj", "/layers", json::object()); },
                   "lv/tiny.tmj: layers", "expected an array, found an object"},
        BrokenCase{"unknown tileset",
                   [](LevelFiles& f) { f.Set("tiny.tmj", "/tilesets/1/source", "gone.tsj"); },
                   "lv/tiny.tmj: tilesets[1].source", "cannot read tileset 'lv/gone.tsj'"},
        BrokenCase{"XML tileset",
                   [](LevelFiles& f) { f.Set("tiny.tmj", "/tilesets/0/source", "terrain.tsx"); },
                   "lv/tiny.tmj: tilesets[0].source", "XML tilesets are not supported"},
        BrokenCase{"gid past every tileset",
                   [](LevelFiles& f) { f.Set("tiny.tmj", "/layers/0/data/5", 912); },
                   "lv/tiny.tmj: layers[0].data", "gid 912 out of range at column 1, row 1"},
        BrokenCase{"gid in a gap of a sparse collection",
                   [](LevelFiles& f) { f.Set("tiny.tmj", "/layers/0/data/0", 6); },
                   "lv/tiny.tmj: layers[0].data", "gid 6 out of range"},
        BrokenCase{"negative gid", [](LevelFiles& f) { f.Set("tiny.tmj", "/layers/0/data/3", -1); },
                   "lv/tiny.tmj: layers[0].data[3]", "negative tile id"},
        BrokenCase{"short data", [](LevelFiles& f) { f.Remove("tiny.tmj", "/layers/0/data/11"); },
                   "lv/tiny.tmj: layers[0].data", "has 11 tiles, expected 12"},
        BrokenCase{"bad base64", [](LevelFiles& f) { f.Set("tiny.tmj", "/layers/1/data", "AgAA*AAA"); },
                   "lv/tiny.tmj: layers[1].data", "bad base64"},
        BrokenCase{"truncated base64 data",
                   [](LevelFiles& f) { f.Set("tiny.tmj", "/layers/1/data", "AgAAAA=="); },
                   "lv/tiny.tmj: layers[1].data", "has 4 bytes, expected 48"},
        BrokenCase{"compressed data",
                   [](LevelFiles& f) { f.Set("tiny.tmj", "/layers/1/compression", "zlib"); },
                   "lv/tiny.tmj: layers[1].compression", "not supported"},
        BrokenCase{"unknown layer type", [](LevelFiles& f) { f.Set("tiny.tmj", "/layers/0/type", "tiles"); },
                   "lv/tiny.tmj: layers[0].type", "unknown layer type 'tiles'"},
        BrokenCase{"duplicate layer name",
                   [](LevelFiles& f) { f.Set("tiny.tmj", "/layers/1/name", "Ground"); },
                   "lv/tiny.tmj: layers[1].name", "duplicate tile layer name 'Ground'"},
        BrokenCase{"object without x", [](LevelFiles& f) { f.Remove("tiny.tmj", kObj + "/0/x"); },
                   "lv/tiny.tmj: layers[2].layers[0].objects[0].x", "missing"},
        BrokenCase{"int property of wrong type",
                   [](LevelFiles& f) { f.Set("tiny.tmj", kObj + "/1/properties/0/value", "four"); },
                   "lv/tiny.tmj: layers[2].layers[0].objects[1].properties[0].value", "expected an integer"},
        BrokenCase{"bad colour",
                   [](LevelFiles& f) { f.Set("tiny.tmj", kObj + "/1/properties/6/value", "#12"); },
                   "lv/tiny.tmj: layers[2].layers[0].objects[1].properties[6].value", "bad colour '#12'"},
        BrokenCase{"unsupported property type",
                   [](LevelFiles& f) { f.Set("tiny.tmj", kObj + "/1/properties/0/type", "class"); },
                   "lv/tiny.tmj: layers[2].layers[0].objects[1].properties[0].value",
                   "unsupported property type"},
        BrokenCase{"float too large",
                   [](LevelFiles& f) { f.Set("tiny.tmj", kObj + "/1/properties/4/value", 1e300); },
                   "lv/tiny.tmj: layers[2].layers[0].objects[1].properties[4].value", "out of range"},
        BrokenCase{"tile object of unknown gid",
                   [](LevelFiles& f) { f.Set("tiny.tmj", kObj + "/2/gid", 50); },
                   "lv/tiny.tmj: layers[2].layers[0].objects[2].gid", "gid 50 out of range"},
        BrokenCase{"tileset not JSON", [](LevelFiles& f) { f.Replace("terrain.tsj", "<tileset/>"); },
                   "lv/terrain.tsj", "not valid JSON"},
        BrokenCase{"tileset without tilewidth", [](LevelFiles& f) { f.Remove("terrain.tsj", "/tilewidth"); },
                   "lv/terrain.tsj: tilewidth", "missing"},
        BrokenCase{"rule tile without odd sprite",
                   [](LevelFiles& f) { f.Remove("terrain.tsj", "/tiles/0/properties/0"); },
                   "lv/terrain.tsj: tiles[0]", "RuleTile needs a string property 'oddSprite'"},
        BrokenCase{"item kind of wrong type",
                   [](LevelFiles& f) { f.Set("terrain.tsj", "/tiles/1/properties/1/value", "3"); },
                   "lv/terrain.tsj: tiles[1].properties[1].value", "expected an integer"},
        BrokenCase{"tile id beyond the sheet", [](LevelFiles& f) { f.Set("terrain.tsj", "/tiles/1/id", 4); },
                   "lv/terrain.tsj: tiles[1].id", "tile id out of range"},
        BrokenCase{"collection tile without image",
                   [](LevelFiles& f) { f.Remove("props.tsj", "/tiles/0/image"); },
                   "lv/props.tsj: tiles[0].image", "missing"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

}  // namespace
}  // namespace ks
