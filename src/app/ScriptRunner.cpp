#include "app/ScriptRunner.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/AppEvents.h"
#include "platform/core/Engine.h"

namespace ks {

bool ScriptRunner::ParseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

namespace {

ScriptRunner::Status WaitSeconds(ScriptRunner::Step& s) {
    if (s.first) {
        double secs = 0;
        ScriptRunner::ParseNumber(s.line.args[0], secs);
        s.number = s.engine.time().unscaledTime + secs;
    }
    return s.engine.time().unscaledTime + 1e-9 >= s.number ? ScriptRunner::Status::Done
                                                           : ScriptRunner::Status::Waiting;
}

ScriptRunner::Status WaitFrames(ScriptRunner::Step& s) {
    if (s.first) {
        double n = 0;
        ScriptRunner::ParseNumber(s.line.args[0], n);
        s.number = static_cast<double>(s.engine.time().frameCount) + n;
    }
    return static_cast<double>(s.engine.time().frameCount) >= s.number ? ScriptRunner::Status::Done
                                                                        : ScriptRunner::Status::Waiting;
}

}  // namespace

ScriptRunner::ScriptRunner() {
    RegisterCommand("wait", {1, 1, "wait SECONDS", WaitSeconds});
    RegisterCommand("wait-frames", {1, 1, "wait-frames COUNT", WaitFrames});
    RegisterCommand("back", {0, 0, "back", [](Step& s) {
                                 s.engine.events().Trigger(BackKeyPressed{});
                                 return Status::Done;
                             }});
    RegisterCommand("quit", {0, 0, "quit", [](Step& s) {
                                 s.engine.RequestQuit();
                                 return Status::Done;
                             }});
}

void ScriptRunner::RegisterCommand(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

bool ScriptRunner::LoadFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open the script";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadText(ss.str(), path, error);
}

bool ScriptRunner::LoadText(const std::string& text, const std::string& sourceName, std::string& error) {
    lines_.clear();
    next_ = 0;
    started_ = false;
    source_ = sourceName;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        Line line;
        line.number = number;
        if (!(words >> line.command)) continue;
        for (std::string w; words >> w;) line.args.push_back(w);
        auto it = commands_.find(line.command);
        const std::string where = sourceName + ":" + std::to_string(number) + ": ";
        if (it == commands_.end()) {
            error = where + "unknown command \"" + line.command + "\"";
            return false;
        }
        const int n = static_cast<int>(line.args.size());
        if (n < it->second.minArgs || n > it->second.maxArgs) {
            error = where + "expected \"" + it->second.usage + "\"";
            return false;
        }
        if (line.command == "wait" || line.command == "wait-frames") {
            double v = 0;
            if (!ParseNumber(line.args[0], v) || v < 0) {
                error = where + "\"" + line.args[0] + "\" is not a number of " +
                        (line.command == "wait" ? "seconds" : "frames");
                return false;
            }
        }
        lines_.push_back(std::move(line));
    }
    return true;
}

bool ScriptRunner::Advance(Engine& engine) {
    while (next_ < lines_.size()) {
        const Line& line = lines_[next_];
        const Command& cmd = commands_.at(line.command);
        std::string err;
        Step step{engine, line, !started_, scratch_, err};
        started_ = true;
        const Status st = cmd.handler(step);
        if (st == Status::Failed) {
            error_ = source_ + ":" + std::to_string(line.number) + ": " + line.command + ": " + err;
            return false;
        }
        if (st == Status::Waiting) return true;
        ++next_;
        started_ = false;
        if (engine.quitRequested()) return true;
    }
    return true;
}

}  // namespace ks
