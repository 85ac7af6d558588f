#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace ks {

class App;

// The services settings of assets/services/services.json: the store identifier, the ad ids and the
// local prices by product suffix.
struct ServicesSettings {
    std::string storeIdentifier;
    std::string adsAppId, bannerId, interId, videoId;
    nlohmann::json prices = nlohmann::json::object();
};

// Reads the settings file; false (and `error` says which field) when it cannot be used.
bool LoadServicesSettings(const std::string& path, ServicesSettings& out, std::string& error);

// Installs the local ads, store, analytics and remote-configuration stand-ins with the data folder,
// their overlays, the
// ads manager and the store controller (started once the data manager is there), the "services"
// section of dump, and routes AnalyticHelper to the analytics service. The modes
// come from --ads and --store (ask in a window; watch and approve headless).
void InstallServices(App& app);

}  // namespace ks
