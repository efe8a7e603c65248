#pragma once

#include <cstdint>
#include <string>

#include "runtime/Dictionary.h"

namespace fox::battle {

// The animation system's ids of the parameter names the action code sets by id. The look parameters
// ("RotationXInput", "RotationVertical") are not here: the smoothers set them by their own id.
class AnimatorParametersHashes {
public:
    AnimatorParametersHashes();

    rt::Dictionary<std::string, std::int32_t> Hashes;
};

}  // namespace fox::battle
