/*
 * Keeps problems in the order they are added and works out its verdict and its text from that list
 * on each call.
 */
#include "data/catalogue/ContentReport.h"

#include <algorithm>

void ContentReport::Add(ProblemKind kind, std::string file, std::string field, std::string message) {
    problems_.push_back({kind, std::move(file), std::move(field), std::move(message)});
}

bool ContentReport::HasContentProblems() const {
    return std::any_of(problems_.begin(), problems_.end(),
                       [](const ContentProblem& p) { return p.kind == ProblemKind::Content; });
}

std::string ContentReport::ToText() const {
    std::string out;
    for (const ContentProblem& p : problems_) {
        out += p.file;
        // An empty field drops its separator too, so the line reads "file: message" instead of
        // "file: : message".
        if (!p.field.empty()) out += ": " + p.field;
        out += p.kind == ProblemKind::MissingAsset ? ": missing asset: " : ": ";
        out += p.message + "\n";
    }
    return out;
}
