/*
 * Builds a TiledMap from a JSON map and the tilesets it names. Read fills map_ step by step: the
 * header gives the sizes, the tilesets are sorted by first gid, and the layers then turn gids into
 * shared tiles through FindTile, with rows flipped so that y points up. Each of these steps leans
 * on the ones before it, so their order is fixed. Bad input ends the read with an exception naming
 * the file or field, which TiledLoader turns into an error result.
 */
#include "platform/tilemap/TiledMapReader.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

#include "platform/tilemap/Base64.h"
#include "platform/tilemap/TiledObjectReader.h"
#include "platform/tilemap/TiledPath.h"
#include "platform/tilemap/TiledProperties.h"
#include "platform/tilemap/TiledTileSetReader.h"

namespace ks {
namespace {

// Far beyond any level (the tallest is a few hundred rows); a bigger map or layer is a damaged file,
// not worth gigabytes of cells, and its coordinates would not fit the grid's integers.
constexpr long long kMaxCells = 1 << 20;
// Designers nest groups a few levels deep; a file nested deeper is damaged or hostile.
constexpr std::size_t kMaxGroupDepth = 64;

std::string WithoutLibraryPrefix(const std::string& what) {
    // The JSON library prefixes its messages with an internal error code the designer cannot use.
    auto end = what.find("] ");
    // rfind from position 0 tests only the start of the text. "[json.exception.parse_error.101]
    // parse error" becomes "parse error"; a message without the prefix comes back whole.
    return what.rfind("[json.exception", 0) == 0 && end != std::string::npos ? what.substr(end + 2) : what;
}

}  // namespace

TiledMapReader::TiledMapReader(const TiledLoader::ReadFileFn& readFile, std::string root)
    : readFile_(readFile), root_(std::move(root)) {}

// An unreadable tileset is blamed on the field that names it, `namedBy`; for the map itself that
// is null and the file is blamed. Broken JSON is blamed on the file that holds it in both cases.
nlohmann::json TiledMapReader::ParseFile(const std::string& path, const JsonField* namedBy) {
    std::string text;
    if (!readFile_(path, text)) {
        if (namedBy) namedBy->Fail("cannot read tileset '" + path + "'");
        FailFile(path, "cannot read file");
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        FailFile(path, "not valid JSON: " + WithoutLibraryPrefix(e.what()));
    }
}

// A reader serves one map: the sets of layer names and a derived root_ outlast the call, so a
// second Read would meet the names of the first map.
TiledMap TiledMapReader::Read(const std::string& path) {
    map_ = TiledMap{};
    map_.path = path;
    folder_ = TiledPath::FolderOf(path);
    if (root_.empty()) root_ = TiledPath::DefaultRootOf(path);
    nlohmann::json doc = ParseFile(path, nullptr);
    JsonField root(doc, path);
    if (!doc.is_object()) root.Fail("expected a map object");
    ReadHeader(root);
    ReadTileSets(root);
    ReadLayers(root.Get("layers"));
    map_.properties = TiledProperties::Read(root);
    return std::move(map_);
}

void TiledMapReader::ReadHeader(const JsonField& root) {
    // The type may be missing, but one that is present must be right; this catches a tileset
    // opened as a map.
    if (auto type = root.Find("type"); type && type->String() != "map") type->Fail("expected \"map\"");
    JsonField orientation = root.Get("orientation");
    if (orientation.String() != "orthogonal") orientation.Fail("only orthogonal maps are supported");
    if (auto infinite = root.Find("infinite"); infinite && infinite->Bool()) {
        infinite->Fail("infinite maps are not supported");
    }
    map_.width = root.PositiveInt("width");
    map_.height = root.PositiveInt("height");
    // The product test below would also stop this, as the height is at least 1, but it would blame
    // the height.
    if (map_.width > kMaxCells) root.Get("width").Fail("map too large (over 1048576 columns)");
    // Multiplied in 64 bits because the product of two ints can overflow an int. 1024 x 1024 is
    // exactly the limit and passes; 1024 x 1025 fails.
    if (static_cast<long long>(map_.width) * map_.height > kMaxCells)
        root.Get("height").Fail("map too large (width x height over 1048576 cells)");
    map_.tileWidth = root.PositiveInt("tilewidth");
    map_.tileHeight = root.PositiveInt("tileheight");
}

void TiledMapReader::ReadTileSets(const JsonField& root) {
    JsonField list = root.Get("tilesets");
    for (std::size_t i = 0, n = list.ArraySize(); i < n; ++i) {
        JsonField entry = list.At(i);
        TiledTileSetRef ref;
        ref.firstGid = entry.PositiveInt("firstgid");
        if (auto source = entry.Find("source")) {
            ref.source = TiledPath::Resolve(folder_, source->String());
            // Checked before ParseFile, so a path leading out of the root is refused without being
            // read.
            if (!TiledPath::IsInside(root_, ref.source)) {
                source->Fail("tileset '" + source->String() + "' lies outside the content folder '" + root_ +
                             "'");
            }
            // Tested before parsing, so that the designer reads this message and not a complaint
            // about invalid JSON.
            if (std::filesystem::path(ref.source).extension() == ".tsx") {
                source->Fail("XML tilesets are not supported; save the tileset as JSON (.tsj)");
            }
            nlohmann::json doc = ParseFile(ref.source, &*source);
            ref.tileSet =
                TiledTileSetReader::Read(JsonField(doc, ref.source), TiledPath::FolderOf(ref.source), root_);
        } else {
            ref.tileSet = TiledTileSetReader::Read(entry, folder_, root_);
        }
        for (const auto& other : map_.tileSets) {
            // With equal first gids, FindTile could reach only one of the two sets.
            if (other.firstGid == ref.firstGid)
                entry.Get("firstgid").Fail("two tilesets share this firstgid");
        }
        map_.tileSets.push_back(std::move(ref));
    }
    // FindTile searches from the back and needs ascending first gids, whatever order the file
    // lists them in.
    std::sort(map_.tileSets.begin(), map_.tileSets.end(),
              [](const TiledTileSetRef& a, const TiledTileSetRef& b) { return a.firstGid < b.firstGid; });
}

// The owner of a gid is the set with the highest first gid not above it. With sets starting at 1
// and 101, gid 105 is local id 4 of the second and gid 50 is local id 49 of the first. A set that
// lacks the id gives null; lower sets are not tried.
std::shared_ptr<const Tile> TiledMapReader::FindTile(std::uint32_t gid) const {
    for (auto it = map_.tileSets.rbegin(); it != map_.tileSets.rend(); ++it) {
        if (gid >= static_cast<std::uint32_t>(it->firstGid)) {
            std::uint32_t local = gid - static_cast<std::uint32_t>(it->firstGid);
            // Local ids are ints, so a larger value would turn negative in the cast below.
            if (local > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) return nullptr;
            return it->tileSet->GetTile(static_cast<int>(local));
        }
    }
    return nullptr;
}

void TiledMapReader::ReadLayers(const JsonField& list) {
    // Groups are walked with a stack of the lists still open rather than by recursion, so that no
    // file can exhaust the call stack, and the depth is bounded before any deeper list is opened.
    struct OpenList {
        JsonField list;
        std::size_t next;
        std::size_t size;
    };
    std::vector<OpenList> open;
    open.push_back({list, 0, list.ArraySize()});
    while (!open.empty()) {
        // This list is done; its parent resumes just after the group, which keeps the flattened
        // layers in file order.
        if (open.back().next == open.back().size) {
            open.pop_back();
            continue;
        }
        // `next` moves on before a group is pushed, since the push may reallocate `open` and the
        // parent must not return to the same group.
        JsonField layer = open.back().list.At(open.back().next++);
        JsonField typeField = layer.Get("type");
        std::string type = typeField.String();
        if (type == "group") {
            JsonField inner = layer.Get("layers");
            // The outermost list counts as one, so open.size() equals the depth of this group: 64
            // passes, 65 fails.
            if (open.size() > kMaxGroupDepth)
                inner.Fail("groups nested more than " + std::to_string(kMaxGroupDepth) + " deep");
            // Counted first, because `inner` is moved from in the next line.
            std::size_t n = inner.ArraySize();
            open.push_back({std::move(inner), 0, n});
        } else if (type == "tilelayer") {
            ReadTileLayer(layer, layer.Get("name").String());
        } else if (type == "objectgroup") {
            ReadObjectLayer(layer, layer.Get("name").String());
        } else if (type != "imagelayer") {
            typeField.Fail("unknown layer type '" + type + "'");
        }
    }
}

// Gives exactly `count` gids in row order, flip flags still set, or fails; ReadTileLayer derives
// column and row from the position alone, so a short list would shift tiles.
std::vector<std::uint32_t> TiledMapReader::ReadGids(const JsonField& layer, std::size_t count) {
    JsonField data = layer.Get("data");
    std::string encoding = layer.StringOr("encoding", "csv");
    std::vector<std::uint32_t> gids;
    if (encoding == "csv") {
        if (data.ArraySize() != count) {
            data.Fail("has " + std::to_string(data.ArraySize()) + " tiles, expected " +
                      std::to_string(count));
        }
        gids.reserve(count);
        for (std::size_t i = 0; i < count; ++i) gids.push_back(data.At(i).UInt32());
        return gids;
    }
    if (encoding != "base64") layer.Get("encoding").Fail("unknown encoding '" + encoding + "'");
    std::string compression = layer.StringOr("compression", "");
    if (!compression.empty()) layer.Get("compression").Fail("compressed layer data is not supported");
    std::optional<std::vector<std::uint8_t>> bytes = Base64::Decode(data.String());
    if (!bytes) data.Fail("bad base64");
    // Each gid takes four bytes.
    if (bytes->size() != count * 4) {
        data.Fail("has " + std::to_string(bytes->size()) + " bytes, expected " + std::to_string(count * 4));
    }
    gids.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* b = bytes->data() + i * 4;
        // Lowest byte first, on any machine: bytes 1, 1, 0, 0 give 1 + 256 = 257. The casts come
        // before the shifts because a byte promotes to int, where shifting by 24 could reach the
        // sign bit.
        gids.push_back(static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                       static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
    }
    return gids;
}

void TiledMapReader::ReadTileLayer(const JsonField& layer, std::string name) {
    if (!tileLayerNames_.insert(name).second)
        layer.Get("name").Fail("duplicate tile layer name '" + name + "'");
    int w = layer.PositiveInt("width"), h = layer.PositiveInt("height");
    int x0 = layer.IntOr("x", 0), y0 = layer.IntOr("y", 0);
    // A layer has its own size, which the check on the map does not cover.
    if (static_cast<long long>(w) * h > kMaxCells)
        layer.Get("width").Fail("layer too large (width x height over 1048576)");
    // With the offset inside the map and the width limited above, x0 + w cannot overflow.
    if (x0 < 0 || x0 > map_.width) layer.Get("x").Fail("layer offset out of range");
    if (y0 < 0 || y0 > map_.height) layer.Get("y").Fail("layer offset out of range");
    std::vector<std::uint32_t> gids =
        ReadGids(layer, static_cast<std::size_t>(w) * static_cast<std::size_t>(h));

    TiledTileLayer out{name, layer.BoolOr("visible", true), TiledProperties::Read(layer),
                       TileMap(name, map_.grid)};
    // In a map 10 rows high, a layer with y0 = 2 and h = 3 has top = 8 and covers cell rows 5 to
    // 7; its first row in the file lands on 7, its last on 5.
    int top = map_.height - y0;  // one past the highest cell row of the layer
    // Set before any tile, so that the bounds span the whole layer even where its edges are empty.
    out.tiles.SetCellBounds({{x0, top - h}, {x0 + w, top}});
    for (std::size_t i = 0; i < gids.size(); ++i) {
        // The flags share the number with the gid and would push it out of the range of its
        // tileset.
        std::uint32_t gid = gids[i] & ~TiledObjectReader::kFlagBits;
        if (gid == 0) continue;
        // Rows are stored one after another: with w = 5, index 7 is column 2, row 1.
        int col = static_cast<int>(i % static_cast<std::size_t>(w)),
            row = static_cast<int>(i / static_cast<std::size_t>(w));
        std::shared_ptr<const Tile> tile = FindTile(gid);
        if (!tile) {
            // Reports the column and row as stored in the layer, counted from its top, not the
            // flipped cell.
            layer.Get("data").Fail("gid " + std::to_string(gid) + " out of range at column " +
                                   std::to_string(col) + ", row " + std::to_string(row));
        }
        out.tiles.SetTile({x0 + col, top - 1 - row}, std::move(tile));
    }
    map_.tileLayers.push_back(std::move(out));
}

// Names are checked against object layers only, so a tile layer may bear the same name.
void TiledMapReader::ReadObjectLayer(const JsonField& layer, std::string name) {
    if (!objectLayerNames_.insert(name).second) {
        layer.Get("name").Fail("duplicate object layer name '" + name + "'");
    }
    // Hands the object reader the sizes for its conversion and a test for whether a gid has a
    // tile, so it needs no access to the tilesets.
    TiledMapFrame frame{static_cast<double>(map_.tileWidth), static_cast<double>(map_.tileHeight),
                        static_cast<double>(map_.height),
                        [this](std::uint32_t gid) { return FindTile(gid) != nullptr; }};
    TiledObjectLayer out{name, layer.BoolOr("visible", true), TiledProperties::Read(layer), {}};
    out.markers = TiledObjectReader::Read(layer, name, frame);
    map_.objectLayers.push_back(std::move(out));
}

}  // namespace ks
