/*
 * Turns a path into a map or an error message. Each Load builds a fresh TiledMapReader, so loads
 * have only the read function and the root in common, and standard exceptions end as text in the
 * result.
 */
#include "platform/tilemap/TiledLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/tilemap/TiledMapReader.h"

namespace ks {

TiledLoader::TiledLoader() : readFile_(&TiledLoader::ReadFromDisk) {}

TiledLoader::TiledLoader(ReadFileFn readFile)
    : readFile_(readFile ? std::move(readFile) : &TiledLoader::ReadFromDisk) {}

bool TiledLoader::ReadFromDisk(const std::string& path, std::string& contents) {
    std::error_code ec;
    // Turns away folders, which some platforms let a stream open.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file still succeeds: inserting no characters marks `text` as failed, not `in`.
    if (in.bad()) return false;
    contents = text.str();
    return true;
}

TiledLoadResult TiledLoader::Load(const std::string& path) const {
    TiledLoadResult result;
    try {
        result.map = TiledMapReader(readFile_, root_).Read(path);
    } catch (const ContentError& e) {
        result.error = e.what();
    } catch (const std::exception& e) {
        // Anything else (out of memory, a library fault) still must not take the game down.
        result.error = path + ": " + e.what();
    }
    if (!result.map && result.error.empty()) result.error = path + ": could not be loaded";
    return result;
}

}  // namespace ks
