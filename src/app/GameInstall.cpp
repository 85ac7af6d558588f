#include "app/GameInstall.h"

#include "app/App.h"
#include "app/PlaceholderScene.h"
#include "app/PlatformInstall.h"

namespace ks {

void InstallGame(App& app) {
    InstallPlatform(app);
    RegisterPlaceholderScene(app.engine());
    App::SetFirstScene("Placeholder");
}

}  // namespace ks
