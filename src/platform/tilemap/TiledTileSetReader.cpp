/*
 * Builds a tile set in two passes over one layout. The layout is read and bounded first, since the
 * later pixel arithmetic relies on its limits. The first pass makes a tile for each described
 * entry, of the kind its class selects, and records its id; the second, for sheets only, fills the
 * remaining cells with plain tiles. Image paths are resolved and checked before they are stored,
 * and the first bad field ends the read.
 */
#include "platform/tilemap/TiledTileSetReader.h"

#include <algorithm>
#include <limits>
#include <set>

#include "platform/tilemap/ItemTile.h"
#include "platform/tilemap/RuleTile.h"
#include "platform/tilemap/TiledPath.h"
#include "platform/tilemap/TiledProperties.h"

namespace ks {
namespace {

constexpr int kMaxTiles = 1 << 16;

// The empty or filled image string is what tells the two kinds of tileset apart from here on. For
// a collection columns stays 0, so SheetRegion, which divides by it, must be called for sheets
// only.
struct Layout {
    int tileWidth = 0, tileHeight = 0, tileCount = 0, columns = 0, margin = 0, spacing = 0;
    std::string image;  // resolved path of the sheet; empty for an image collection
};

// Carries what ReadTileSpec gathered from one entry to MakeTile, which moves the properties and
// class out of it.
struct TileSpec {
    std::string defaultSprite;
    std::string tileClass;
    PropertyMap properties;
    TileImage image;
};

// An image path of the tileset, resolved and kept inside the content folder: the sprite atlas opens
// it later, and a file must not make the game read whatever lies elsewhere on the disk.
std::string ImagePath(const JsonField& field, const std::string& folder, const std::string& contentRoot) {
    std::string path = TiledPath::Resolve(folder, field.String());
    if (!TiledPath::IsInside(contentRoot, path))
        field.Fail("image '" + field.String() + "' lies outside the content folder '" + contentRoot + "'");
    return path;
}

// A missing key counts as 0, so a key that must be present needs its own Get.
int NonNegativeInt(const JsonField& root, std::string_view key) {
    auto f = root.Find(key);
    if (!f) return 0;
    int v = f->Int();
    if (v < 0) f->Fail("must not be negative");
    return v;
}

Layout ReadLayout(const JsonField& root, const std::string& folder, const std::string& contentRoot) {
    Layout l;
    l.tileWidth = root.PositiveInt("tilewidth");
    l.tileHeight = root.PositiveInt("tileheight");
    l.tileCount = NonNegativeInt(root, "tilecount");
    root.Get("tilecount");  // required even for collections, as the editor always writes it
    l.margin = NonNegativeInt(root, "margin");
    l.spacing = NonNegativeInt(root, "spacing");
    // Every cell of a sheet becomes a tile: a count beyond any sheet is a damaged file.
    if (l.tileCount > kMaxTiles) root.Get("tilecount").Fail("more than 65536 tiles");
    if (auto image = root.Find("image")) {
        l.image = ImagePath(*image, folder, contentRoot);
        l.columns = root.PositiveInt("columns");
        // The pixel rectangle of the last cell must be countable in ints.
        long long cols = std::min(l.columns, std::max(l.tileCount, 1)),
                  rows = (static_cast<long long>(l.tileCount) + l.columns - 1) / l.columns;
        // Done in 64 bits so that the check itself cannot overflow. Ten tiles in 4 columns take
        // (10 + 3) / 4 = 3 rows; with 16-pixel tiles, margin 1 and spacing 2, right is 1 + 4 * 18
        // = 73. This includes the spacing after the last cell, so it is never less than the true
        // edge, and SheetRegion can use plain ints.
        long long right = l.margin + cols * (static_cast<long long>(l.tileWidth) + l.spacing);
        long long bottom = l.margin + rows * (static_cast<long long>(l.tileHeight) + l.spacing);
        if (right > std::numeric_limits<int>::max() || bottom > std::numeric_limits<int>::max())
            root.Get("columns").Fail("the sheet is too large (its pixel size overflows)");
    }
    return l;
}

// Cells are numbered row by row from the upper left. With 4 columns, 16-pixel tiles, margin 1 and
// spacing 2, id 5 is column 1, row 1 and starts at pixel (19, 19).
TileImage SheetRegion(const Layout& l, int id) {
    int col = id % l.columns, row = id / l.columns;
    return {l.image, l.margin + col * (l.tileWidth + l.spacing), l.margin + row * (l.tileHeight + l.spacing),
            l.tileWidth, l.tileHeight};
}

TileSpec ReadTileSpec(const JsonField& entry, const Layout& l, const std::string& folder,
                      const std::string& contentRoot, int id) {
    TileSpec entryTile;
    // The editor wrote the tile's class as "class" for a while and as "type" before and after.
    entryTile.tileClass = entry.StringOr("type", entry.StringOr("class", ""));
    entryTile.properties = TiledProperties::Read(entry);
    // In a collection each entry names its own image and takes its default sprite name from it; on
    // a sheet the id alone fixes both region and name.
    if (l.image.empty()) {
        std::string path = ImagePath(entry.Get("image"), folder, contentRoot);
        entryTile.image = {path, entry.IntOr("x", 0), entry.IntOr("y", 0),
                           entry.IntOr("imagewidth", l.tileWidth), entry.IntOr("imageheight", l.tileHeight)};
        entryTile.defaultSprite = TiledPath::Stem(path);
    } else {
        entryTile.image = SheetRegion(l, id);
        entryTile.defaultSprite = TiledPath::Stem(l.image) + "_" + std::to_string(id);
    }
    return entryTile;
}

std::shared_ptr<const Tile> MakeTile(const JsonField& entry, TileSpec entryTile) {
    std::string sprite = entryTile.properties.GetString("sprite", entryTile.defaultSprite);
    if (entryTile.tileClass == "RuleTile") {
        // Points into entryTile.properties, so the value has to be copied out before the
        // properties are moved into the tile.
        const PropertyValue* odd = entryTile.properties.Find("oddSprite");
        if (!odd || (odd->type != PropertyType::String && odd->type != PropertyType::File)) {
            entry.Fail("RuleTile needs a string property 'oddSprite'");
        }
        std::string oddSprite = std::get<std::string>(odd->value);
        // A file property holds a path, and sprites go by file stem: "tiles/grass_b.png" becomes
        // "grass_b". A string property is taken as the sprite name itself.
        if (odd->type == PropertyType::File) oddSprite = TiledPath::Stem(oddSprite);
        return std::make_shared<RuleTile>(std::move(sprite), std::move(oddSprite),
                                          std::move(entryTile.properties));
    }
    if (entryTile.tileClass == "ItemTile") {
        const PropertyValue* kind = entryTile.properties.Find("kind");
        // The type is checked before std::get, which would otherwise throw its own exception
        // without naming the entry.
        if (!kind || kind->type != PropertyType::Int) entry.Fail("ItemTile needs an int property 'kind'");
        int kindId = std::get<int>(kind->value);
        return std::make_shared<ItemTile>(std::move(sprite), kindId, std::move(entryTile.properties));
    }
    return std::make_shared<Tile>(std::move(sprite), std::move(entryTile.properties),
                                  std::move(entryTile.tileClass));
}

}  // namespace

std::shared_ptr<TileSet> TiledTileSetReader::Read(const JsonField& root, const std::string& folder,
                                                  const std::string& contentRoot) {
    // A missing type is accepted; only a type that says something else is refused.
    if (auto type = root.Find("type"); type && type->String() != "tileset")
        type->Fail("expected \"tileset\"");
    Layout layout = ReadLayout(root, folder, contentRoot);
    auto set = std::make_shared<TileSet>(root.StringOr("name", ""), layout.tileWidth, layout.tileHeight);

    // Ids that had an entry. It catches duplicates in the first pass and tells the second which
    // cells to leave alone.
    std::set<int> described;
    if (auto tiles = root.Find("tiles")) {
        for (std::size_t i = 0, n = tiles->ArraySize(); i < n; ++i) {
            JsonField entry = tiles->At(i);
            JsonField idField = entry.Get("id");
            int id = idField.Int();
            // The upper limit holds for sheets only, where an id must be a real cell. Ids of a
            // collection may have gaps and so run past the tile count.
            if (id < 0 || (!layout.image.empty() && id >= layout.tileCount))
                idField.Fail("tile id out of range");
            if (!described.insert(id).second) idField.Fail("duplicate tile id " + std::to_string(id));
            TileSpec entryTile = ReadTileSpec(entry, layout, folder, contentRoot, id);
            // Copied out before the next statement moves entryTile away.
            TileImage image = entryTile.image;
            set->SetTile(id, MakeTile(entry, std::move(entryTile)), std::move(image));
        }
    }
    // On a sheet every cell is a tile, described or not.
    for (int id = 0; !layout.image.empty() && id < layout.tileCount; ++id) {
        // Without this skip a plain tile would be set again over the described one, losing its
        // class and properties.
        if (described.count(id)) continue;
        TileImage image = SheetRegion(layout, id);
        // The same pattern as in ReadTileSpec, so cell 3 of "ground.png" is "ground_3" whether or
        // not it has an entry.
        auto tile = std::make_shared<Tile>(TiledPath::Stem(layout.image) + "_" + std::to_string(id));
        set->SetTile(id, std::move(tile), std::move(image));
    }
    return set;
}

}  // namespace ks
