#include "ui/common/Utils.h"

namespace {

// value / unit with one decimal, cut toward zero, then the suffix.
std::string Scaled(int64_t value, int64_t unit, const char* suffix) {
    const int64_t tenths = value / (unit / 10);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + suffix;
}

}  // namespace

std::string Utils::RoundBigNumber(int64_t value) {
    if (value < 100000) return std::to_string(value);
    if (value < 1000000) return Scaled(value, 1000, "k");
    if (value < 1000000000) return Scaled(value, 1000000, "m");
    return Scaled(value, 1000000000, "b");
}
