/*
 * Looks up properties by name without building a string, and adds no entry for an unset one.
 */
#include "platform/Material.h"

namespace platform {

Color Material::getColor(std::string_view prop) const {
    auto it = colors_.find(prop);
    return it == colors_.end() ? Color::white() : it->second;
}

float Material::getFloat(std::string_view prop) const {
    auto it = floats_.find(prop);
    return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace platform
