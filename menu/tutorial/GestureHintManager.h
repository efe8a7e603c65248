#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/di/DependencyTable.h"
#include "core/resources/IResourceLoaderService.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "menu/tutorial/GestureHint.h"

namespace fox::menu::tutorial {

// Places gesture hints ("Tutorial/Gestures/<name>") on screen, reusing an instance of the name that is
// hidden and making another when all are in use. Nothing in the client uses it yet.
class GestureHintManager final : public engine::MonoBehaviour {
    FOX_CLASS(GestureHintManager, "Tutorial.Common.GestureHintManager", engine::MonoBehaviour)
    FOX_DEPENDENCIES(GestureHintManager, FOX_DEPENDENCY(_ResourceLoaderService))
public:
    static constexpr const char* ResourceFolder = "Tutorial/Gestures/";

    GestureHintManager() = default;
    GestureHintManager(const GestureHintManager& other) : engine::MonoBehaviour(other) {}
    GestureHintManager& operator=(const GestureHintManager&) = delete;

    // Null, logged, for a gesture the resources lack.
    GestureHint* ShowGesture(const std::string& name, const engine::Vector3& position);
    // After `delay` seconds shows the gesture until `hideCondition` holds.
    void ShowCleverGesture(const std::string& name, float delay, const engine::Vector3& position,
                           std::function<bool()> hideCondition);

    std::size_t CachedCount(const std::string& name) const;

    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;

private:
    GestureHint* GetGesture(const std::string& name);
    engine::Coroutine ShowGestureRoutine(std::string name, float delay, engine::Vector3 position,
                                         std::function<bool()> hideCondition);

    std::map<std::string, std::vector<engine::Ref<GestureHint>>> _GesturesCache;
    bool _Initialized = false;
};

}  // namespace fox::menu::tutorial
