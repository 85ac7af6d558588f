// Fuzz target: one catalogue file. The input's first line names the file ("guns.json"); the rest is
// its text. The other files are the game's own, copied once into a temporary folder, and the loaded
// catalogue is also validated, as the game does before using it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzFiles.h"
#include "data/catalogue/CatalogueLoader.h"
#include "data/catalogue/ContentValidator.h"

namespace {

const std::map<std::string, std::string>& RealFiles() {
    static const auto files = ks::fuzz::ReadAssets("catalogue", ".json");
    return files;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A folder holding the real catalogue, made on first use under TMPDIR. libFuzzer ends a run without
// running exit handlers, so scripts/fuzz.sh points TMPDIR at its own folder and removes that.
const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "ks-fuzz-catalogue-XXXXXX").string();
        std::filesystem::path made =
            mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
        for (const auto& [name, text] : RealFiles())
            WriteFile(made / std::filesystem::path(name).filename(), text);
        return made;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t eol = input.find('\n');
    if (eol == std::string::npos || Folder().empty()) return 0;
    const std::string name = input.substr(0, eol);
    auto real = RealFiles().find("catalogue/" + name);
    if (real == RealFiles().end()) return 0;  // only the catalogue's own file names

    WriteFile(Folder() / name, input.substr(eol + 1));
    DataShopController shop;
    ContentReport report;
    if (CatalogueLoader::Load(Folder().string(), shop, report))
        ContentValidator::ValidateCatalogue(shop, -1, report);
    WriteFile(Folder() / name, real->second);
    return 0;
}
