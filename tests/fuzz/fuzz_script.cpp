// Fuzz target: a run script, parsed and checked line by line as --script does before a run starts.
// The window's commands are stood in for by no-op commands of the same argument counts, with the
// input layer's own checks of the pointer commands' words, so that those checks are reached too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "platform/input/InputScriptCommands.h"

namespace {

ks::ScriptRunner MakeRunner() {
    ks::ScriptRunner runner;
    auto noOp = [](ks::ScriptRunner::Step&) { return ks::ScriptRunner::Status::Done; };
    const struct {
        const char* name;
        int minArgs, maxArgs;
    } kCommands[] = {
        {"tap-world", 2, 2}, {"tap", 1, 1}, {"wait-shown", 1, 2}, {"dump", 1, 1}, {"screenshot", 1, 1}};
    for (const auto& c : kCommands) runner.RegisterCommand(c.name, {c.minArgs, c.maxArgs, c.name, noOp});
    runner.RegisterCommand("tap-screen", {2, 2, ks::kTapScreenUsage, noOp}, ks::CheckTapScreenArgs);
    runner.RegisterCommand("drag", {4, 5, ks::kDragUsage, noOp},
                           [](const std::vector<std::string>& args, std::string& error) {
                               return ks::CheckDragArgs(args, error);
                           });
    return runner;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ks::ScriptRunner runner = MakeRunner();
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::string error;
    runner.LoadText(input, "fuzz.txt", error);
    return 0;
}
