/*
 * Carries a DrawList onto an SDL renderer and finds the font files its text needs. Render sets the
 * logical size, paints the background, then hands each command in list order to the Impl drawing
 * method for its type, so later commands land on top of earlier ones. The text cache is told of
 * the frame's end last, once no command needs its lines any more.
 */
#include "platform/sdl/SdlRenderer.h"

#include <filesystem>
#include <type_traits>
#include <variant>

#include "platform/sdl/SdlRendererImpl.h"

namespace ks {
namespace {

const char* const kRegularCandidates[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
};
const char* const kBoldCandidates[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
    "/usr/local/share/fonts/DejaVuSans-Bold.ttf",
};

// A preferred path that is not a regular file falls through to the candidates. The error_code
// overload makes an unreadable path count as absent instead of throwing.
template <size_t N>
std::string FirstExisting(const std::string& preferred, const char* const (&candidates)[N]) {
    std::error_code ec;
    if (!preferred.empty() && std::filesystem::is_regular_file(preferred, ec)) return preferred;
    for (const char* c : candidates)
        if (std::filesystem::is_regular_file(c, ec)) return c;
    return {};
}

}  // namespace

SdlRenderer::Impl::Impl(SDL_Renderer* r, const FontSettings& fonts)
    : renderer(r), textures(r), text(r, fonts.regular, fonts.bold) {}

// The SDL renderer must still be alive here, since this body and then the two caches destroy
// textures made with it. SdlLibraries is declared first and so is destroyed last, after the text
// cache has closed its fonts.
SdlRenderer::Impl::~Impl() {
    if (darkness) SDL_DestroyTexture(darkness);
}

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlRenderer::~SdlRenderer() = default;

FontSettings SdlRenderer::FindFonts(const FontSettings& preferred) {
    FontSettings f{FirstExisting(preferred.regular, kRegularCandidates),
                   FirstExisting(preferred.bold, kBoldCandidates)};
    // A regular face alone still gives readable bold text.
    if (f.bold.empty()) f.bold = f.regular;
    return f;
}

void SdlRenderer::Render(const DrawList& list) {
    Impl& m = *impl_;
    m.view = list.view();
    const int lw = static_cast<int>(m.view.viewport.x), lh = static_cast<int>(m.view.viewport.y);
    // Needed on every frame, because SdlWindow::ReadFrame switches the logical size off.
    SDL_RenderSetLogicalSize(m.renderer, lw, lh);
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
    // SDL_RenderClear ignores the viewport, so the letterbox bars turn black too; the fill below
    // covers the logical area only.
    SDL_RenderClear(m.renderer);
    const Color c = list.clearColor;
    // Components are taken as 0 to 1 and truncated: 0.5 * 255 = 127.5 becomes 127.
    SDL_SetRenderDrawColor(m.renderer, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                           static_cast<Uint8>(c.b * 255), 255);
    const SDL_Rect area{0, 0, lw, lh};
    SDL_RenderFillRect(m.renderer, &area);
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& cmd : list.commands()) {
        std::visit(
            [&](const auto& item) {
                using T = std::decay_t<decltype(item)>;
                // A command type without a branch here compiles but draws nothing.
                if constexpr (std::is_same_v<T, QuadCommand>) m.DrawQuad(item, cmd.space);
                if constexpr (std::is_same_v<T, PolygonCommand>) m.DrawPolygon(item, cmd.space);
                if constexpr (std::is_same_v<T, LineCommand>) m.DrawLine(item, cmd.space);
                if constexpr (std::is_same_v<T, TextCommand>) m.DrawText(item, cmd.space);
                if constexpr (std::is_same_v<T, DarknessCommand>) m.DrawDarkness(item, cmd.space);
            },
            cmd.item);
    }
    m.text.EndFrame();
}

}  // namespace ks
