#pragma once
#include <string>
#include <vector>

// What is wrong with a content problem: the content itself, or a sprite, sound or level that the
// content names but that is not (yet) in the assets folder.
enum class ProblemKind { Content, MissingAsset };

// One problem found in the content, naming the file and the field it is in.
struct ContentProblem {
    ProblemKind kind = ProblemKind::Content;
    std::string file;     // file name relative to the assets folder, e.g. "catalogue/guns.json"
    std::string field;    // path of the field, e.g. "listWeaponShopData[3].damagePerLevel"
    std::string message;  // what is wrong
};

// Every problem found while loading and validating content.
class ContentReport {
public:
    // Records a problem.
    void Add(ProblemKind kind, std::string file, std::string field, std::string message);
    // Records a content problem.
    void Add(std::string file, std::string field, std::string message) {
        Add(ProblemKind::Content, std::move(file), std::move(field), std::move(message));
    }

    // Every problem, in the order found.
    const std::vector<ContentProblem>& GetProblems() const { return problems_; }
    // True when nothing at all was found.
    bool IsClean() const { return problems_.empty(); }
    // True when some problem is not a missing asset.
    bool HasContentProblems() const;
    // One line per problem, "file: field: message", missing assets marked as such.
    std::string ToText() const;

private:
    std::vector<ContentProblem> problems_;
};
