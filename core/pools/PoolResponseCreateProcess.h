/*
 * Defines the step between a loaded object and the response given to callers, with one process
 * class per way of building it. GetResponse deals with a failed load and passes the rest to the
 * virtual Create, while the container finds the process by the request's class.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/pools/PoolRequest.h"

namespace fox::core {

// Turns a loaded object into a response.
class BasePoolResponseCreateProcess : public rt::Object {
    FOX_CLASS(BasePoolResponseCreateProcess, "Pools.BasePoolResponseCreateProcess", rt::Object)
public:
    // The null check sits here, ahead of the virtual call, so no Create override has to repeat it.
    std::shared_ptr<PoolResponse> GetResponse(engine::Object* loaded) {
        if (!loaded) return std::make_shared<PoolResponse>(nullptr, PoolResponseStatus::Error);
        return Create(loaded);
    }

protected:
    // Called with a non-null object. An override reports its own failure with an Error status and
    // must not return null, since the pool reads the status straight away.
    virtual std::shared_ptr<PoolResponse> Create(engine::Object* loaded) = 0;
};

// Wraps the loaded object as it is, without copying it.
class PoolResponseCreateProcess final : public BasePoolResponseCreateProcess {
    FOX_CLASS(PoolResponseCreateProcess, "Pools.PoolResponseCreateProcess", BasePoolResponseCreateProcess)
protected:
    std::shared_ptr<PoolResponse> Create(engine::Object* loaded) override;
};

// Copies the template that a loaded GameObjectReference names.
class FromGameObjectReferenceResponseCreateProcess final : public BasePoolResponseCreateProcess {
    FOX_CLASS(FromGameObjectReferenceResponseCreateProcess,
              "Pools.FromGameObjectReferenceResponseCreateProcess", BasePoolResponseCreateProcess)
protected:
    std::shared_ptr<PoolResponse> Create(engine::Object* loaded) override;
};

// One create process per request class.
class PoolResponseCreateProcessesContainer {
public:
    using Log = std::function<void(bool error, const std::string& text)>;
    // The callback must not be empty, because it is called without a check. Its flag is false for
    // a refused binding and true for a failed lookup.
    explicit PoolResponseCreateProcessesContainer(Log log) : log_(std::move(log)) {}

    template <class TRequest, class TProcess>
    void Bind() {
        // The types are used for the checks and the lambda delays construction, so TProcess needs
        // a default constructor.
        Bind(rt::TypeOf<TRequest>(), rt::TypeOf<TProcess>(), [] { return std::make_shared<TProcess>(); });
    }
    void Bind(const rt::Type& request, const rt::Type& process,
              const std::function<std::shared_ptr<BasePoolResponseCreateProcess>()>& make);
    // Null, with the error logged, for a request class bound to none.
    BasePoolResponseCreateProcess* GetProcess(const BasePoolRequest& request) const;

private:
    Log log_;
    // Keyed by the address of the class's Type. One process instance serves all requests of its
    // class, so it should hold no state about a single request.
    std::map<const rt::Type*, std::shared_ptr<BasePoolResponseCreateProcess>> processes_;
};

}  // namespace fox::core
