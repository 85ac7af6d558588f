// Checks all game content and prints every problem as "file: field: message".
// Exit status: 0 clean, 1 content problems, 2 only missing art/sound/levels (0 with --allow-missing).
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "ai/AIBrainCheck.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/ContentValidator.h"
#include "data/catalogue/DataShopController.h"
#include "level/LevelBuilder.h"
#include "level/LevelCheck.h"
#include "platform/tilemap/TiledLoader.h"

namespace {

// Plays every level of the folder through the level check, with the catalogue's ranges; each
// problem names the file and the marker.
void CheckLevels(const std::string& assets, ContentReport& report) {
    DataShopController shop;
    ContentReport ignored;  // the catalogue's own problems are already reported
    if (!CatalogueLoader::Load(assets + "/catalogue", shop, ignored)) return;
    const std::string dir = assets + "/levels";
    for (int i = 0; std::filesystem::is_regular_file(LevelBuilder::LevelPath(dir, i)); ++i) {
        const std::string name = "levels/level_" + std::to_string(i) + ".tmj";
        ks::TiledLoadResult loaded = ks::TiledLoader().Load(LevelBuilder::LevelPath(dir, i));
        if (!loaded.Ok()) {
            report.Add(name, "map", loaded.error);
            continue;
        }
        for (const std::string& problem : LevelCheck::Check(*loaded.map, shop))
            report.Add(name, "markers", problem);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Validates the catalogue, its sprite and sound references and the level markers"};
    std::string assets = std::string(KS_SOURCE_DIR) + "/assets";
    bool allowMissing = false;
    app.add_option("--assets", assets, "assets folder")->capture_default_str();
    app.add_flag("--allow-missing", allowMissing, "do not fail on sprites, sounds or levels not made yet");
    CLI11_PARSE(app, argc, argv);

    if (!std::filesystem::is_directory(assets)) {
        std::cerr << "validate_content: no assets folder at " << assets << "\n";
        return 1;
    }
    ContentReport report = ContentValidator::ValidateAll(assets);
    AIBrainCheck::CheckBrains(assets, report);
    CheckLevels(assets, report);
    std::cout << report.ToText();
    if (report.IsClean()) {
        std::cout << "content OK\n";
        return 0;
    }
    if (report.HasContentProblems()) return 1;
    std::cout << "only missing assets\n";
    return allowMissing ? 0 : 2;
}
