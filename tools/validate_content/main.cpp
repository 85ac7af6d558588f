// Checks all game content and prints every problem as "file: field: message".
// Exit status: 0 clean, 1 content problems, 2 only missing art/sound/levels (0 with --allow-missing).
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "ai/AIBrainCheck.h"
#include "data/catalogue/ContentValidator.h"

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
    std::cout << report.ToText();
    if (report.IsClean()) {
        std::cout << "content OK\n";
        return 0;
    }
    if (report.HasContentProblems()) return 1;
    std::cout << "only missing assets\n";
    return allowMissing ? 0 : 2;
}
