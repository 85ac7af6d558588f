#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ks {

class Engine;

// Drives a run like a player, from a line-based script: one command a line, words separated by
// spaces, "#" starts a comment. Every line is checked when the script is loaded; a bad line stops
// the run with its line number. Commands can be added (UI taps, world taps) by other parts of the app.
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
        bool first;            // true on the first call for this line
        double& number;        // scratch value kept across calls (e.g. the time to wait for)
        std::string& error;    // set with Status::Failed
    };
    using Handler = std::function<Status(Step&)>;
    struct Command {
        int minArgs = 0;
        int maxArgs = 0;
        std::string usage;
        Handler handler;
    };

    ScriptRunner();

    // Adds or replaces a command.
    void RegisterCommand(const std::string& name, Command command);
    // Loads and checks a script file. False with `error` ("file:line: message") on the first bad line.
    bool LoadFile(const std::string& path, std::string& error);
    bool LoadText(const std::string& text, const std::string& sourceName, std::string& error);

    // Runs commands until one has to wait for later frames. False when a command failed (error()).
    bool Advance(Engine& engine);
    bool finished() const { return next_ >= lines_.size(); }
    const std::string& error() const { return error_; }

    // Parses a number argument; false when the text is not a finite number.
    static bool ParseNumber(const std::string& text, double& out);

private:
    std::map<std::string, Command> commands_;
    std::vector<Line> lines_;
    std::string source_;
    size_t next_ = 0;
    bool started_ = false;
    double scratch_ = 0;
    std::string error_;
};

}  // namespace ks
