/*
 * Builds the responses for loaded objects and keeps the table that maps a request class to its
 * create process. ObjectPoolBase fills the table through Bind and reads it through GetProcess each
 * time it stores a result. Refused bindings and failed lookups are reported through the log
 * callback instead of being thrown.
 */
#include "core/pools/PoolResponseCreateProcess.h"

#include "core/logging/ConsoleLog.h"
#include "core/pools/GameObjectReference.h"
#include "core/pools/SceneObjectReference.h"
#include "runtime/Format.h"

namespace fox::core {

std::shared_ptr<PoolResponse> PoolResponseCreateProcess::Create(engine::Object* loaded) {
    return std::make_shared<PoolResponse>(loaded);
}

// Accepts either kind of reference asset and copies the template it names. It relies on
// GetResponse having turned null away, because the error branch reads the name of loaded.
std::shared_ptr<PoolResponse> FromGameObjectReferenceResponseCreateProcess::Create(engine::Object* loaded) {
    engine::GameObject* prefab = nullptr;
    if (auto* reference = dynamic_cast<GameObjectReference*>(loaded))
        prefab = reference->GetGameObject();
    else if (auto* sceneReference = dynamic_cast<SceneObjectReference*>(loaded))
        // The content's older reference assets name their template the same way.
        prefab = sceneReference->_Reference();
    else {
        ConsoleLog::LogError("InObject <b>" + loaded->name() + "</b> is not <b>GameObjectReference</b>");
        return std::make_shared<PoolResponse>(nullptr);
    }
    // A reference to a missing template has nothing to copy: that is a failed load, not an empty success.
    if (!prefab) return std::make_shared<PoolResponse>(nullptr, PoolResponseStatus::Error);
    // The copy is made once per stored response, so callers with equal requests to one pool share
    // this same copy.
    return std::make_shared<PoolResponse>(engine::Object::Instantiate(prefab));
}

void PoolResponseCreateProcessesContainer::Bind(
    const rt::Type& request, const rt::Type& process,
    const std::function<std::shared_ptr<BasePoolResponseCreateProcess>()>& make) {
    // The first binding of a request class stays in force; a second one only logs a warning.
    if (auto it = processes_.find(&request); it != processes_.end()) {
        log_(false, rt::Format("Request type {0} already bound with {1}", request.FullName(),
                               it->second->GetType().FullName()));
        return;
    }
    for (const auto& [req, bound] : processes_) {
        // Refuses a process class that is the same as, or a base of, one already bound. Once
        // PoolResponseCreateProcess serves one request class, binding it to another is turned
        // down.
        if (process.IsAssignableFrom(bound->GetType())) {
            log_(false, rt::Format("Response create process {0} already bound with {1}", process.FullName(),
                                   req->FullName()));
            return;
        }
    }
    // The factory runs only after both checks, so a refused binding creates no process.
    processes_[&request] = make();
}

BasePoolResponseCreateProcess* PoolResponseCreateProcessesContainer::GetProcess(
    const BasePoolRequest& request) const {
    // The lookup is by exact class: a request derived from a bound class does not inherit its
    // process. The returned pointer stays owned by the container.
    auto it = processes_.find(&request.GetType());
    if (it != processes_.end()) return it->second.get();
    log_(true, rt::Format("Can't find response create process for request type: {0}",
                          request.GetType().FullName()));
    return nullptr;
}

}  // namespace fox::core

FOX_TYPE(fox::core::BasePoolResponseCreateProcess)
FOX_TYPE(fox::core::FromGameObjectReferenceResponseCreateProcess)
FOX_TYPE(fox::core::PoolResponseCreateProcess)
