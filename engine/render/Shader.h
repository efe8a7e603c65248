#pragma once

#include <string>
#include <string_view>

namespace fox::engine {

// Shader property names as numbers: one process-wide table, so an id taken once can be kept and
// compared anywhere (the same name always gives the same id).
class Shader {
public:
    static int PropertyToID(std::string_view name);
    // The name behind an id; empty for an id never handed out.
    static std::string PropertyName(int id);
};

}  // namespace fox::engine
