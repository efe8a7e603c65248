#pragma once

#include <vector>

#include "core/config/SingletonScriptableObject.h"
#include "engine/math/Matrix4x4.h"

namespace fox::rendering {

// The occlusion effect's sample kernel ("Config/SSAODistributionConfig"): one matrix per sample,
// turning the up axis onto the sample's offset in the upper hemisphere.
class SSAODistributionConfig : public core::SingletonScriptableObject<SSAODistributionConfig> {
    FOX_CLASS(SSAODistributionConfig, "Tools.SphereDistribution.SSAODistributionConfig",
              core::SingletonScriptableObject<SSAODistributionConfig>)
public:
    // A stored kernel larger than this is refused: the shaders' array is far smaller.
    static constexpr std::size_t kMaxMatrices = 1024;

    const std::vector<engine::Matrix4x4>& MatricesArray() const { return _MatricesArray; }
    void SetMatricesArray(std::vector<engine::Matrix4x4> matrices) { _MatricesArray = std::move(matrices); }

    // {"MatricesArray": [[16 numbers, column by column], ...]}; any other shape or a number that is
    // not finite throws, naming the entry.
    void ReadJson(const nlohmann::json& data) override;

private:
    std::vector<engine::Matrix4x4> _MatricesArray;
};

}  // namespace fox::rendering
