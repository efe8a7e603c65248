#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/logging/ConsoleLog.h"
#include "runtime/Dictionary.h"

namespace fox::scenescripts {

// A dictionary that the engine's serializer can keep: written as two parallel lists of keys and values
// in the dictionary's order, rebuilt from them after reading.
template <class TKey, class TValue>
class SerializableDictionary : public rt::Dictionary<TKey, TValue> {
public:
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // Lists of unequal length or with a repeated key are logged and leave the dictionary empty, not
    // half-filled.
    void OnAfterDeserialize() {
        this->clear();
        if (keys.size() != values.size()) {
            core::ConsoleLog::LogError("there are " + std::to_string(keys.size()) + " keys and " +
                                       std::to_string(values.size()) +
                                       " values after deserialization. Make sure that both key and value "
                                       "types are serializable.");
            return;
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!this->TryAdd(keys[i], values[i])) {
                this->clear();
                core::ConsoleLog::LogError("An item with the same key has already been added.");
                return;
            }
        }
    }

    // The serialized form, as the serializer reads and writes it.
    std::vector<TKey>& SerializedKeys() { return keys; }
    std::vector<TValue>& SerializedValues() { return values; }

private:
    std::vector<TKey> keys;
    std::vector<TValue> values;
};

}  // namespace fox::scenescripts
