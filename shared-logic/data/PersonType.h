#pragma once

#include <cstdint>

namespace fox::shared::protocol {

// First- or third-person view.
enum class PersonType : std::uint8_t {
    None = 0,
    First = 1,
    Third = 2,
};

}  // namespace fox::shared::protocol
