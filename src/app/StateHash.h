#pragma once
#include <string>

namespace ks {
class Engine;
}

namespace ks {

// A fingerprint of where a run ended: every live character's name, position and health, the
// level's counters and the profile as stored. Two runs that end the same give the same text and
// hash, on any machine: lines are sorted, numbers have a fixed format, nothing depends on addresses.
// The text, one fact a line (to compare two runs by eye).
std::string DescribeState(Engine& engine);
// A 64-bit hash of DescribeState, as 16 hex digits.
std::string HashState(Engine& engine);

}  // namespace ks
