#pragma once
#include <string>
#include <vector>

#include "platform/core/Vec2.h"

namespace ks {

class Engine;

// Scripted pointer commands for the app's script runner. Each call handles one frame of one script
// line: `first` is true on the first call for the line; the command injects its gesture then and
// reports Waiting until the gesture has been delivered, so the next line sees its effect.
enum class ScriptInputResult { Done, Waiting, Failed };

// "tap-screen X Y": a tap at a screen position in logical pixels (0..1080, 0..1920, y down).
ScriptInputResult RunTapScreenCommand(Engine& engine, const std::vector<std::string>& args, bool first,
                                      std::string& error);
// "drag X1 Y1 X2 Y2 [FRAMES]": a drag between two screen positions over FRAMES frames of movement
// (default 10, at least 1).
ScriptInputResult RunDragCommand(Engine& engine, const std::vector<std::string>& args, bool first,
                                 std::string& error);
// Checks the words of "tap-screen" / "drag" as they stand in a script, before the run: counts,
// strict numbers, points on the screen, whole FRAMES. False with `error` saying what is wrong.
// CheckDragArgs gives the frame count in `*frameCount` when not null.
bool CheckTapScreenArgs(const std::vector<std::string>& args, std::string& error);
bool CheckDragArgs(const std::vector<std::string>& args, std::string& error, int* frameCount = nullptr);
// A tap at a screen position already worked out by the caller (e.g. a world point through the camera).
ScriptInputResult RunScreenTap(Engine& engine, Vec2 screen, bool first, std::string& error);

// Usage texts for the runner's checks.
inline constexpr const char* kTapScreenUsage = "tap-screen X Y";
inline constexpr const char* kDragUsage = "drag X1 Y1 X2 Y2 [FRAMES]";
// The longest drag a script may ask for, in frames.
inline constexpr int kMaxDragFrames = 100000;

}  // namespace ks
