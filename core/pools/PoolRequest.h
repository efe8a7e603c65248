#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "runtime/Object.h"

namespace fox::core {

// A request for a loaded object by path; equal to another of the same class, path and scene flag.
class BasePoolRequest : public rt::Object {
    FOX_CLASS(BasePoolRequest, "Pools.BasePoolRequest", rt::Object)
public:
    std::optional<std::string> Path;  // none: no path
    bool IsOnScene = false;

    bool Equals(const BasePoolRequest& other) const {
        return &GetType() == &other.GetType() && Path == other.Path && IsOnScene == other.IsOnScene;
    }
    std::size_t GetHashCode() const {
        const std::size_t path = Path && !Path->empty() ? std::hash<std::string>{}(*Path) * 397 : 0;
        return path ^ std::hash<bool>{}(IsOnScene);
    }
    friend bool operator==(const BasePoolRequest& a, const BasePoolRequest& b) { return a.Equals(b); }

protected:
    BasePoolRequest(std::optional<std::string> path, bool isOnScene)
        : Path(std::move(path)), IsOnScene(isOnScene) {}
};

// The resource itself (or its copy in the scene).
class PoolRequest final : public BasePoolRequest {
    FOX_CLASS(PoolRequest, "Pools.PoolRequest", BasePoolRequest)
public:
    PoolRequest(std::optional<std::string> path, bool isOnScene)
        : BasePoolRequest(std::move(path), isOnScene) {}
};

// A copy of the template that the loaded reference asset names.
class FromGoReferencePoolRequest final : public BasePoolRequest {
    FOX_CLASS(FromGoReferencePoolRequest, "Pools.FromGoReferencePoolRequest", BasePoolRequest)
public:
    FromGoReferencePoolRequest(std::optional<std::string> path, bool isOnScene)
        : BasePoolRequest(std::move(path), isOnScene) {}
};

enum class PoolResponseStatus { Success = 0, Error = 1 };

class PoolResponse final : public rt::Object {
    FOX_CLASS(PoolResponse, "Pools.PoolResponse", rt::Object)
public:
    explicit PoolResponse(engine::Object* object, PoolResponseStatus status = PoolResponseStatus::Success)
        : Status(status), Object(object) {}
    PoolResponseStatus Status;
    engine::Ref<engine::Object> Object;
};

// Map keys by request value.
struct PoolRequestHash {
    std::size_t operator()(const std::shared_ptr<const BasePoolRequest>& r) const {
        return r ? r->GetHashCode() : 0;
    }
};
struct PoolRequestEqual {
    bool operator()(const std::shared_ptr<const BasePoolRequest>& a,
                    const std::shared_ptr<const BasePoolRequest>& b) const {
        return a && b ? a->Equals(*b) : a == b;
    }
};

}  // namespace fox::core
