/*
 * Spends part of each frame on random range calls whose results are dropped, so only the cost of
 * the calls remains.
 */
#include "devtools/test-scenes/TEST_Abs.h"

#include "engine/math/Random.h"

namespace fox::devtools {

void TEST_Abs::Update() {
    for (int i = 0; i < kDrawsPerFrame; ++i) static_cast<void>(engine::Random::Range(-1.0f, 1.0f));
}

}  // namespace fox::devtools

FOX_TYPE(fox::devtools::TEST_Abs)
