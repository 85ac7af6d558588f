#pragma once

namespace ks {

// Something that shows bars of a character (health at index 0; weapons use 1 and 2).
class HealthBarTarget {
public:
    virtual ~HealthBarTarget() = default;
    // Bar `index` shows `current` between `minimum` and `maximum`; `show` asks a hidden bar to appear.
    virtual void UpdateBar(int index, float current, float minimum, float maximum, bool show) = 0;
};

}  // namespace ks
