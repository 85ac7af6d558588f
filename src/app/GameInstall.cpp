#include "app/GameInstall.h"

#include "app/App.h"
#include "app/PlaceholderScene.h"
#include "platform/render/AssetPaths.h"
#include "platform/render/RenderSystem.h"

namespace ks {

void InstallGame(App& app) {
    if (!app.options().assetsDir.empty()) AssetPaths::SetRoot(app.options().assetsDir);
    app.engine().AddSystem<RenderSystem>(app.engine());
    RegisterPlaceholderScene(app.engine());
    App::SetFirstScene("Placeholder");
}

}  // namespace ks
