/*
 * Maps sprite names to rectangles of sheet images. AddTileSet fills the map from a tile set, and
 * Resolve rewrites a quad from a sprite name to the sheet and rectangle behind it.
 */
#include "platform/render/SpriteAtlas.h"

#include <filesystem>

#include "platform/tilemap/TileSet.h"

namespace ks {

const SpriteAtlas::Region* SpriteAtlas::Find(const std::string& name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : &it->second;
}

int SpriteAtlas::AddTileSet(const TileSet& set) {
    int added = 0;
    size_t seen = 0;
    // Ids may be sparse; stop once every tile of the set was met.
    for (int id = 0; seen < set.Size() && id < (1 << 24); ++id) {
        const auto tile = set.GetTile(id);
        if (!tile) continue;
        ++seen;
        const TileImage* img = set.GetImage(id);
        if (!img || img->path.empty() || img->width <= 0 || img->height <= 0) continue;
        if (tile->GetSprite().empty()) continue;
        std::error_code ec;
        const auto abs = std::filesystem::absolute(img->path, ec);
        // The error code keeps a failed path lookup from throwing; the path is then stored as
        // given. A repeated sprite name replaces the earlier region but still counts as added.
        Add(tile->GetSprite(), {ec ? img->path : abs.string(), {img->x, img->y, img->width, img->height}});
        ++added;
    }
    return added;
}

void SpriteAtlas::Resolve(QuadCommand& q) const {
    const Region* r = Find(q.sprite);
    if (!r) return;
    q.sprite = r->image;
    // For a region at (64, 32), a source at (8, 0) becomes (72, 32) with its size unchanged.
    q.source = q.source
                   ? PixelRect{r->rect.x + q.source->x, r->rect.y + q.source->y, q.source->w, q.source->h}
                   : r->rect;
}

}  // namespace ks
