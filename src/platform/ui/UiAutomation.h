#pragma once
#include <string>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/input/InputScriptCommands.h"

namespace ks {

class Engine;
class GameObject;

// Whether a script may tap an element, and where.
struct UiTapCheck {
    bool ok = false;
    std::string error;  // why not, naming the element (and what is in its way)
    Vec2 screen;        // the middle of the element on screen, when ok
};

// Script commands that drive the interface as a player would. A tap goes through the real input
// path, so it fails just as a finger would: on a hidden, covered or locked element.
class UiAutomation {
public:
    // An element by object name ("BtnPlay") or slash path ("Lobby/Popup/BtnOk"; a path may start
    // below the scene's roots). Active matches win over inactive ones; null when there is none.
    static GameObject* FindElement(Engine& engine, const std::string& nameOrPath);
    // Whether the element is on screen now: active, on a shown canvas, not faded out, inside the
    // screen and any mask. `why` says what is missing when it is not.
    static bool IsShown(Engine& engine, const std::string& nameOrPath, std::string* why = nullptr);
    // Whether a tap in the element's middle would reach it and it would react.
    static UiTapCheck CheckTap(Engine& engine, const std::string& nameOrPath);

    // "tap NAME": checks, then taps the element's middle; waits until the tap has been delivered.
    static ScriptInputResult RunTap(Engine& engine, const std::vector<std::string>& args, bool first,
                                    std::string& error);
    // "wait-shown NAME [SECONDS]": waits until the element is shown; fails after SECONDS of real
    // time (default 10). `deadline` is kept by the caller between calls.
    static ScriptInputResult RunWaitShown(Engine& engine, const std::vector<std::string>& args, bool first,
                                          double& deadline, std::string& error);
};

inline constexpr const char* kTapUiUsage = "tap NAME";
inline constexpr const char* kWaitShownUsage = "wait-shown NAME [SECONDS]";

}  // namespace ks
