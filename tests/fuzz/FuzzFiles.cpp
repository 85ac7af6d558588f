/*
 * Reads asset files whole, as bytes, from the source tree, either one by one or as a map of a
 * folder's files with a given extension.
 */
#include "FuzzFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ks::fuzz {

std::string ReadAsset(const std::string& relative) {
    std::ifstream in(std::string(KS_SOURCE_DIR) + "/assets/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::map<std::string, std::string> ReadAssets(const std::string& folder, const std::string& extension) {
    std::map<std::string, std::string> files;
    // With the error code, a folder that cannot be opened gives an empty map instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(KS_SOURCE_DIR) + "/assets/" + folder, ec)) {
        if (entry.path().extension() != extension) continue;
        const std::string name = folder + "/" + entry.path().filename().string();
        files[name] = ReadAsset(name);
    }
    return files;
}

}  // namespace ks::fuzz
