#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fox::core {

// The markers a field of a tuning record carries in its table.
enum TuningMark : std::uint8_t {
    // The serialized-field marker: the asset holds the field.
    SerializeFieldMark = 1,
    // The field's value is a record whose own fields are listed too (DigThisPleaseAttribute).
    DigThisPleaseMark = 2,
    // Hidden from every listing (IgnoreAttribute).
    IgnoreMark = 4,
};

// One field of one record as a developer view lists it: bound to that record, valid while it lives.
struct TunedField {
    std::string Name;
    std::uint8_t Marks = 0;
    // The value as an asset would hold it (JSON text).
    std::function<std::string()> Text;
    // Writes a number into the field; false, with the field unchanged, when it holds no float.
    std::function<bool(float)> WriteFloat;
    // The fields of the value, for a field that holds a record with a table; null otherwise.
    std::function<std::vector<TunedField>()> Fields;
};

}  // namespace fox::core
