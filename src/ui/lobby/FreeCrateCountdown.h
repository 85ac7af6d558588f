#pragma once
#include <chrono>
#include <optional>
#include <string>

class UserProfileController;

// The lobby's free-chest timer: the stored end time of the next free opening and the flag that
// says one is waiting.
class FreeCrateCountdown {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // What the label should show at `now`: the countdown text while the timer runs; none when no
    // timer runs or a free opening already waits. When the end time has passed, the flag is stored
    // as 1, the timer key is removed (so a stale end time never grants a second opening once the
    // first is used), and the chest count is announced through `profile` so its displays refresh.
    static std::optional<std::string> Refresh(TimePoint now, UserProfileController* profile);
};
