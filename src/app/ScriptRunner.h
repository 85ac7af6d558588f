#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ks {

class Engine;

// Drives a run like a player, from a line-based script: one command a line, words separated by
// spaces or tabs, "#" starts a comment. Every line is checked strictly when the script is loaded
// (command, word count, and each command's own check of its words), so a bad line stops the run
// before it starts, with its line number. Commands can be added (UI taps, world taps) by other parts
// of the app.
class ScriptRunner {
public:
    struct Line {
        int number = 0;
        std::string command;
        std::vector<std::string> args;
    };
    enum class Status { Done, Waiting, Failed };
    // Per-line state a command keeps while it waits.
    struct Step {
        Engine& engine;
        const Line& line;
        bool first;          // true on the first call for this line
        double& number;      // scratch value kept across calls (e.g. the time to wait for)
        std::string& error;  // set with Status::Failed
    };
    using Handler = std::function<Status(Step&)>;
    // Checks a line's words at load time; false with `error` saying what is wrong.
    using Checker = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    struct Command {
        int minArgs = 0;
        int maxArgs = 0;
        std::string usage;
        Handler handler;
    };

    // Bounds of a script: anything bigger is refused with a message instead of being read whole.
    static constexpr size_t kMaxScriptBytes = 1 << 20;
    static constexpr size_t kMaxLineBytes = 4096;
    // The longest "wait-frames" a script may ask for.
    static constexpr int64_t kMaxWaitFrames = 1'000'000'000'000;

    ScriptRunner();

    // Adds or replaces a command; `check` (optional) vets its words when a script is loaded.
    void RegisterCommand(const std::string& name, Command command, Checker check = {});
    // Loads and checks a script file (a regular file or a stream such as a pipe; never more than
    // kMaxScriptBytes). False with `error` ("file: message" or "file:line: message") on the first
    // problem; nothing of a refused script is kept.
    bool LoadFile(const std::string& path, std::string& error);
    // As LoadFile, for text in memory; `sourceName` stands for the file in messages. A UTF-8 byte
    // order mark at the start and a carriage return at a line's end are ignored; any other control
    // byte (a zero byte included) is an error.
    bool LoadText(const std::string& text, const std::string& sourceName, std::string& error);

    // Runs commands until one has to wait for later frames. False when a command failed (error()).
    bool Advance(Engine& engine);
    bool finished() const { return next_ >= lines_.size(); }
    const std::string& error() const { return error_; }

    // Parses a number argument: plain decimal only (no hex, "inf", "nan" or trailing bytes); false
    // when the text is not such a finite number.
    static bool ParseNumber(const std::string& text, double& out);

private:
    struct Entry {
        Command command;
        Checker check;
    };
    bool CheckLine(const std::string& raw, int number, const std::string& sourceName, std::vector<Line>& out,
                   std::string& error) const;

    std::map<std::string, Entry> commands_;
    std::vector<Line> lines_;
    std::string source_;
    size_t next_ = 0;
    bool started_ = false;
    double scratch_ = 0;
    std::string error_;
};

}  // namespace ks
