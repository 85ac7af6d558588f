#include "app/GameInstall.h"

#include "app/App.h"
#include "app/PlaceholderScene.h"
#include "app/PlatformInstall.h"
#include "app/demo/WorldDemoScene.h"
#include "platform/framework/demo/FrameworkDemo.h"
#include "platform/ui/gallery/UIGallery.h"

namespace ks {

void InstallGame(App& app) {
    InstallPlatform(app);
    RegisterPlaceholderScene(app.engine());
    RegisterWorldDemoScene(app.engine());
    RegisterFrameworkDemoScene(app.engine());
    RegisterUIGalleryScene(app.engine());
    App::SetFirstScene("WorldDemo");
}

}  // namespace ks
