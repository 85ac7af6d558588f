/*
 * Answers border lookups from a map that fills itself: the first Get reads the slices file unless
 * Load has already run. Get and Set both pass the sprite name through Key, so either spelling
 * reaches the same entry. Set and Load write to the same map, and the later write of a name wins.
 */
#include "platform/ui/SliceTable.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/render/AssetPaths.h"

namespace ks {

std::string SliceTable::Key(const std::string& sprite) {
    return sprite.starts_with("ui/") ? sprite.substr(3) : sprite;
}

std::optional<SliceBorders> SliceTable::Get(const std::string& sprite) {
    if (!loaded_) {
        // Set before reading, so a missing or broken file is tried and logged once, not at each
        // lookup.
        loaded_ = true;
        const auto path = AssetPaths::Resolve("ui/slices.json");
        if (!AssetPaths::Root().empty()) Load(path.string());
    }
    auto it = table_.find(Key(sprite));
    if (it == table_.end()) return std::nullopt;
    return it->second;
}

void SliceTable::Set(const std::string& sprite, SliceBorders borders) {
    table_[Key(sprite)] = borders;
}

bool SliceTable::Load(const std::string& path) {
    loaded_ = true;
    std::ifstream in(path);
    if (!in) {
        Log::Warning("ui: cannot read nine-slice borders " + path + "; images draw unsliced");
        return false;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the next check.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) {
        Log::Warning("ui: " + path + " is not a JSON object of nine-slice borders");
        return false;
    }
    bool ok = true;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const nlohmann::json& e = it.value();
        SliceBorders b;
        // fields and names are matched by index, so their order must stay the same.
        int* fields[] = {&b.left, &b.top, &b.right, &b.bottom, &b.width, &b.height};
        const char* names[] = {"left", "top", "right", "bottom", "width", "height"};
        bool good = e.is_object();
        for (int i = 0; i < 6 && good; ++i) {
            const auto f = e.find(names[i]);
            good = f != e.end() && f->is_number_integer() && f->get<int>() >= 0;
            if (good)
                *fields[i] = f->get<int>();
            else
                Log::Warning("ui: " + path + ": \"" + it.key() + "\" needs a non-negative integer \"" +
                             names[i] + "\"");
        }
        // An entry is stored only when all six numbers passed; one bad entry makes the result
        // false but does not stop the others.
        if (good) table_[it.key()] = b;
        ok = ok && good;
    }
    return ok;
}

}  // namespace ks
