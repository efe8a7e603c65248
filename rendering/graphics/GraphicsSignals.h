#pragma once

#include <cstdint>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"

namespace fox::rendering {

// Sets the global maximum shader level of detail until the next graphics level is applied.
class DevSetShaderLodSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(DevSetShaderLodSignal, "Common.Features.DevGameConsole.DevSetShaderLodSignal", rt::Object,
              core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"set_shader_lod"};
    explicit DevSetShaderLodSignal(std::int32_t value) : Lod(value) {}
    std::int32_t Lod = 0;
};

}  // namespace fox::rendering
