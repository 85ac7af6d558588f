#include "app/GameInstall.h"

#include "app/App.h"
#include "app/PlaceholderScene.h"

namespace ks {

void InstallGame(App& app) {
    RegisterPlaceholderScene(app.engine());
    App::SetFirstScene("Placeholder");
}

}  // namespace ks
