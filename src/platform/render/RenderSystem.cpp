/*
 * Rebuilds one reused draw list per call: the view is set, renderers add their commands, command
 * sources add theirs, and sorting comes last so that it covers both. The returned reference shows
 * new contents after the next build. Registering a tile set fills the atlas first, then records
 * the size of each tile's sheet rectangle.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/tilemap/TileSet.h"

namespace ks {

void RenderSystem::Animate(float dt, float unscaledDt) {
    for (ParticleSystem* ps : engine_.scene().FindObjectsOfType<ParticleSystem>()) {
        if (ps->isActiveAndEnabled()) ps->Simulate(ps->useUnscaledTime ? unscaledDt : dt);
    }
}

const DrawList& RenderSystem::BuildDrawList(Vec2 viewportPixels) {
    list_.Clear();
    ViewTransform view;
    view.viewport = viewportPixels;
    if (const Camera* cam = Camera::Main(engine_.scene())) {
        view = cam->GetView(viewportPixels);
        list_.clearColor = cam->backgroundColor;
    } else {
        view.halfHeight = Camera{}.orthographicSize;
        list_.clearColor = Color::Black();
    }
    list_.SetView(view);
    const RenderContext ctx{list_, list_.view(), view.VisibleRect(), sizes_, atlas_, sortAxis};
    for (Renderer* r : engine_.scene().FindObjectsOfType<Renderer>()) {
        if (r->isActiveAndEnabled()) r->CollectCommands(ctx);
    }
    // Runs over a copy, since a source that adds or removes sources would otherwise invalidate
    // this loop's iterators.
    const std::vector<Source> sources = sources_;
    for (const Source& s : sources) s.fn(list_);
    list_.Sort();
    return list_;
}

void RenderSystem::RegisterTileSet(const TileSet& set) {
    atlas_.AddTileSet(set);
    // Counts tiles met because ids may have gaps: a set holding only ids 0 and 5 ends the scan
    // after 5.
    for (int id = 0, seen = 0; static_cast<size_t>(seen) < set.Size() && id < (1 << 24); ++id) {
        const auto tile = set.GetTile(id);
        if (!tile) continue;
        ++seen;
        // Tiles that AddTileSet skipped have no region unless one was added before under that
        // name; without one, no size is set here.
        if (const SpriteAtlas::Region* r = atlas_.Find(tile->GetSprite()))
            sizes_.Set(tile->GetSprite(), {r->rect.w, r->rect.h});
    }
}

int RenderSystem::AddCommandSource(CommandSource source) {
    const int id = nextSourceId_++;
    sources_.push_back({id, std::move(source)});
    return id;
}

void RenderSystem::RemoveCommandSource(int id) {
    std::erase_if(sources_, [id](const Source& s) { return s.id == id; });
}

}  // namespace ks
