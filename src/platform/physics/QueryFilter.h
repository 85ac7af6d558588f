#pragma once
#include "platform/physics/LayerMask.h"

namespace ks {

class Collider;

// Which colliders a query may report. Converts from a LayerMask, so callers can pass a mask alone.
struct QueryFilter {
    LayerMask mask = LayerMask::All();
    // Never reported: a caster passes its own collider here to look past itself.
    const Collider* ignore = nullptr;
    // Trigger colliders are reported unless this is cleared.
    bool includeTriggers = true;

    QueryFilter() = default;
    QueryFilter(LayerMask m, const Collider* ignored = nullptr, bool triggers = true)  // NOLINT: implicit
        : mask(m), ignore(ignored), includeTriggers(triggers) {}
};

}  // namespace ks
