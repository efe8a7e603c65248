#pragma once

#include <span>
#include <string>

#include "runtime/Dictionary.h"
#include "runtime/Type.h"

namespace fox::matchnet::match {

// One config record the match server finds among the room properties, under its key.
struct ConfigKeyBinding {
    const char* Key;
    const rt::Type* Type;
};

// The lookups between the config records and their room-property keys (each record's ConfigKey).
class ConfigsTypesMapBuilder {
public:
    using KeysTypesMap = rt::Dictionary<std::string, const rt::Type*>;
    using TypesKeysMap = rt::Dictionary<const rt::Type*, std::string>;

    // Key -> type over the registered records; a key two records share is std::invalid_argument.
    static KeysTypesMap BuildConfigsKeysTypesMap();
    static KeysTypesMap BuildConfigsKeysTypesMap(std::span<const ConfigKeyBinding> bindings);
    // Type -> key over the registered records.
    static TypesKeysMap BuildConfigsTypesKeysMap();
    static TypesKeysMap BuildConfigsTypesKeysMap(std::span<const ConfigKeyBinding> bindings);

    // The registration table: the eleven keyed records in their declaration order. The room
    // properties' key table reads it too.
    static std::span<const ConfigKeyBinding> GetTypesKeysBinding();
};

}  // namespace fox::matchnet::match
