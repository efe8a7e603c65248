#pragma once

#include <string>

#include "engine/math/Color.h"

namespace fox::ui {

// One named entry of the palette: a colour of its own, or a reference to another entry's key.
struct PalleteColorConfigRecord {
    std::string RecordKey;
    bool UseMapping = false;
    engine::Color Value;
    std::string MappingKey;
};

}  // namespace fox::ui
