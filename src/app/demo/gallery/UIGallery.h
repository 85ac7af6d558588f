#pragma once

namespace ks {

class Engine;

// Registers the scene "UIGallery": every interface widget on one screen (buttons, bars, fills, rich
// text, layouts, a scrolling list, paged scroll, a tween and a skeleton of each character kind), for
// looking at the toolkit in a window or a headless screenshot.
void RegisterUIGalleryScene(Engine& engine);

}  // namespace ks
