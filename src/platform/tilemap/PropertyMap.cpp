/*
 * Keeps typed values by name and reads them back through Find. The typed getters test the type tag
 * before std::get, which throws when the variant holds another alternative, so tag and value must
 * agree; the static makers of PropertyValue set both together.
 */
#include "platform/tilemap/PropertyMap.h"

namespace ks {

void PropertyMap::Set(std::string name, PropertyValue value) {
    values_[std::move(name)] = std::move(value);
}

bool PropertyMap::Has(std::string_view name) const {
    return values_.find(name) != values_.end();
}

// The pointer refers to the stored entry: adding other names leaves it valid, while a later Set of
// the same name changes what it shows.
const PropertyValue* PropertyMap::Find(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

int PropertyMap::GetInt(std::string_view name, int fallback) const {
    const PropertyValue* p = Find(name);
    // Object ids share the int alternative. A Float 2.0 is not converted and gives the fallback.
    if (!p || (p->type != PropertyType::Int && p->type != PropertyType::Object)) return fallback;
    return std::get<int>(p->value);
}

float PropertyMap::GetFloat(std::string_view name, float fallback) const {
    const PropertyValue* p = Find(name);
    if (!p) return fallback;
    if (p->type == PropertyType::Float) return std::get<float>(p->value);
    if (p->type == PropertyType::Int) return static_cast<float>(std::get<int>(p->value));
    return fallback;
}

bool PropertyMap::GetBool(std::string_view name, bool fallback) const {
    const PropertyValue* p = Find(name);
    return p && p->type == PropertyType::Bool ? std::get<bool>(p->value) : fallback;
}

std::string PropertyMap::GetString(std::string_view name, std::string_view fallback) const {
    const PropertyValue* p = Find(name);
    if (!p || (p->type != PropertyType::String && p->type != PropertyType::File))
        return std::string(fallback);
    return std::get<std::string>(p->value);
}

Color PropertyMap::GetColor(std::string_view name, Color fallback) const {
    const PropertyValue* p = Find(name);
    return p && p->type == PropertyType::Color ? std::get<Color>(p->value) : fallback;
}

}  // namespace ks
