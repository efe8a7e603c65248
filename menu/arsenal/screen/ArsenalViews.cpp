/*
 * Passes one target fraction on to the panel drivers, skipping those that are missing or not in
 * use.
 */
#include "menu/arsenal/screen/ArsenalViews.h"

#include "engine/ui/LayoutElement.h"

namespace fox::menu {

void EquipItemPanelInterpolatorView::SetTargetFraction(int fraction) {
    const auto target = static_cast<float>(fraction);
    if (_LeftPanelDriver) _LeftPanelDriver->SetTargetFraction(target);
    engine::GameObject* upgrade = _UpgradePanel.get();
    // A skipped bottom panel keeps its earlier target, and activating the upgrade panel later
    // needs another call.
    if (!_BottomPanelDriver || !upgrade || !upgrade->activeInHierarchy()) return;
    // An upgrade panel without a LayoutElement counts as laid out.
    if (auto* layout = upgrade->GetComponent<engine::LayoutElement>(); layout && layout->ignoreLayout())
        return;
    _BottomPanelDriver->SetTargetFraction(target);
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::ArsenalButtonPanel)
FOX_TYPE(fox::menu::ArsenalButtonView)
FOX_TYPE(fox::menu::HeaderStandardTextView)
FOX_TYPE(fox::menu::StatView)
FOX_TYPE(fox::menu::EquipItemPanelInterpolatorView)
FOX_TYPE(fox::menu::UpgradeProcessView)
