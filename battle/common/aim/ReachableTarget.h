#pragma once

#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "match-network/protocol/model/AimDataGroup.h"
#include "runtime/Object.h"

namespace fox::battle::aim {

// A unit that another unit's rays reached: how it lies from an aim origin, and who it is. Detection
// keeps a pool of these and refills them with Init.
class ReachableTarget final : public rt::Object {
    FOX_CLASS(ReachableTarget, "GamePlay.Aim.ReachableTarget", rt::Object)
public:
    using DotFunc = std::function<float(engine::Vector3, engine::Vector3)>;
    using DirectionFunc = std::function<engine::Vector3(engine::Vector3)>;
    using DistanceFunc = std::function<float(engine::Vector3)>;

    ReachableTarget() = default;
    ReachableTarget(DotFunc dot, DirectionFunc direction, DistanceFunc distance,
                    std::shared_ptr<rt::Object> viewsContainer,
                    std::shared_ptr<matchnet::protocol::AimDataGroup> group) {
        Init(std::move(dot), std::move(direction), std::move(distance), std::move(viewsContainer),
             std::move(group));
    }

    void Init(DotFunc dot, DirectionFunc direction, DistanceFunc distance,
              std::shared_ptr<rt::Object> viewsContainer,
              std::shared_ptr<matchnet::protocol::AimDataGroup> group) {
        Dot = std::move(dot);
        Direction = std::move(direction);
        Distance = std::move(distance);
        ViewsContainer = std::move(viewsContainer);
        DataGroup = std::move(group);
    }

    // Where the aim ray from `origin` along `forward` crosses the plane through the hips with the
    // target's direction as normal; the origin itself when the ray runs along that plane.
    engine::Vector3 GetInterceptionCoordinates(engine::Vector3 hips, engine::Vector3 origin,
                                               engine::Vector3 forward) const;
    engine::Vector3 GetInterceptionCoordinates(const engine::Transform& hips, engine::Vector3 origin,
                                               engine::Vector3 forward) const {
        return GetInterceptionCoordinates(hips.position(), origin, forward);
    }

    DotFunc Dot;
    DirectionFunc Direction;
    DistanceFunc Distance;
    std::shared_ptr<rt::Object> ViewsContainer;
    std::shared_ptr<matchnet::protocol::AimDataGroup> DataGroup;
};

}  // namespace fox::battle::aim
