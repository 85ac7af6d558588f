#pragma once
#include <string>

class ContentReport;

namespace ks {

class SkeletonData;

// The start-up check of the bosses' content: the tuning records of the special attacks, every
// boss brain (each built once on a bare boss, which reads the records its actions name) and what
// the attacks of bosses 3 and 5 need from their skeletons. Every problem names its file and field.
class BossContentCheck {
public:
    // Checks the attack records and the brains of `bossCount` bosses under `assetsDir` (the brains'
    // own record files are found through the game's content folder, which a start sets to the same).
    static void CheckBrains(const std::string& assetsDir, int bossCount, ContentReport& report);
    // Checks a boss skeleton already loaded from `file` ("skeletons/boss_3.json"); skeletons without
    // special needs pass.
    static void CheckSkeleton(const ks::SkeletonData& data, const std::string& file, ContentReport& report);
};

}  // namespace ks
