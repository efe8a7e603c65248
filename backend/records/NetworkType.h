#pragma once

#include <cstdint>

namespace fox::S {

// The client platform as the back-end knows it.
enum class NetworkType : std::int32_t {
    IOS_NETWORK = 0,
    VK_NETWORK = 1,
    OK_NETWORK = 2,
    MM_NETWORK = 3,
    UNDEFINED_NETWORK = 4,
    ANDROID_NETWORK = 5,
    VK_DEBUG = 6,
};

}  // namespace fox::S
