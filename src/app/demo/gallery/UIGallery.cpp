/*
 * Installs a callback that builds the gallery through a temporary builder, dropped once Build
 * returns.
 */
#include "app/demo/gallery/UIGallery.h"

#include "app/demo/gallery/GalleryBuilder.h"
#include "platform/core/Engine.h"

namespace ks {

void RegisterUIGalleryScene(Engine& engine) {
    engine.RegisterScene("UIGallery", [](Engine& e) { GalleryBuilder(e).Build(); });
}

}  // namespace ks
