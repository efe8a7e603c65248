#pragma once

#include <optional>
#include <vector>

#include "engine/render/SphericalHarmonicsL2.h"
#include "engine/resources/ScriptableObject.h"
#include "runtime/Object.h"

namespace fox::scenescripts {

// One probe in its stored form: 27 floats, channel × 9 + coefficient (red 0-8, green 9-17, blue
// 18-26), the layout of the icon renderer's probe record.
struct SerailizedSH {
    FOX_STRUCT(SerailizedSH, "SerailizedSH")
    static constexpr std::size_t kValues = 27;

    std::vector<float> LightCoeffs = std::vector<float>(kValues);

    void Set(const engine::SphericalHarmonicsL2& sh);
    // The probe, or none (with an error) when the stored array is not 27 floats.
    std::optional<engine::SphericalHarmonicsL2> Get() const;
};

// An asset holding one probe, which the ambient export fills and the import puts back.
class LigthprobeContainer final : public engine::ScriptableObject {
    FOX_CLASS(LigthprobeContainer, "LigthprobeContainer", engine::ScriptableObject)
public:
    SerailizedSH LightProbe;
};

}  // namespace fox::scenescripts
