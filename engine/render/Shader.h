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

    // Global shader properties, which every material without its own value reads. Headless they
    // are state kept per client of the process; a float never set reads 0.
    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value) {
        SetGlobalFloat(PropertyToID(name), value);
    }
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
};

}  // namespace fox::engine
