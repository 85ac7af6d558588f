// Fuzz target: a run script, parsed and checked line by line as --script does before a run starts.
// The window's commands are stood in for by no-op commands of the same argument counts, so that
// the checks of lines with arguments are reached too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/ScriptRunner.h"

namespace {

ks::ScriptRunner MakeRunner() {
    ks::ScriptRunner runner;
    auto noOp = [](ks::ScriptRunner::Step&) { return ks::ScriptRunner::Status::Done; };
    const struct {
        const char* name;
        int minArgs, maxArgs;
    } kCommands[] = {{"tap-screen", 2, 2}, {"tap-world", 2, 2}, {"drag", 4, 5},      {"tap", 1, 1},
                     {"wait-shown", 1, 2}, {"dump", 1, 1},      {"screenshot", 1, 1}};
    for (const auto& c : kCommands) runner.RegisterCommand(c.name, {c.minArgs, c.maxArgs, c.name, noOp});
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
