#pragma once

#include "battle/common/cameras/IVirtualCamera.h"
#include "core/ui/View.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::battle {

// The start-of-match camera: it keeps the targets the scene gave it, so whoever hands virtual cameras
// their targets changes nothing here.
class StartGameCameraView final : public core::View, public cameras::IVirtualCamera {
    FOX_CLASS(StartGameCameraView, "GamePlay.Animations.StartGameCameraView", core::View,
              cameras::IVirtualCamera)
public:
    engine::VirtualCamera* VirtualCamera() const override { return _VirtualCamera.get(); }
    void SetFollow(engine::Transform*) override {}
    void SetLookAt(engine::Transform*) override {}
    void SetLookAndFollow(engine::Transform*) override {}
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_VirtualCamera); }

    engine::Ref<engine::VirtualCamera> _VirtualCamera;
};

}  // namespace fox::battle
