/*
 * Registers the "UIGallery" scene, whose callback builds its content with a temporary
 * GalleryBuilder.
 */
#include "platform/ui/gallery/UIGallery.h"

#include "platform/core/Engine.h"
#include "platform/ui/gallery/GalleryBuilder.h"

namespace ks {

void RegisterUIGalleryScene(Engine& engine) {
    engine.RegisterScene("UIGallery", [](Engine& e) { GalleryBuilder(e).Build(); });
}

}  // namespace ks
