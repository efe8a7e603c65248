#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

// The cameras' signals (the fields of view travel in weapons::ChangeFovSignal).
namespace fox::battle::cameras {

// A hit or a blast flashes the screen by this much.
struct PostProccessCameraSignal {
    FOX_STRUCT(PostProccessCameraSignal, "GamePlay.Cameras.PostProccessCameraSignal")
    float AbberationValue = 0.0f;
};

// The sniper scope shows (`IsActive`) or hides the hands and weapon.
struct ActivateSecondCameraSignal {
    FOX_STRUCT(ActivateSecondCameraSignal, "GamePlay.Cameras.ActivateSecondCameraSignal")
    std::shared_ptr<shared::protocol::IdIntData> Id;
    bool IsActive = false;
};

class SetCameraRootSignal final : public rt::Object {
    FOX_CLASS(SetCameraRootSignal, "GamePlay.Cameras.SetCameraRootSignal", rt::Object)
public:
    engine::Ref<engine::Transform> Transform;
};

// The dead local player may respawn now.
struct RespawnIsUnlockedSignal {
    FOX_STRUCT(RespawnIsUnlockedSignal, "Gameplay.UI.RespawnIsUnlockedSignal")
};

// The developer console forces the screen's desaturation.
struct SetDesaturationSignal {
    FOX_STRUCT(SetDesaturationSignal, "GamePlay.Cameras.SetDesaturationSignal")
    float Value = 0.0f;
};

}  // namespace fox::battle::cameras
