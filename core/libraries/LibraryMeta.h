#pragma once

#include <string>
#include <vector>

namespace fox::core {

// Which entry ids a library holds, so that a lookup by id loads one library only.
struct LibraryMeta {
    std::string Name;
    std::vector<std::string> Ids;
};

}  // namespace fox::core
