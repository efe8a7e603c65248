#pragma once

#include "core/frame/IUpdateProvider.h"
#include "engine/scene/MonoBehaviour.h"

namespace fox::core {

// Calls its subscribers once per frame while its object is active. Registered as a persistent
// component singleton; subscribers remove their callbacks when they end.
class UpdateProvider final : public engine::MonoBehaviour, public IUpdateProvider {
    FOX_CLASS(UpdateProvider, "UpdateProvider", engine::MonoBehaviour, IUpdateProvider)
public:
    UpdateProvider() = default;
    // A copy starts with no subscribers of its own.
    UpdateProvider(const UpdateProvider& other) : engine::MonoBehaviour(other) {}

    FrameEvent<>& OnUpdate() override { return on_update_; }
    void Update() override { on_update_.Invoke(); }

private:
    FrameEvent<> on_update_;
};

}  // namespace fox::core
