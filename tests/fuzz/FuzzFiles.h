#pragma once
#include <map>
#include <string>

// Content files held in memory for the fuzz targets, so that an input can stand in for one file of
// a level or of the catalogue while the others stay as the game ships them.
namespace ks::fuzz {

// The file `relative` under the repository's assets folder; empty when it cannot be read.
std::string ReadAsset(const std::string& relative);

// Every file of `folder` (under assets) whose name ends in `extension`, keyed "folder/name".
std::map<std::string, std::string> ReadAssets(const std::string& folder, const std::string& extension);

}  // namespace ks::fuzz
