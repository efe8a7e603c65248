#pragma once

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "runtime/Object.h"

namespace fox::ui::GlobalNotification {

// The pools of ready-made item cards; so far only where the medium pool is to be made.
class ItemWidgetPoolService : public rt::Object {
    FOX_CLASS(ItemWidgetPoolService, "GlobalNotification.ItemWidgetPoolService", rt::Object)
public:
    // Once: later calls keep the first root.
    void CreateMediumWidgetsPool(core::View* root) {
        if (!_MediumPoolRoot) _MediumPoolRoot = engine::Ref<core::View>(root);
    }
    core::View* MediumPoolRoot() const { return _MediumPoolRoot.get(); }

private:
    engine::Ref<core::View> _MediumPoolRoot;
};

}  // namespace fox::ui::GlobalNotification
