#pragma once
#include <array>
#include <string>
#include <string_view>

namespace ks {

// The 32 named physics layers of the game. An object's layer is an index; masks and the collision
// matrix work on indices, content and code name them. Unnamed slots can be named at start-up.
class Layers {
public:
    static constexpr int kCount = 32;

    // Built-in layers, always named.
    static constexpr int Default = 0;
    static constexpr int WallBoundSide = 1;
    static constexpr int Player = 2;
    static constexpr int Enemy = 3;
    static constexpr int Obstacle = 4;
    static constexpr int Box = 5;
    static constexpr int Projectile = 6;
    static constexpr int Trigger = 7;
    static constexpr int Ground = 8;
    static constexpr int Item = 9;
    static constexpr int Boss = 10;
    static constexpr int UI = 11;

    // Index of the layer with this name, or -1 when none has it.
    static int NameToLayer(std::string_view name);
    // The layer's name ("" for an unnamed slot or an index outside 0..31).
    static const std::string& LayerToName(int index);
    // Names a free slot (index 12..31). False, with a log line, for a built-in or bad index, an
    // empty name, or a name another layer already has.
    static bool SetName(int index, std::string name);
    // True for 0..31.
    static constexpr bool IsValid(int index) { return index >= 0 && index < kCount; }
    // Forgets names given with SetName (tests).
    static void Reset();

private:
    static std::array<std::string, kCount>& Names();
};

}  // namespace ks
