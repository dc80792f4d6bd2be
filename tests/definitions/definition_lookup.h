#pragma once

#include "runtime/dw/dw_definition.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vok::test {

// The object of that name, or a failed test.
inline const dw::ObjectDef& object_named(const dw::Definition& definition, std::string_view name) {
    for (const dw::ObjectDef& object : definition.objects) {
        if (object.name == name) {
            return object;
        }
    }
    ADD_FAILURE() << definition.name << " has no object " << name;
    static const dw::ObjectDef none;
    return none;
}

} // namespace vok::test
