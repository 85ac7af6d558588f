#include "app/demo/gallery/UIGallery.h"

#include "platform/core/Engine.h"
#include "app/demo/gallery/GalleryBuilder.h"

namespace ks {

void RegisterUIGalleryScene(Engine& engine) {
    engine.RegisterScene("UIGallery", [](Engine& e) { GalleryBuilder(e).Build(); });
}

}  // namespace ks
