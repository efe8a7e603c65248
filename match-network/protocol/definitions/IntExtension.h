#pragma once

#include <cstdint>
#include <string>

namespace fox::matchnet::protocol {

struct IntExtension {
    // The decimal text of i, made once per number for the whole program and shared by every caller and
    // thread; the reference stays valid to the end of the run.
    static const std::string& ToCachedString(std::int32_t i);
};

}  // namespace fox::matchnet::protocol
