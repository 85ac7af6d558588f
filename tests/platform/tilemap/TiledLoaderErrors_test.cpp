/*
 * Checks that the level loader refuses broken input with a message naming the file and the field
 * at fault. A small fixture level is read from disk into memory, one case changes it, and the
 * loader then reads it through a callback that serves only those copies. The main test first loads
 * the level unbroken, so that a failure can come only from the change. Separate tests cover the
 * limit on nested groups and the rule that referenced files stay inside the content folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/tilemap/TiledLoader.h"

namespace ks {
namespace {

using nlohmann::json;

// A fixture that cannot be opened gives empty text, which the unbroken load in NamesFileAndField
// then rejects.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(KS_TEST_DIR) + "/fixtures/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fixture level held in memory under "lv/", so each case can break one field of one file.
class LevelFiles {
public:
    // The keys are the very paths the loader will ask for, folder included.
    LevelFiles() {
        for (const char* f : {"tiny.tmj", "terrain.tsj", "props.tsj"})
            files_[std::string("lv/") + f] = ReadFixture(f);
    }
    // Parses, changes and writes back the whole file, so its current text must be valid JSON. The
    // pointer creates a member or array slot that is not there yet, while an unknown file name
    // throws from at().
    void Set(const std::string& file, const std::string& pointer, json value) {
        json doc = json::parse(files_.at("lv/" + file));
        doc[json::json_pointer(pointer)] = std::move(value);
        files_["lv/" + file] = doc.dump();
    }
    // Arrays are erased by position and objects by key, so the last part of the pointer is read as
    // a number or a name to suit the parent. Later array elements move down by one.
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
    // Takes any text, valid JSON or not; Set() and Remove() cannot be used on the file after
    // invalid text.
    void Replace(const std::string& file, std::string text) { files_["lv/" + file] = std::move(text); }
    // Puts `text` where the JSON at `pointer` was: for documents too deep to build as values.
    void SetRaw(const std::string& file, const std::string& pointer, const std::string& text) {
        // Set() writes the marker as a JSON string, so the text to replace is its five characters
        // plus two quotes, seven in all. The raw text goes in last and is not parsed here.
        Set(file, pointer, "@RAW@");
        std::string& doc = files_.at("lv/" + file);
        doc.replace(doc.find("\"@RAW@\""), 7, text);
    }
    // Loads the fixture level; `root` is the content folder ("" for the loader's default).
    TiledLoadResult Load(const std::string& root = "") const {
        TiledLoader loader([this](const std::string& path, std::string& out) {
            // Recorded before the lookup, so requests for files that do not exist are seen too.
            asked_.push_back(path);
            auto it = files_.find(path);
            if (it == files_.end()) return false;
            out = it->second;
            return true;
        });
        // An empty root skips the call, which leaves the loader's default in force.
        if (!root.empty()) loader.SetRoot(root);
        return loader.Load("lv/tiny.tmj");
    }
    // Every path the loader asked to read.
    const std::vector<std::string>& Asked() const { return asked_; }

private:
    std::map<std::string, std::string> files_;
    // Mutable because Load() is const yet records paths; they add up over repeated loads.
    mutable std::vector<std::string> asked_;
};

// `depth` groups, one inside the other, around an empty list.
std::string NestedGroups(int depth) {
    std::string text;
    // The first loop leaves one list open per group and the second closes as many, so a depth of 2
    // is a group holding one group with an empty list.
    for (int i = 0; i < depth; ++i) text += R"({"type": "group", "name": "g", "layers": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

struct BrokenCase {
    // Also becomes the test's name, so it must stay unique once punctuation and spaces turn into
    // underscores.
    const char* what;
    std::function<void(LevelFiles&)> breakIt;
    const char* where;    // "file: field" the message must start with
    const char* message;  // what the message must say after it
};

// GoogleTest finds this function by argument type and prints the label in place of the struct's
// raw bytes.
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
    // rfind from position 0 can match only at the start. The added ": " makes the field end there,
    // so "layers[0].data" does not accept a message about "layers[0].data[3]".
    EXPECT_EQ(r.error.rfind(std::string(c.where) + ": ", 0), 0u) << c.what << "\n  got: " << r.error;
    EXPECT_NE(r.error.find(c.message), std::string::npos) << c.what << "\n  got: " << r.error;
}

// Set() and Remove() take this slash form, while messages write the same place as
// layers[2].layers[0].objects.
const std::string kObj = "/layers/2/layers/0/objects";

// The field of the 65th group of a chain starting at layers[3].
const std::string kTooDeep = [] {
    // layers[3] is group 1 and each pass goes one group deeper, so after 64 passes the path names
    // group 65. The string must outlive the cases, as BrokenCase keeps only a pointer to its
    // characters.
    std::string path = "lv/tiny.tmj: layers[3]";
    for (int i = 0; i < 64; ++i) path += ".layers[0]";
    return path + ".layers";
}();

// An error alone would not show that the path was refused before the read, so the requested paths
// are checked as well.
TEST(TiledLoaderContentFolder, ReadsNothingOutsideIt) {
    LevelFiles files;
    files.Set("tiny.tmj", "/tilesets/0/source", "../../../../etc/passwd");
    ASSERT_FALSE(files.Load().Ok());
    for (const std::string& path : files.Asked()) EXPECT_EQ(path.rfind("lv/", 0), 0u) << path;
}

// The accepted side of the limit: 64 groups load, and the ten-thousand-deep case must stop at the
// 65th.
TEST(TiledLoaderContentFolder, GroupsUpToTheDepthLimitLoad) {
    LevelFiles files;
    files.SetRaw("tiny.tmj", "/layers/3", NestedGroups(64));
    TiledLoadResult r = files.Load();
    EXPECT_TRUE(r.Ok()) << r.error;
}

// The map still opens with "other" as the root, and the error comes from its first tileset. The
// root therefore limits the files a map refers to, not the map path given by the caller.
TEST(TiledLoaderContentFolder, AnExplicitFolderBoundsTheMapsFiles) {
    LevelFiles files;
    TiledLoadResult inside = files.Load("lv");
    EXPECT_TRUE(inside.Ok()) << inside.error;
    // The tilesets sit beside the map, so a sibling folder as the root shuts them out.
    TiledLoadResult outside = files.Load("other");
    ASSERT_FALSE(outside.Ok());
    EXPECT_EQ(outside.error.rfind("lv/tiny.tmj: tilesets[0].source: ", 0), 0u) << outside.error;
}

// Cases run from the map file through layers and objects to the tilesets. The fixture is 4 cells
// wide and 3 high, so a layer needs 12 ids, or 12 * 4 = 48 bytes in base64, and data index 5 is
// column 1, row 1. Limits are tried with values near the int maximum because sums and products of
// those would overflow if computed in int before the check. A wrong type inside a nested object
// must still be reported with the full path to it.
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
        BrokenCase{"height far past the cell limit",
                   [](LevelFiles& f) { f.Set("tiny.tmj", "/height", 2147483647); }, "lv/tiny.tmj: height",
                   "map too large"},
        BrokenCase{"width times height past the cell limit",
                   [](LevelFiles& f) {
                       // Each side looks harmless alone, but 65536 * 65536 is 2^32, which wraps to
                       // 0 in 32 bits and would slip under a limit checked on the wrapped product.
                       f.Set("tiny.tmj", "/width", 65536);
                       f.Set("tiny.tmj", "/height", 65536);
                   },
                   "lv/tiny.tmj: height", "map too large"},
        BrokenCase{"groups nested ten thousand deep",
                   [](LevelFiles& f) { f.SetRaw("tiny.tmj", "/layers/3", NestedGroups(10000)); },
                   kTooDeep.c_str(), "groups nested more than 64 deep"},
        BrokenCase{"tileset source leading out of the content folder",
                   [](LevelFiles& f) { f.Set("tiny.tmj", "/tilesets/0/source", "../../../../etc/passwd"); },
                   "lv/tiny.tmj: tilesets[0].source", "outside the content folder"},
        BrokenCase{"tileset source at an absolute path",
                   [](LevelFiles& f) { f.Set("tiny.tmj", "/tilesets/0/source", "/etc/passwd"); },
                   "lv/tiny.tmj: tilesets[0].source", "outside the content folder"},
        BrokenCase{"sheet image leading out of the content folder",
                   [](LevelFiles& f) { f.Set("terrain.tsj", "/image", "../../../home/terrain.png"); },
                   "lv/terrain.tsj: image", "outside the content folder"},
        BrokenCase{"collection image leading out of the content folder",
                   [](LevelFiles& f) { f.Set("props.tsj", "/tiles/0/image", "/opt/crate.png"); },
                   "lv/props.tsj: tiles[0].image", "outside the content folder"},
        BrokenCase{"tile count past any sheet",
                   [](LevelFiles& f) { f.Set("terrain.tsj", "/tilecount", 2147483647); },
                   "lv/terrain.tsj: tilecount", "more than 65536 tiles"},
        BrokenCase{"sheet whose pixel size overflows",
                   [](LevelFiles& f) { f.Set("terrain.tsj", "/spacing", 2147483647); },
                   "lv/terrain.tsj: columns", "too large"},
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
        // GoogleTest accepts only letters, digits and underscores in test names, so "map not JSON"
        // becomes "map_not_JSON". The cast is needed because isalnum is undefined for negative
        // char values.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

}  // namespace
}  // namespace ks
