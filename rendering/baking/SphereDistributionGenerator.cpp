/*
 * Builds a layered set of directions from two counts, mirrors it in the scene as ring and point
 * objects, looks up single directions in it and writes it to disk as JSON. Generate fills the
 * distribution that Check and SaveToSO then read. Check encodes with the codec in force, which
 * need not use the set held here until SaveToSO has succeeded.
 */
#include "rendering/baking/SphereDistributionGenerator.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/logging/ConsoleLog.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match-network/utils/NetworkUtils.h"
#include "runtime/Format.h"

namespace fox::rendering {

void SphereDistributionGenerator::Generate() {
    engine::Transform* root = transform();
    // The children are collected before the first is destroyed, since immediate destruction
    // shrinks the child list and would shift the indexes of a loop over it.
    std::vector<engine::GameObject*> children;
    children.reserve(static_cast<std::size_t>(root->childCount()));
    for (int i = 0; i < root->childCount(); ++i) children.push_back(root->GetChild(i)->gameObject());
    for (engine::GameObject* child : children) engine::Object::DestroyImmediate(child);

    _Distribution = matchnet::SphereDistributionConfig::Generate(N, K);
    for (std::size_t i = 0; i < _Distribution.DistributionLayers.size(); ++i) {
        const auto& ring = _Distribution.DistributionLayers[i];
        engine::GameObject* layer = engine::GameObject::Create("Layer_" + std::to_string(i), root);
        layer->transform()->set_localPosition(engine::Vector3::zero);
        layer->transform()->set_localScale(engine::Vector3::one);
        for (std::int32_t j = 0; j < ring.PointsCount; ++j) {
            // The rings share one point array, each taking PointsCount entries from its
            // StartIndex: a ring that starts at 16 with 15 points creates Point_16 to Point_30.
            const std::int32_t index = ring.StartIndex + j;
            engine::GameObject* point =
                engine::GameObject::Create("Point_" + std::to_string(index), layer->transform());
            point->transform()->set_localPosition(
                _Distribution.GlobalPointArray[static_cast<std::size_t>(index)]);
            point->transform()->set_localScale(engine::Vector3::one * 0.05f);
        }
    }
    PointsCount = static_cast<std::int32_t>(_Distribution.GlobalPointArray.size());
}

void SphereDistributionGenerator::Check() {
    Check(engine::Random::onUnitSphere());
}

void SphereDistributionGenerator::Check(engine::Vector3 direction) {
    if (_Distribution.GlobalPointArray.empty()) return;
    const auto at = _Distribution.Locate(direction);
    const engine::Vector3 found = _Distribution.GlobalPointArray[static_cast<std::size_t>(at.GlobalIndex)];
    const int decoded = matchnet::NetworkUtils::EncodeNormalizedVector(found);
    core::ConsoleLog::Log(
        rt::Format("LayerIndex:{0} PointIndex:{1} LayerStartIndex:{2} GlobalIndex:{3} decoded:{4}",
                   at.LayerIndex, at.PointIndex, at.LayerStartIndex, at.GlobalIndex, decoded));
    // The stored copy is normalized for comparison with the result; Locate received the direction
    // as it was given.
    _DebugRequest = direction.normalized();
    _DebugResult = found;
}

bool SphereDistributionGenerator::SaveToSO() {
    engine::Engine* engine = engine::Engine::Current();
    try {
        // A copy goes into force, so a later Generate, which assigns to _Distribution, does not
        // replace the set the codec uses.
        auto config = std::make_shared<const matchnet::SphereDistributionConfig>(_Distribution);
        // Validation comes before the file is opened, because opening with trunc empties the
        // previous asset at once.
        config->Validate();
        if (engine == nullptr) throw std::runtime_error("no engine to save under");
        const std::filesystem::path file =
            engine->resources().root() /
            (std::string(matchnet::SphereDistributionConfig::ResourcePath) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << config->ToJsonText();
        // Buffered text may fail only when it is written out, so the flush is what shows a failed
        // write, and it is checked before the set goes into force.
        if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
        // Reached only after the write succeeded; an exception from an earlier step ends in the
        // handler with the previous instance still in force.
        matchnet::SphereDistributionConfig::SetInstance(config);
        return true;
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(std::string("The sphere distribution is not saved: ") + e.what());
        return false;
    }
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::SphereDistributionGenerator)
