#include "platform/input/InputScriptCommands.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace ks {
namespace {

bool ParseNumber(const std::string& text, float& out, std::string& error) {
    char* end = nullptr;
    const double v = text.empty() ? 0.0 : std::strtod(text.c_str(), &end);
    if (text.empty() || !end || *end != '\0' || !std::isfinite(v)) {
        error = "\"" + text + "\" is not a number";
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

bool OnCanvas(Vec2 p, std::string& error) {
    const Vec2 c = InputSystem::kCanvasSize;
    if (p.x >= 0 && p.y >= 0 && p.x <= c.x && p.y <= c.y) return true;
    error = "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") is off the 1080 x 1920 screen";
    return false;
}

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

ScriptInputResult RunScreenTap(Engine& engine, Vec2 screen, bool first, std::string& error) {
    if (!first) return WaitForDelivery(engine, error);
    InputSystem* input = FindInput(engine, error);
    if (!input || !OnCanvas(screen, error)) return ScriptInputResult::Failed;
    input->InjectTap(screen);
    return ScriptInputResult::Waiting;
}

ScriptInputResult RunTapScreenCommand(Engine& engine, const std::vector<std::string>& args, bool first,
                                      std::string& error) {
    if (!first) return WaitForDelivery(engine, error);
    Vec2 p;
    if (args.size() != 2) {
        error = std::string("expected \"") + kTapScreenUsage + "\"";
        return ScriptInputResult::Failed;
    }
    if (!ParsePoint(args, 0, p, error)) return ScriptInputResult::Failed;
    return RunScreenTap(engine, p, true, error);
}

ScriptInputResult RunDragCommand(Engine& engine, const std::vector<std::string>& args, bool first,
                                 std::string& error) {
    if (!first) return WaitForDelivery(engine, error);
    if (args.size() != 4 && args.size() != 5) {
        error = std::string("expected \"") + kDragUsage + "\"";
        return ScriptInputResult::Failed;
    }
    Vec2 from, to;
    if (!ParsePoint(args, 0, from, error) || !ParsePoint(args, 2, to, error))
        return ScriptInputResult::Failed;
    float frames = ScriptedInput::kDefaultDragFrames;
    if (args.size() == 5) {
        if (!ParseNumber(args[4], frames, error)) return ScriptInputResult::Failed;
        if (frames < 1 || frames > 100000 || frames != std::floor(frames)) {
            error = "FRAMES must be a whole number from 1, not \"" + args[4] + "\"";
            return ScriptInputResult::Failed;
        }
    }
    InputSystem* input = FindInput(engine, error);
    if (!input) return ScriptInputResult::Failed;
    input->InjectDrag(from, to, static_cast<int>(frames));
    return ScriptInputResult::Waiting;
}

}  // namespace ks
