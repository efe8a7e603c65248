/*
 * Chooses what to render for an item by the first entry of its group array, fires a render request
 * on the signal bus and puts the returned texture into the widget. The reply comes through a
 * callback carried by the signal, either before FireSignal returns or later, and a shared flag
 * tells the two cases apart. Weapons and consumables are described by construct data built from
 * the inventory, equipment and sets by a prefab path. The waiting indicator is faded in after a
 * request that is still open and faded out when its reply arrives.
 */
#include "menu/arsenal/widgets/IconRenderer.h"

#include <utility>

#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "engine/core/Ref.h"
#include "match-network/items/RequestItemModelRenderSignal.h"
#include "match-network/items/UpgradeConstructData.h"
#include "match-network/protocol/items/InventoryUtils.h"
#include "menu/arsenal/widgets/ItemWidgetController.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemMaterialDef.h"
#include "shared-logic/definitions/records/ItemPrefabDef.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "ui/views/ItemRenderTypeView.h"
#include "ui/views/WaitingForIconRenderCanvasGroupView.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::menu {

namespace {

void FadeWaitingForIcon(core::ViewsContainer* widget, bool shown) {
    if (!widget) return;
    if (auto* waiting = widget->GetView<ui::WaitingForIconRenderCanvasGroupView>())
        waiting->SetActive(shown, IconRenderer::kWaitingFade);
}

// A missing definition and a missing path both give an empty string, which RenderIcon takes as
// nothing to render.
std::string PrefabPathOf(const shared::protocol::Item& item) {
    auto prefab = shared::inventory::DefinitionOf<shared::ItemPrefabDef>(item);
    return prefab ? prefab->PrefabPath.ValueOr(std::string()) : std::string();
}

}  // namespace

bool IconRenderer::RenderIcon(const std::shared_ptr<shared::protocol::Item>& item, core::SignalBus& signalBus,
                              const matchnet::ClientContextDataGroup& clientData,
                              core::ViewsContainer* widget, ResultAction resultAction) {
    auto group = item ? shared::inventory::GroupDefOf(*item) : nullptr;
    // Kept on the heap because the callback can run after this function has returned.
    auto done = std::make_shared<bool>(false);
    auto* renderTypeView = widget ? widget->GetView<ui::ItemRenderTypeView>() : nullptr;
    const auto renderType = renderTypeView ? renderTypeView->Type : matchnet::ItemRenderType::Medium;
    const std::string groupText = shared::inventory::GroupText(group.get());
    engine::Ref<core::ViewsContainer> target(widget);
    // Shared because two places call it: the response, which holds a copy of the pointer, and the
    // last branch below, after the original has been moved from.
    auto action = std::make_shared<ResultAction>(std::move(resultAction));
    auto response = [done, target, groupText, action](const std::shared_ptr<matchnet::RenderResult>& result) {
        *done = true;
        // The widget is updated before the caller's action runs, so the action finds the icon in
        // place. A missing result is passed on as a null texture.
        OnRenderReceive(result ? result->Texture.get() : nullptr, target.get(), groupText);
        if (*action) (*action)(result);
    };

    // A null item has no group, so top stays empty and the last branch takes it. That is why the
    // other branches can dereference item without a check.
    const std::string top =
        group && !group->GroupArray().empty() ? group->GroupArray().front() : std::string();
    if (top == "Weapon" || top == "Consumable") {
        const auto& inventory =
            clientData.InventorySharedData ? clientData.InventorySharedData->Inventory : nullptr;
        auto record = inventory
                          ? matchnet::protocol::InventoryUtils::GetWeaponConstructData(
                                *inventory, item, SelectedSetItemEquip(clientData, item.get()).get(), nullptr)
                          : nullptr;
        // Returning false here does not call the action, unlike the false of the last branch.
        if (!record || record->BodyPath.empty()) return false;
        signalBus.FireSignal(matchnet::RequestItemModelRenderSignal<matchnet::protocol::WeaponConstructData>{
            *record, std::move(response), renderType});
    } else if (top == "Equipment") {
        const std::string prefab = PrefabPathOf(*item);
        if (prefab.empty()) return false;
        auto material = shared::inventory::DefinitionOf<shared::ItemMaterialDef>(*item);
        // The material is optional: without one the request still goes out, with an empty material
        // path.
        signalBus.FireSignal(matchnet::RequestItemModelRenderSignal<battle::BodyPartConstructionData>{
            battle::BodyPartConstructionData{
                prefab, material ? material->MaterialPath.ValueOr(std::string()) : std::string()},
            std::move(response), renderType});
    } else if (top == "Sets") {
        const std::string prefab = PrefabPathOf(*item);
        if (prefab.empty()) return false;
        signalBus.FireSignal(matchnet::RequestItemModelRenderSignal<matchnet::UpgradeConstructData>{
            matchnet::UpgradeConstructData{prefab}, std::move(response), renderType});
    } else {
        if (*action) (*action)(nullptr);
        FadeWaitingForIcon(widget, false);
        return false;
    }
    // A picture that came back during the call (a cached one) needs no waiting.
    if (*done) return true;
    // The old icon is hidden just while the reply is open. Without the check above, this would
    // hide a picture that had already been delivered.
    if (widget) {
        if (auto* icons = widget->GetView<ui::ItemIconStatesContainer>())
            if (auto* object = icons->gameObject()) object->SetActive(false);
        FadeWaitingForIcon(widget, true);
    }
    return true;
}

// The indicator fades out even when the texture is null, so a failed render does not leave the
// widget waiting.
void IconRenderer::OnRenderReceive(engine::Texture2D* texture, core::ViewsContainer* widget,
                                   const std::string& itemGroup) {
    if (!widget) return;
    FadeWaitingForIcon(widget, false);
    ui::ViewExtensions::ProcessIcon(widget, texture, GetIconStateByItemGroup(itemGroup));
}

// Every group shares one icon state, so the group text has no effect on the result.
std::string IconRenderer::GetIconStateByItemGroup(const std::string& /*itemGroup*/) {
    return "Weapon";
}

}  // namespace fox::menu
