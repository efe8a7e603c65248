#pragma once

#include <cstdint>

namespace fox::S {

// Outcome of a profile lookup by social account.
enum class GetProfileByFacebookIdCode : std::int32_t {
    OK = 0,
    FACEBOOK_ID_NOT_FOUND = 1,
    USER_PROGRESS_NOT_FOUND = 2,
};

}  // namespace fox::S
