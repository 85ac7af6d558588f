#pragma once
#include <functional>
#include <string>
#include <unordered_map>

namespace ks {

class GameObject;

// Named builders of object trees. A builder fills the root object it is given (add components, set
// authored values, create children); Awake runs only after it returns.
class TemplateRegistry {
public:
    using Builder = std::function<void(GameObject& root)>;

    // Registers or replaces a template.
    void Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    // The builder, or null when no template has this name.
    const Builder* Get(const std::string& name) const {
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }
    void Clear() { builders_.clear(); }

private:
    std::unordered_map<std::string, Builder> builders_;
};

}  // namespace ks
