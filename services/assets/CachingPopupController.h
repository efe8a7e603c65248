#pragma once

#include <memory>

#include "core/di/DependencyTable.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Text.h"
#include "services/assets/LoadingProgressService.h"
#include "ui/notifications/PopupBase.h"
#include "ui/views/progress/SimpleProgressLine.h"

namespace fox::services::assets {

// The caching pop-up: how many of the watched downloads are done ("1/3") and a line over all of them,
// the running one's progress included. It lives with the loading progress service it reads.
class CachingPopupController final : public ui::GlobalNotification::PopupBase {
    FOX_CLASS(CachingPopupController, "GlobalNotification.Popups.CachingPopup.CachingPopupController",
              ui::GlobalNotification::PopupBase)
    FOX_DEPENDENCIES(CachingPopupController, FOX_DEPENDENCY(_ProgressService))
public:
    std::shared_ptr<LoadingProgressService> _ProgressService;
    engine::Ref<engine::Text> _CountText;
    engine::Ref<ui::SimpleProgressLine> _ProgressLine;

    void Awake() override { InjectFromGlobalContainer(); }
    // Starts over the tasks the service watches now.
    void SetParameters(const ui::GlobalNotification::GlobalNotificationSignal& request) override;
    bool Running() const { return _Routine.running(); }

    void RemapReferences(const engine::ObjectRemap& remap) override {
        PopupBase::RemapReferences(remap);
        remap(_CountText);
        remap(_ProgressLine);
    }

private:
    engine::Coroutine Progress(std::shared_ptr<const CacheTaskList> tasks);
    void SetLine(float value);

    engine::CoroutineHandle _Routine;
};

}  // namespace fox::services::assets
