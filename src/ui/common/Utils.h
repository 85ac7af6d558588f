#pragma once
#include <cstdint>
#include <string>

// Small text helpers shared by the screens.
class Utils {
public:
    // A value as the counters show it: below 100000 the plain number; then thousands ("100.0k"),
    // millions ("2.5m") and billions ("1.2b") with one decimal, cut (never rounded up: 999999 is
    // "999.9k").
    static std::string RoundBigNumber(int64_t value);
};
