/*
 * Holds one table of 32 layer names for the whole process and searches it in index order. Lookup,
 * naming and reset all go through Names(), so they share the same state. Slots 0..11 keep their
 * built-in names, while SetName can fill or rename the rest.
 */
#include "platform/physics/Layers.h"

#include "platform/core/Log.h"

namespace ks {
namespace {
// The first slot after the built-ins, 12; SetName's log text spells the range out and has to
// change with it.
constexpr int kFirstFree = Layers::UI + 1;

std::array<std::string, Layers::kCount> BuiltIn() {
    std::array<std::string, Layers::kCount> n;
    n[Layers::Default] = "Default";
    n[Layers::WallBoundSide] = "WallBoundSide";
    n[Layers::Player] = "Player";
    n[Layers::Enemy] = "Enemy";
    n[Layers::Obstacle] = "Obstacle";
    n[Layers::Box] = "Box";
    n[Layers::Projectile] = "Projectile";
    n[Layers::Trigger] = "Trigger";
    n[Layers::Ground] = "Ground";
    n[Layers::Item] = "Item";
    n[Layers::Boss] = "Boss";
    n[Layers::UI] = "UI";
    return n;
}
}  // namespace

std::array<std::string, Layers::kCount>& Layers::Names() {
    // Built on the first call, so a lookup from another file's static initializer still finds the
    // table ready.
    static std::array<std::string, kCount> names = BuiltIn();
    return names;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold "", so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int index) {
    static const std::string none;
    // The reference points into the live table: a later SetName or Reset changes the text it
    // shows.
    return IsValid(index) ? Names()[index] : none;
}

bool Layers::SetName(int index, std::string name) {
    if (index < kFirstFree || index >= kCount) {
        Log::Error("layer " + std::to_string(index) + " cannot be named (free slots are 12..31)");
        return false;
    }
    // Giving a slot the name it already has passes, because the owner is then the slot itself.
    const int owner = NameToLayer(name);
    if (name.empty() || (owner >= 0 && owner != index)) {
        Log::Error("layer name \"" + name + "\" is empty or already used");
        return false;
    }
    Names()[index] = std::move(name);
    return true;
}

void Layers::Reset() {
    Names() = BuiltIn();
}

}  // namespace ks
