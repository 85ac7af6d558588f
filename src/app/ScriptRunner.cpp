/*
 * Runs a text script, one command a line, in two stages. Loading checks the lines against the
 * registered commands, so commands must be registered first, and a script with one bad line runs
 * nothing. Advance then runs commands one after another within a single call until one waits, and
 * the next call resumes that same line. A handler keeps its place between calls in Step::number,
 * which successive lines share, so it has to set the value when Step::first is true.
 */
#include "app/ScriptRunner.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/AppEvents.h"
#include "platform/core/Engine.h"
#include "platform/input/ScriptNumbers.h"

namespace ks {

bool ScriptRunner::ParseNumber(const std::string& text, double& out) {
    return ParseDecimal(text, out);
}

namespace {

// The UTF-8 mark that some editors put at the start of a file; left in, it would become part of
// the first command's name.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

ScriptRunner::Status WaitSeconds(ScriptRunner::Step& s) {
    if (s.first) {
        double secs = 0;
        ScriptRunner::ParseNumber(s.line.args[0], secs);
        s.number = s.engine.time().unscaledTime + secs;
    }
    // Summed frame times can fall a hair short: ten steps of 0.1 add up to 0.9999999999999999 as
    // doubles. Without the slack, "wait 1" would then last one frame too long.
    return s.engine.time().unscaledTime + 1e-9 >= s.number ? ScriptRunner::Status::Done
                                                           : ScriptRunner::Status::Waiting;
}

ScriptRunner::Status WaitFrames(ScriptRunner::Step& s) {
    if (s.first) {
        int64_t n = 0;
        ParseWholeNumber(s.line.args[0], 0, ScriptRunner::kMaxWaitFrames, n);
        // Stores the frame to reach: "wait-frames 2" begun at frame 10 ends at frame 12, and a
        // count of 0 is done within the same call.
        s.number = static_cast<double>(s.engine.time().frameCount) + static_cast<double>(n);
    }
    return static_cast<double>(s.engine.time().frameCount) >= s.number ? ScriptRunner::Status::Done
                                                                       : ScriptRunner::Status::Waiting;
}

bool CheckSeconds(const std::vector<std::string>& args, std::string& error) {
    double v = 0;
    if (ParseDecimal(args[0], v) && v >= 0) return true;
    error = QuoteForMessage(args[0]) + " is not a number of seconds (0 or more, like 1.5)";
    return false;
}

bool CheckFrames(const std::vector<std::string>& args, std::string& error) {
    int64_t n = 0;
    // The range must match the one WaitFrames parses with, since that handler ignores the parse
    // result.
    if (ParseWholeNumber(args[0], 0, ScriptRunner::kMaxWaitFrames, n)) return true;
    error = QuoteForMessage(args[0]) + " is not a number of frames (a whole number from 0 to " +
            std::to_string(ScriptRunner::kMaxWaitFrames) + ")";
    return false;
}

// Splits a line into words at spaces and tabs.
std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
        size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
        // Blanks at the end of a line leave end equal to at, so "wait 1  " gives two words and no
        // empty third.
        if (end > at) words.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// The parameter is unsigned so that the shift gives an index from 0 to 15: byte 0x1b picks digits
// 1 and 11, giving "0x1b".
std::string HexByte(unsigned char c) {
    const char* digits = "0123456789abcdef";
    return std::string("0x") + digits[c >> 4] + digits[c & 15];
}

}  // namespace

ScriptRunner::ScriptRunner() {
    RegisterCommand("wait", {1, 1, "wait SECONDS", WaitSeconds}, CheckSeconds);
    RegisterCommand("wait-frames", {1, 1, "wait-frames COUNT", WaitFrames}, CheckFrames);
    RegisterCommand("back", {0, 0, "back", [](Step& s) {
                                 s.engine.events().Trigger(BackKeyPressed{});
                                 return Status::Done;
                             }});
    RegisterCommand("quit", {0, 0, "quit", [](Step& s) {
                                 s.engine.RequestQuit();
                                 return Status::Done;
                             }});
}

void ScriptRunner::RegisterCommand(const std::string& name, Command command, Checker check) {
    // A name registered again takes the new command and checker together; the old checker does not
    // stay behind.
    commands_[name] = Entry{std::move(command), std::move(check)};
}

bool ScriptRunner::LoadFile(const std::string& path, std::string& error) {
    std::error_code ec;
    // With an error code this call does not throw. A path that cannot be examined counts as no
    // folder and goes on to the open below, which reports it.
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": is a folder, not a script";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the script";
        return false;
    }
    // Read one byte past the bound, never more: an endless source (a device, a pipe) is refused
    // without growing without end.
    std::string text(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A script shorter than the buffer sets the end and fail bits, which is the normal case; only
    // the bad bit means that reading went wrong.
    if (in.bad()) {
        error = path + ": cannot read the script";
        return false;
    }
    // Cuts the buffer to the bytes that were read. A file over the bound still has one byte too
    // many here, and LoadText refuses it by its size.
    text.resize(static_cast<size_t>(in.gcount()));
    return LoadText(text, path, error);
}

bool ScriptRunner::CheckLine(const std::string& raw, int number, const std::string& sourceName,
                             std::vector<Line>& out, std::string& error) const {
    const std::string where = sourceName + ":" + std::to_string(number) + ": ";
    if (raw.size() > kMaxLineBytes) {
        error = where + "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
        return false;
    }
    for (char c : raw) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 text is accepted. The test covers the whole line,
        // comments included.
        if ((byte < 0x20 && c != '\t') || byte == 0x7f) {
            error = where + "the line holds the control byte " + HexByte(byte);
            return false;
        }
    }
    std::string_view text(raw);
    // A '#' starts a comment even inside a word: "tap a#b" is read as "tap a".
    if (auto hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
    std::vector<std::string> words = SplitWords(text);
    if (words.empty()) return true;
    Line line;
    line.number = number;
    line.command = std::move(words.front());
    line.args.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
    auto it = commands_.find(line.command);
    if (it == commands_.end()) {
        error = where + "unknown command " + QuoteForMessage(line.command);
        return false;
    }
    const Command& cmd = it->second.command;
    const int n = static_cast<int>(line.args.size());
    if (n < cmd.minArgs || n > cmd.maxArgs) {
        error = where + "expected \"" + cmd.usage + "\"";
        return false;
    }
    std::string why;
    // The argument count has been tested by now, so a checker may index the required arguments
    // without looking at the size.
    if (it->second.check && !it->second.check(line.args, why)) {
        error = where + why;
        return false;
    }
    out.push_back(std::move(line));
    return true;
}

bool ScriptRunner::LoadText(const std::string& text, const std::string& sourceName, std::string& error) {
    // The previous script is dropped before the new one is checked, so a failed load leaves no
    // lines and Advance has nothing to run.
    lines_.clear();
    next_ = 0;
    started_ = false;
    source_ = sourceName;
    if (text.size() > kMaxScriptBytes) {
        error = sourceName + ": the script is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
        return false;
    }
    std::string_view rest(text);
    if (rest.substr(0, kByteOrderMark.size()) == kByteOrderMark) rest.remove_prefix(kByteOrderMark.size());
    std::vector<Line> lines;
    for (int number = 1; !rest.empty(); ++number) {
        const size_t end = rest.find('\n');
        std::string_view raw = rest.substr(0, end);
        // For "wait 1\nquit" the break is at 6, so 7 bytes go and "quit" is left; with no further
        // break the rest is taken whole. Blank and comment lines count too, which keeps the
        // numbers in messages true to the file.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        if (!CheckLine(std::string(raw), number, sourceName, lines, error)) return false;
    }
    lines_ = std::move(lines);
    return true;
}

// False means only that a command failed, with the message in error_. Waiting, finished and
// quitting all return true.
bool ScriptRunner::Advance(Engine& engine) {
    while (next_ < lines_.size()) {
        const Line& line = lines_[next_];
        const Command& cmd = commands_.at(line.command).command;
        std::string err;
        // The step is made anew on each call; what lasts between calls is started_, which tells
        // the handler whether this is its first call for the line, and scratch_.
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
        // Lines after a quit do not run in this call, though next_ has already moved past the
        // quitting one.
        if (engine.quitRequested()) return true;
    }
    return true;
}

}  // namespace ks
