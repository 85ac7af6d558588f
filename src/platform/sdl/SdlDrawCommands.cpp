// The drawing of each kind of draw-list command by the SDL backend.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/render/Tessellator.h"
#include "platform/sdl/SdlRendererImpl.h"

namespace ks {
namespace {

// Darkness is computed at a quarter of the logical resolution and stretched smoothly.
constexpr int kDarknessDivisor = 4;

// Clamps before scaling, so a channel outside 0 to 1 saturates instead of wrapping in eight bits:
// 0.5 becomes 127.5 and rounds to 128, while 1.7 becomes 255.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

}  // namespace

// World points go through the view; points in any other space are taken as logical screen pixels
// already.
SDL_FPoint SdlRenderer::Impl::ToScreen(Vec2 p, DrawSpace space) const {
    const Vec2 s = space == DrawSpace::World ? view.WorldToScreen(p) : p;
    return {s.x, s.y};
}

float SdlRenderer::Impl::ToPixels(float length, DrawSpace space) const {
    return space == DrawSpace::World ? length * view.PixelsPerUnit() : length;
}

// The points must already be in screen pixels. The member vertex buffer is refilled on each call,
// so its memory is reused between commands.
void SdlRenderer::Impl::Triangles(const std::vector<Vec2>& points, const std::vector<int>& indices,
                                  Color color) {
    // Without this check an empty vector could hand SDL a null index pointer, which it reads as
    // "no indices" and draws the points in order, three at a time.
    if (indices.empty()) return;
    const SDL_Color c = ToSdl(color);
    vertices.clear();
    for (Vec2 p : points) vertices.push_back(SDL_Vertex{{p.x, p.y}, c, {0, 0}});
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

namespace {

// A quad whose corners form a rectangle (turned or not), as SDL's copy call takes it.
struct ScreenRect {
    SDL_FRect dst;
    double angle;   // degrees clockwise on screen
    bool mirrored;  // the corners run the other way round: the image shows upside down
};

// Expects the corners as bottom-left, bottom-right, top-right, top-left. Returns false, leaving
// `out` untouched, for a degenerate or skewed quad, which DrawImage then draws as triangles.
bool AsScreenRect(const SDL_FPoint (&c)[4], ScreenRect& out) {
    const float ax = c[1].x - c[0].x, ay = c[1].y - c[0].y;  // bottom edge
    const float bx = c[3].x - c[0].x, by = c[3].y - c[0].y;  // left edge
    const float w = std::hypot(ax, ay), h = std::hypot(bx, by);
    if (w < 1e-3f || h < 1e-3f) return false;
    // The tolerance grows with the quad: 100 by 50 pixels allows 0.15 pixel. The dot product below
    // is in square pixels, so its limit is multiplied by the size once more, giving 22.5.
    const float tol = 1e-3f * (w + h);
    if (std::fabs(ax * bx + ay * by) > tol * (w + h)) return false;
    // Right angles at the first corner are not enough: the third corner must also equal the first
    // plus both edges, or the shape is no parallelogram.
    if (std::fabs(c[0].x + ax + bx - c[2].x) > tol || std::fabs(c[0].y + ay + by - c[2].y) > tol)
        return false;
    // SDL turns the image about the middle of `dst`, so the unturned rectangle is laid around the
    // quad's own centre.
    const float cx = (c[0].x + c[2].x) * 0.5f, cy = (c[0].y + c[2].y) * 0.5f;
    out.dst = {cx - w * 0.5f, cy - h * 0.5f, w, h};
    // With y pointing down, a positive atan2 is a clockwise turn, as SDL expects: a bottom edge
    // running straight down the screen gives 90 degrees.
    out.angle = std::atan2(ay, ax) * 180.0 / 3.14159265358979323846;
    if (std::fabs(ay) <= tol && std::fabs(bx) <= tol) {
        // Upright: put both edges on whole pixels, so neighbouring tiles share an edge instead of
        // leaving a one-pixel seam where position and size would round apart.
        const float x0 = std::round(out.dst.x), y0 = std::round(out.dst.y);
        // With x 10.4 and width 20.3 the edges round to 10 and 31, so the width becomes 21 and a
        // neighbour starting at 30.7 also starts at 31.
        out.dst = {x0, y0, std::round(out.dst.x + w) - x0, std::round(out.dst.y + h) - y0};
    }
    // On screen (y down) an upright image has its left edge going up from the bottom-left corner.
    out.mirrored = ax * by - ay * bx > 0.0f;
    return true;
}

}  // namespace

void SdlRenderer::Impl::DrawQuad(const QuadCommand& q, DrawSpace space) {
    // An empty name means a plain rectangle, so it never reaches the cache and is not treated as a
    // missing sprite.
    SdlTextureCache::Entry* e = q.sprite.empty() ? nullptr : textures.Get(q.sprite);
    SDL_FPoint c[4];
    for (int i = 0; i < 4; ++i) c[i] = ToScreen(q.corners[i], space);
    if (!e) {
        // A plain rectangle, or loud magenta where a sprite failed to load (keeping the tint's alpha).
        static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
        const SDL_Color col = ToSdl(q.sprite.empty() ? q.tint : Color(1, 0, 1, q.tint.a));
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{c[i], col, {0, 0}};
        SDL_RenderGeometry(renderer, nullptr, v, 4, kQuad, 6);
        return;
    }
    DrawImage(*e, e->texture, q, c, q.tint);
    // The fill is a second pass over the image just drawn, using its white silhouette. Its alpha
    // is scaled by the tint's, so a fading sprite fades its fill too: 0.5 of 0.5 gives 0.25.
    if (q.fill.a > 0.0f)
        if (SDL_Texture* white = textures.Silhouette(q.sprite))
            DrawImage(*e, white, q, c, q.fill.WithAlpha(q.fill.a * q.tint.a));
}

void SdlRenderer::Impl::DrawImage(const SdlTextureCache::Entry& e, SDL_Texture* tex, const QuadCommand& q,
                                  const SDL_FPoint (&c)[4], Color color) {
    const SDL_Rect src = q.source ? SDL_Rect{q.source->x, q.source->y, q.source->w, q.source->h}
                                  : SDL_Rect{0, 0, e.width, e.height};
    const SDL_Color col = ToSdl(color);
    ScreenRect rect;
    // Rectangles go through the copy call, which samples texels exactly on every backend (the software
    // triangle filler is off by up to a texel, which shows on small images).
    if (AsScreenRect(c, rect)) {
        // A requested vertical flip and mirrored corners cancel out, so the image is flipped only
        // when exactly one of them holds.
        int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | ((q.flipY != rect.mirrored) ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(tex, col.a);
        SDL_RenderCopyExF(renderer, tex, &src, &rect.dst, rect.angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        // Colour and alpha modulation stay on the texture, which the cache shares between draws,
        // so they go back to neutral here.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        return;
    }
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    float u0 = static_cast<float>(src.x) / e.width, v0 = static_cast<float>(src.y) / e.height;
    float u1 = static_cast<float>(src.x + src.w) / e.width, v1 = static_cast<float>(src.y + src.h) / e.height;
    if (q.flipX) std::swap(u0, u1);
    if (q.flipY) std::swap(v0, v1);
    // The corners start at the bottom left while v grows downwards in the image, so the first two
    // corners take v1. Mirrored corners need no extra flip here because each carries its own
    // texture coordinate.
    const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{c[i], col, uv[i]};
    SDL_RenderGeometry(renderer, tex, v, 4, kQuad, 6);
}

void SdlRenderer::Impl::DrawPolygon(const PolygonCommand& p, DrawSpace space) {
    std::vector<Vec2> pts;
    pts.reserve(p.points.size());
    for (Vec2 w : p.points) {
        const SDL_FPoint s = ToScreen(w, space);
        pts.push_back({s.x, s.y});
    }
    if (p.filled) {
        Triangles(pts, Tessellator::Triangulate(pts), p.color);
        return;
    }
    std::vector<Vec2> verts;
    std::vector<int> idx;
    // The points are already in pixels, so the width is converted to match; `true` joins the last
    // point back to the first.
    Tessellator::AppendLineStrip(pts, ToPixels(p.outlineWidth, space), true, verts, idx);
    Triangles(verts, idx, p.color);
}

void SdlRenderer::Impl::DrawLine(const LineCommand& l, DrawSpace space) {
    std::vector<Vec2> pts;
    pts.reserve(l.points.size());
    for (Vec2 w : l.points) {
        const SDL_FPoint s = ToScreen(w, space);
        pts.push_back({s.x, s.y});
    }
    std::vector<Vec2> verts;
    std::vector<int> idx;
    // Thin lines are kept at least one pixel wide: 0.02 units at 20 pixels per unit would be 0.4,
    // and is drawn as 1.
    Tessellator::AppendLineStrip(pts, std::max(ToPixels(l.width, space), 1.0f), l.closed, verts, idx);
    Triangles(verts, idx, l.color);
}

void SdlRenderer::Impl::DrawText(const TextCommand& t, DrawSpace space) {
    const float px = ToPixels(t.size, space);
    // Written as a negated comparison so that a NaN size is rejected as well.
    if (!(px >= 1.0f) || px > 4096.0f) return;
    const int height = static_cast<int>(std::lround(px));
    std::vector<std::string> lines;
    std::istringstream in(t.text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const int skip = text.LineSkip(height, t.bold);
    const SDL_FPoint anchor = ToScreen(t.position, space);
    // Centres the whole block on the anchor: three lines with a skip of 20 around y 100 start at
    // 70.
    float y = anchor.y - skip * static_cast<float>(lines.size()) * 0.5f;
    const SDL_Color c = ToSdl(t.color);
    for (const std::string& line : lines) {
        if (const SdlTextCache::Line* l = text.GetLine(line, height, t.bold)) {
            float x = anchor.x;
            if (t.align == TextAlign::Center) x -= l->width * 0.5f;
            if (t.align == TextAlign::Right) x -= static_cast<float>(l->width);
            SDL_SetTextureColorMod(l->texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(l->texture, c.a);
            const SDL_FRect dst{x, y + (skip - l->height) * 0.5f, static_cast<float>(l->width),
                                static_cast<float>(l->height)};
            SDL_RenderCopyF(renderer, l->texture, nullptr, &dst);
        }
        // Advances even when GetLine returned null, so a blank line still takes up its height.
        y += static_cast<float>(skip);
    }
}

void SdlRenderer::Impl::DrawDarkness(const DarknessCommand& d, DrawSpace space) {
    // A 1080 by 1920 viewport gives a 270 by 480 mask; the floor of 1 keeps a tiny viewport from
    // asking for an empty texture.
    const int w = std::max(1, static_cast<int>(view.viewport.x) / kDarknessDivisor);
    const int h = std::max(1, static_cast<int>(view.viewport.y) / kDarknessDivisor);
    if (!darkness || darknessW != w || darknessH != h) {
        if (darkness) SDL_DestroyTexture(darkness);
        darkness = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        darknessW = w;
        darknessH = h;
        // The pointer stays null after a failed creation, so the next darkness command tries
        // again.
        if (!darkness) return;
        SDL_SetTextureBlendMode(darkness, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(darkness, SDL_ScaleModeLinear);
    }
    mask.Build(d, space, view, w, h);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(darkness, nullptr, &pixels, &pitch) != 0) return;
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by the pitch SDL reports, which may be larger than four bytes times the
        // width.
        auto* row = static_cast<Uint8*>(pixels) + static_cast<ptrdiff_t>(y) * pitch;
        for (int x = 0; x < w; ++x) {
            Uint8* p = row + x * 4;
            const SDL_Color c = ToSdl(mask.ColorAt(x, y));
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            // Opacity comes from the mask's own value; the alpha of ColorAt is not used.
            p[3] = mask.At(x, y);
        }
    }
    SDL_UnlockTexture(darkness);
    const SDL_FRect dst{0, 0, view.viewport.x, view.viewport.y};
    SDL_RenderCopyF(renderer, darkness, nullptr, &dst);
}

}  // namespace ks
