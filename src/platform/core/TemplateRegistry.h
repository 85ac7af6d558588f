#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ks {

class GameObject;

// Named builders of object trees. A builder fills the root object it is given (add components, set
// authored values, create children); Awake runs only after it returns.
//
// A template may carry named parts: builders that other subsystems add on top of the template's own
// (combat adds its damage rule and rotation to a character, AI its brain). Parts run after the
// template's builder, in the order they were added, and each part name is added once only, so a
// subsystem that installs twice does not stack its parts.
class TemplateRegistry {
public:
    using Builder = std::function<void(GameObject& root)>;

    // Registers or replaces a template's own builder. The template's parts stay.
    void Register(const std::string& name, Builder builder) {
        Entry& e = entries_[name];
        e.base = std::move(builder);
        Compose(e);
    }
    // Whether a template of this name is registered (parts alone do not make one).
    bool Has(const std::string& name) const {
        auto it = entries_.find(name);
        return it != entries_.end() && it->second.base;
    }
    // Adds the part `partName` to the template `name`. Returns false, and changes nothing, when the
    // template already has a part of that name. A part may be added before its template is
    // registered; it runs once the template is.
    bool AddPart(const std::string& name, const std::string& partName, Builder part) {
        Entry& e = entries_[name];
        for (const auto& p : e.parts)
            if (p.first == partName) return false;
        e.parts.emplace_back(partName, std::move(part));
        Compose(e);
        return true;
    }
    // Removes the part `partName` of the template `name`: a subsystem that takes over what another's
    // part did (the boss controller ending the level instead of the plain death listener). Returns
    // false, and changes nothing, when there is no such part.
    bool RemovePart(const std::string& name, const std::string& partName) {
        auto it = entries_.find(name);
        if (it == entries_.end()) return false;
        auto& parts = it->second.parts;
        for (auto p = parts.begin(); p != parts.end(); ++p) {
            if (p->first != partName) continue;
            parts.erase(p);
            Compose(it->second);
            return true;
        }
        return false;
    }
    // Whether the template `name` has the part `partName`.
    bool HasPart(const std::string& name, const std::string& partName) const {
        auto it = entries_.find(name);
        if (it == entries_.end()) return false;
        for (const auto& p : it->second.parts)
            if (p.first == partName) return true;
        return false;
    }
    // The builder (the template's own, then its parts), or null when no template has this name.
    const Builder* Get(const std::string& name) const {
        auto it = entries_.find(name);
        return it == entries_.end() || !it->second.base ? nullptr : &it->second.composed;
    }
    // Forgets every template and part.
    void Clear() { entries_.clear(); }

private:
    using Part = std::pair<std::string, Builder>;
    struct Entry {
        Builder base;
        std::vector<Part> parts;
        Builder composed;
    };

    // The composed builder holds its own copies, so a builder that registers templates while it
    // runs (and so changes this map) cannot pull the ground from under itself.
    static void Compose(Entry& e) {
        if (e.parts.empty()) {
            e.composed = e.base;
            return;
        }
        auto steps = std::make_shared<std::vector<Builder>>();
        steps->push_back(e.base);
        for (const auto& p : e.parts) steps->push_back(p.second);
        e.composed = [steps](GameObject& root) {
            for (const Builder& step : *steps)
                if (step) step(root);
        };
    }

    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace ks
