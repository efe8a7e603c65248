/*
 * Builds the kernel by rejection: random points in the unit ball are kept when they lie high
 * enough and far enough from those already kept, then a curve remaps their lengths. Saving turns
 * the points into matrices that replace the config's list. Generate has to run first, or SaveToSO
 * stores an empty list.
 */
#include "rendering/baking/SSAODistributionGenerator.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "rendering/baking/SSAODistributionConfig.h"

namespace fox::rendering {

void SSAODistributionGenerator::Generate(engine::Random::Generator& random) {
    _GlobalPointArray.clear();
    engine::Transform* self = transform();
    while (self->childCount() > 0) engine::Object::DestroyImmediate(self->GetChild(0)->gameObject());
    const auto wanted = static_cast<std::size_t>(std::max(PointsCount, 0));
    // The draw limit ends the loop when the settings leave no room: with MinDot = 1 no point of
    // the unit ball passes.
    for (int draw = 0; draw < kMaxDraws && _GlobalPointArray.size() < wanted; ++draw) {
        const engine::Vector3 candidate = random.insideUnitSphere();
        // This tests the point's height, not its direction: at MinDot 0.1 the point (0, 0.08, 0)
        // is dropped although it lies straight up.
        if (candidate.y <= MinDot) continue;
        bool crowded = false;
        for (const engine::Vector3& p : _GlobalPointArray) {
            if (engine::Vector3::Distance(candidate, p) < MinRelativeDistance) {
                crowded = true;
                break;
            }
        }
        if (!crowded) _GlobalPointArray.push_back(candidate);
    }
    // Remapped after the loop, so the spacing test above compares the drawn positions and the
    // final points may lie closer together.
    for (engine::Vector3& p : _GlobalPointArray) p = p.normalized() * DistanceMapping.Evaluate(p.magnitude());
}

engine::Matrix4x4 SSAODistributionGenerator::PointMatrix(const engine::Vector3& point) {
    const float length = point.magnitude();
    // For (0.5, 0, 0) the up axis is scaled to 0.5 and then turned onto x, so (0, 1, 0) lands on
    // the point itself.
    return engine::Matrix4x4::TRS(engine::Vector3::zero,
                                  engine::Quaternion::FromToRotation(engine::Vector3::up, point),
                                  engine::Vector3(length, length, length));
}

bool SSAODistributionGenerator::SaveToSO() const {
    SSAODistributionConfig* config = SSAODistributionConfig::Instance();
    if (!config) return false;
    std::vector<engine::Matrix4x4> matrices;
    matrices.reserve(_GlobalPointArray.size());
    for (const engine::Vector3& p : _GlobalPointArray) matrices.push_back(PointMatrix(p));
    config->SetMatricesArray(std::move(matrices));
    return true;
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::SSAODistributionGenerator)
