#pragma once

#include <string>

#include "runtime/Object.h"

namespace fox::shared {

// The checksum of one definitions table: MD5 (as text) of the table's JSON page form, the value the
// rules' definition check compares with the stored hash to detect damaged definitions.
struct DefinitionsHash {
    // `list` is a table of the definitions or of the localization container (std::invalid_argument
    // for anything else).
    static std::string GetHash(const rt::Object& list);
};

}  // namespace fox::shared
