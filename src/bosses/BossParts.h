#pragma once
#include <string>

namespace ks {
class GameObject;
class SkeletonAnimation;
}  // namespace ks

// Shared look-ups of the boss actions: the pieces a boss template puts where.
class BossParts {
public:
    // The skeletal animation of the character on `boss` (on its model), or null.
    static ks::SkeletonAnimation* SkeletonOf(ks::GameObject& boss);
    // Plays `anim` on `track` when both the skeleton and the name exist; false otherwise.
    static bool Play(ks::GameObject& boss, int track, const std::string& anim, bool loop);
};
