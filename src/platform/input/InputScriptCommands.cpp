/*
 * Turns the words of a script line into injected taps and drags and reports their progress call by
 * call. The first call for a line checks the words, parses the points and injects the gesture
 * through the engine's InputSystem; later calls only ask whether injection is still going on. The
 * two argument checks need no engine, so they can run over a script beforehand, and the commands
 * repeat them before they act. Failures come back as text in `error`.
 */
#include "platform/input/InputScriptCommands.h"

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptNumbers.h"

namespace ks {
namespace {

bool ParseNumber(const std::string& text, float& out, std::string& error) {
    double v = 0;
    if (!ParseDecimal(text, v)) {
        error = QuoteForMessage(text) + " is not a number";
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

// The edges count as on the screen, so (1080, 1920) passes and (1080.5, 0) does not. A NaN fails
// the comparisons and is refused as well.
bool OnCanvas(Vec2 p, std::string& error) {
    const Vec2 c = InputSystem::kCanvasSize;
    if (p.x >= 0 && p.y >= 0 && p.x <= c.x && p.y <= c.y) return true;
    char text[96];
    // The canvas size is spelled out in this text, so a change to kCanvasSize must be made here
    // too.
    std::snprintf(text, sizeof text, "(%g, %g) is off the 1080 x 1920 screen", p.x, p.y);
    error = text;
    return false;
}

// Reads args[at] as X and args[at + 1] as Y. The && chain stops at the first failure, so `error`
// describes the first bad word.
bool ParsePoint(const std::vector<std::string>& args, size_t at, Vec2& out, std::string& error) {
    if (args.size() < at + 2) {
        error = "expected an X and a Y";
        return false;
    }
    return ParseNumber(args[at], out.x, error) && ParseNumber(args[at + 1], out.y, error) &&
           OnCanvas(out, error);
}

InputSystem* FindInput(Engine& engine, std::string& error) {
    InputSystem* input = engine.GetSystem<InputSystem>();
    if (!input) error = "this run has no input system";
    return input;
}

// Waits on later calls until the injected gesture has been delivered.
ScriptInputResult WaitForDelivery(Engine& engine, std::string& error) {
    InputSystem* input = FindInput(engine, error);
    if (!input) return ScriptInputResult::Failed;
    return input->IsInjecting() ? ScriptInputResult::Waiting : ScriptInputResult::Done;
}

}  // namespace

bool CheckTapScreenArgs(const std::vector<std::string>& args, std::string& error) {
    if (args.size() != 2) {
        error = std::string("expected \"") + kTapScreenUsage + "\"";
        return false;
    }
    Vec2 p;
    return ParsePoint(args, 0, p, error);
}

bool CheckDragArgs(const std::vector<std::string>& args, std::string& error, int* frameCount) {
    if (args.size() != 4 && args.size() != 5) {
        error = std::string("expected \"") + kDragUsage + "\"";
        return false;
    }
    Vec2 from, to;
    if (!ParsePoint(args, 0, from, error) || !ParsePoint(args, 2, to, error)) return false;
    int64_t frames = ScriptedInput::kDefaultDragFrames;
    if (args.size() == 5 && !ParseWholeNumber(args[4], 1, kMaxDragFrames, frames)) {
        error = "FRAMES must be a whole number from 1 to " + std::to_string(kMaxDragFrames) + ", not " +
                QuoteForMessage(args[4]);
        return false;
    }
    // The range check above keeps the count at or below kMaxDragFrames, so narrowing it to int
    // loses nothing.
    if (frameCount) *frameCount = static_cast<int>(frames);
    return true;
}

ScriptInputResult RunScreenTap(Engine& engine, Vec2 screen, bool first, std::string& error) {
    if (!first) return WaitForDelivery(engine, error);
    InputSystem* input = FindInput(engine, error);
    if (!input || !OnCanvas(screen, error)) return ScriptInputResult::Failed;
    input->InjectTap(screen);
    // Waiting even straight after the injection: the events are only handled when the input
    // system's PreFrame takes them.
    return ScriptInputResult::Waiting;
}

ScriptInputResult RunTapScreenCommand(Engine& engine, const std::vector<std::string>& args, bool first,
                                      std::string& error) {
    if (!first) return WaitForDelivery(engine, error);
    if (!CheckTapScreenArgs(args, error)) return ScriptInputResult::Failed;
    Vec2 p;
    // Cannot fail here, since the check above has just parsed the same two words; that is why the
    // result is not tested.
    ParsePoint(args, 0, p, error);
    return RunScreenTap(engine, p, true, error);
}

ScriptInputResult RunDragCommand(Engine& engine, const std::vector<std::string>& args, bool first,
                                 std::string& error) {
    if (!first) return WaitForDelivery(engine, error);
    int frames = ScriptedInput::kDefaultDragFrames;
    if (!CheckDragArgs(args, error, &frames)) return ScriptInputResult::Failed;
    Vec2 from, to;
    ParsePoint(args, 0, from, error);
    ParsePoint(args, 2, to, error);
    InputSystem* input = FindInput(engine, error);
    if (!input) return ScriptInputResult::Failed;
    input->InjectDrag(from, to, frames);
    return ScriptInputResult::Waiting;
}

}  // namespace ks
