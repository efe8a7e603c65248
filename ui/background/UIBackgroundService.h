#pragma once

#include <memory>

#include "core/contexts/CoreContextService.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "ui/background/InvokeBuffer.h"

namespace fox::ui {

// Holds the menu's blurred background picture; refresh wishes of one frame become one texture
// request on the next.
class UIBackgroundService final : public core::CoreContextService {
    FOX_CLASS(UIBackgroundService, "UI.UIBackgroundService", core::CoreContextService)
public:
    void Load() override;
    void Unload() override;

    void UpdateBackgroundTexture(engine::RenderTexture* texture);
    engine::RenderTexture* CurrentBackground() const { return currentBackground_.get(); }

private:
    std::unique_ptr<InvokeBuffer> _InvokeBuffer;
    engine::Ref<engine::RenderTexture> currentBackground_;
};

}  // namespace fox::ui
