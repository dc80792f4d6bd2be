/*
 * Keeps the definitions by name in a map built on first use, so registering works even during
 * static initialisation.
 */
#include "dw_registry.h"

#include <map>
#include <string>

namespace vok::dw {
namespace {

// std::less<> lets find() take a string_view without building a string.
std::map<std::string, Definition, std::less<>>& registry() {
    static std::map<std::string, Definition, std::less<>> r;
    return r;
}

} // namespace

void register_definition(const Definition& definition) {
    registry()[definition.name] = definition;
}

const Definition* find_definition(std::string_view name) {
    const auto it = registry().find(name);
    return it == registry().end() ? nullptr : &it->second;
}

} // namespace vok::dw
