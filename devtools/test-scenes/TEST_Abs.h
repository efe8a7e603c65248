#pragma once

#include "engine/scene/MonoBehaviour.h"

namespace fox::devtools {

// A load test of the shared random stream: 100000 draws in [-1, 1] a frame, thrown away.
class TEST_Abs final : public engine::MonoBehaviour {
    FOX_CLASS(TEST_Abs, "TEST_Abs", engine::MonoBehaviour)
public:
    static constexpr int kDrawsPerFrame = 100000;

    void Update() override;
};

}  // namespace fox::devtools
