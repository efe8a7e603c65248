/*
 * Turns a unit's arsenal, health and rating numbers into what the death panel and the equipment
 * selection panel show. Both weapon paths end in one fill routine, which sets the texts at once,
 * turns on a waiting view and asks over the signal bus for a rendered picture. The picture arrives
 * through a callback that may run much later, so each processor that requests one owns a shared
 * flag, which the callback holds weakly and tests before it touches a widget.
 */
#include "battle/death/killer-arsenal/KillerArsenalProcessors.h"

#include <algorithm>
#include <cmath>

#include <algorithm>
#include <utility>

#include "core/libraries/IconLibraries.h"
#include "core/logging/ConsoleLog.h"
#include "engine/render/Texture2D.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/items/RequestItemModelRenderSignal.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/items/InventoryUtils.h"
#include "match-network/protocol/items/ItemConfigsContainer.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemMaxLevelDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "ui/views/ItemRenderTypeView.h"
#include "ui/views/LabelViews.h"
#include "ui/views/PictureViews.h"
#include "ui/views/WaitingForIconRenderCanvasGroupView.h"
#include "ui/widgets/ItemViews.h"

namespace fox::battle::death {

namespace {

constexpr float kKillerWidgetFade = 0.21f;

// Goes through the item's wrapped definitions; an item without them gives null, as a failed lookup
// may, so callers test the result before use.
template <class TDef>
std::shared_ptr<TDef> KillerItemDef(const shared::protocol::Item& item) {
    auto wrapped = item.GetData<shared::protocol::WrappedDefinitionsData>();
    return wrapped && wrapped->Definitions
               ? matchnet::protocol::ItemClientExtensions::GetDefinition<TDef>(*wrapped->Definitions)
               : nullptr;
}

// An item without id data reads as -1, which lets the searches below compare ids without a null
// check of their own.
std::int32_t KillerItemId(const shared::protocol::Item& item) {
    auto id = item.GetData<shared::protocol::IdIntData>();
    return id ? id->Id : -1;
}

// Compares whole parts of the group, so a part that merely contains the word does not count. An
// item without a group definition is no helmet.
bool KillerItemIsHelmet(const shared::protocol::Item& item) {
    auto group = KillerItemDef<shared::ItemGroupDef>(item);
    if (!group) return false;
    const auto& parts = group->GroupArray();
    return std::find(parts.begin(), parts.end(), "Helmet") != parts.end();
}

// The configured visual name, else the definition's name.
std::string KillerItemVisualName(const shared::protocol::Item& item) {
    // Any step may come up empty: no config data, a container of another type or no visual name in
    // it all fall through to the definition. An item with neither gives an empty string.
    if (auto config = item.GetData<shared::protocol::ItemConfigData>())
        if (auto container =
                std::dynamic_pointer_cast<matchnet::protocol::ItemConfigsContainer>(config->ItemConfigs))
            if (auto visual = container->GetConfig<matchnet::ItemVisualNameConfig>()) return visual->Name;
    auto name = KillerItemDef<shared::ItemNameDef>(item);
    return name ? name->Name.ValueOr(std::string()) : std::string();
}

// Null slots are passed over and the first item with the id wins; null means the inventory does
// not hold it.
std::shared_ptr<shared::protocol::Item> KillerInventoryItem(const shared::protocol::Inventory& inventory,
                                                            std::int32_t id) {
    for (const auto& item : inventory.Items())
        if (item && KillerItemId(*item) == id) return item;
    return nullptr;
}

// The selected set's entry of the item, if it has one.
const shared::protocol::ItemEquip* KillerItemEquip(const ArsenalDataGroup& arsenal, std::int32_t id) {
    // The result is a borrowed pointer to an entry the equipment data owns, so it must be used
    // while that data is still held and not be stored.
    auto set =
        arsenal.SelectedEquipmentData ? arsenal.SelectedEquipmentData->EquipmentItemDataGroup() : nullptr;
    if (!set || !set->EquipmentData || !set->EquipmentData->ItemEquips) return nullptr;
    for (const auto& entry : *set->EquipmentData->ItemEquips)
        if (entry && entry->ItemId && entry->ItemId->Id == id) return entry.get();
    return nullptr;
}

// Name, level canvas (when asked), waiting view and the picture's request; the answer shows the picture.
void FillKillerWidget(ui::ItemWidgetView& widget, const shared::protocol::Item& item,
                      const std::shared_ptr<matchnet::protocol::WeaponConstructData>& record, bool withLevel,
                      core::SignalBus* bus, const std::shared_ptr<bool>& owner) {
    if (auto* name = widget.GetView<ui::ItemNameView>()) name->set_Text(KillerItemVisualName(item));
    if (auto* canvas = withLevel ? widget.GetView<ui::ItemLevelCanvasView>() : nullptr) {
        auto maxDef = KillerItemDef<shared::ItemMaxLevelDef>(item);
        const std::int32_t maxLevel = maxDef ? maxDef->MaxLevel : 0;
        auto level = item.GetData<shared::protocol::LevelData>();
        // Both texts hang on the level data and the level view; without either, the maximum is not
        // written and the texts stay as they were.
        if (auto* levelText = widget.GetView<ui::ItemLevelTextView>(); level && levelText) {
            levelText->set_Text(std::to_string(level->Level));
            if (auto* maxText = widget.GetView<ui::ItemMaxLevelTextView>())
                maxText->set_Text(std::to_string(maxLevel));
        }
        // The level is shown only where there is more than one to reach: a maximum of 1, or the 0
        // that stands in for a missing definition, hides the canvas.
        canvas->gameObject()->SetActive(maxLevel > 1);
    }
    // Turned on before the request goes out, so that an answer delivered during FireSignal itself
    // would still be the last to set it and leave it off.
    if (auto* waiting = widget.GetView<ui::WaitingForIconRenderCanvasGroupView>())
        waiting->SetActive(true, kKillerWidgetFade);
    else
        core::ConsoleLog::LogError("Cant get waiting view for " + widget.name());
    if (!record || !bus) return;
    auto* renderType = widget.GetView<ui::ItemRenderTypeView>();
    // A widget that does not state its render type gets the small picture.
    const auto type = renderType ? renderType->Type : matchnet::ItemRenderType::Small;
    engine::Ref<ui::ItemWidgetView> target(&widget);
    std::weak_ptr<bool> alive = owner;
    bus->FireSignal(matchnet::RequestItemModelRenderSignal<matchnet::protocol::WeaponConstructData>{
        *record,
        [alive, target](const std::shared_ptr<matchnet::RenderResult>& result) {
            // The lock fails once the flag is freed, and the value covers a flag that someone else
            // still holds after the processor's destructor cleared it. The widget has a lifetime
            // of its own, so target is tested as well.
            auto live = alive.lock();
            if (!live || !*live || !target) return;
            if (auto* w = target->GetView<ui::WaitingForIconRenderCanvasGroupView>())
                w->SetActive(false, kKillerWidgetFade);
            // An answer without a result clears the texture, so the picture of a weapon shown
            // earlier does not stay under the new name.
            if (auto* image = target->GetView<ui::ItemImageView>(); image && image->Image())
                image->Image()->set_texture(result ? result->Texture.get() : nullptr);
        },
        type});
}

}  // namespace

KillerArsenalProcessor::KillerArsenalProcessor(std::shared_ptr<core::SignalBus> signalBus,
                                               ui::ItemWidgetView* murderWeapon, ui::ImageView* killerImage,
                                               IconPathOf iconPath)
    : _SignalBus(std::move(signalBus)),
      _MurderWeapon(murderWeapon),
      _KillerImage(killerImage),
      iconPath_(iconPath ? std::move(iconPath) : IconPathOf([](const std::string& id) {
          return core::IconLibraries::Instance().GetIcon(id, core::IconSizeType::Default);
      })) {}

KillerArsenalProcessor::~KillerArsenalProcessor() {
    *_Alive = false;
}

// Sprites are cached by path, not by id, so two ids that lead to the same path share one. The map
// owns them and nothing is removed from it, which keeps the returned pointer valid for as long as
// the processor lives. An empty path gives null and adds no entry.
engine::Sprite* KillerArsenalProcessor::Icon(const std::string& id) {
    const std::string path = iconPath_(id);
    if (path.empty()) return nullptr;
    auto& sprite = _Icons[path];
    if (!sprite) sprite = std::make_unique<engine::Sprite>(path);
    return sprite.get();
}

// The first helmet in the inventory decides and ends the search. If it has no id data or no icon
// path, the portrait is set to a null sprite; if there is no helmet at all, the portrait is left
// as it was.
void KillerArsenalProcessor::ShowPortrait(const ArsenalDataGroup& arsenal) {
    if (!arsenal.InventorySharedData || !arsenal.InventorySharedData->Inventory) return;
    for (const auto& item : arsenal.InventorySharedData->Inventory->Items()) {
        if (!item || !KillerItemIsHelmet(*item)) continue;
        auto defId = item->GetData<shared::protocol::DefIdData>();
        engine::Sprite* sprite = defId ? Icon(defId->Id.ValueOr(std::string())) : nullptr;
        if (_KillerImage && _KillerImage->Image()) _KillerImage->Image()->set_sprite(sprite);
        return;
    }
}

void KillerArsenalProcessor::ProcessArsenal(const ArsenalDataGroup& arsenal, std::int32_t murderEquipId) {
    ShowPortrait(arsenal);
    std::shared_ptr<matchnet::protocol::WeaponConstructData> record;
    auto set =
        arsenal.SelectedEquipmentData ? arsenal.SelectedEquipmentData->EquipmentItemDataGroup() : nullptr;
    // The selected set is searched first because its records already hold the construct data that
    // the picture request needs; for a weapon found only in the inventory it has to be built
    // below.
    if (arsenal.WeaponEquipmentData)
        if (const auto* list = arsenal.WeaponEquipmentData->Find(set))
            for (const auto& r : *list)
                if (r && r->Weapon && KillerItemId(*r->Weapon) == murderEquipId) {
                    record = r;
                    break;
                }
    std::shared_ptr<shared::protocol::Item> item = record ? record->Weapon : nullptr;
    if (!item) {
        // A weapon of another set (or dropped from the sets) is still in the inventory.
        if (!arsenal.InventorySharedData || !arsenal.InventorySharedData->Inventory) return;
        const auto& inventory = *arsenal.InventorySharedData->Inventory;
        item = KillerInventoryItem(inventory, murderEquipId);
        // When the inventory lacks the weapon too, the portrait has already been updated and the
        // weapon widget keeps its former content.
        if (!item) return;
        record = matchnet::protocol::InventoryUtils::GetWeaponConstructData(
            inventory, item, KillerItemEquip(arsenal, murderEquipId), nullptr);
    }
    ShowWeapon(*item, record);
}

void KillerArsenalProcessor::ShowWeapon(
    const shared::protocol::Item& item,
    const std::shared_ptr<matchnet::protocol::WeaponConstructData>& record) {
    // The killing weapon is shown with its level; the equipment selection panel passes false and
    // leaves its level views alone.
    if (_MurderWeapon) FillKillerWidget(*_MurderWeapon, item, record, true, _SignalBus.get(), _Alive);
}

UnitArsenalUIProcessor::UnitArsenalUIProcessor(std::shared_ptr<core::SignalBus> signalBus,
                                               const core::ViewsContainer& panel)
    : _SignalBus(std::move(signalBus)) {
    // The order collected here matters later: ProcessArsenal takes the first node that matches, so
    // it decides between nodes whose item types overlap. A node without a widget component is kept
    // with an empty reference.
    for (auto* node : panel.GetViews<ui::NodeSetupView>())
        _ItemWidgetNodes.push_back(
            {engine::Ref<ui::NodeSetupView>(node),
             engine::Ref<ui::ItemWidgetView>(node->GetComponent<ui::ItemWidgetView>())});
}

void UnitArsenalUIProcessor::ProcessArsenal(const ArsenalDataGroup& arsenal) {
    auto set =
        arsenal.SelectedEquipmentData ? arsenal.SelectedEquipmentData->EquipmentItemDataGroup() : nullptr;
    const auto* list = arsenal.WeaponEquipmentData ? arsenal.WeaponEquipmentData->Find(set) : nullptr;
    if (!list) return;
    for (const auto& record : *list) {
        if (!record || !record->Weapon) continue;
        auto groupDef = KillerItemDef<shared::ItemGroupDef>(*record->Weapon);
        const std::string group = groupDef ? groupDef->Group.ValueOr(std::string()) : std::string();
        const ItemWidgetNode* found = nullptr;
        // This is a substring test: a node of type "Gun" would take a weapon of group "HeavyGun".
        // A weapon without a group definition has an empty group, in which no non-empty type can
        // occur, so it ends in the error below.
        for (const auto& n : _ItemWidgetNodes)
            if (n.Node && group.find(n.Node->ItemType) != std::string::npos) {
                found = &n;
                break;
            }
        if (!found) {
            auto nameDef = KillerItemDef<shared::ItemNameDef>(*record->Weapon);
            core::ConsoleLog::LogError("Can't find view for item " +
                                       (nameDef ? nameDef->Name.ValueOr(std::string()) : std::string()) +
                                       " group: " + group);
            // One weapon without a place does not keep the rest of the set from being shown.
            continue;
        }
        // The node may have matched without having a widget; the weapon is then passed over
        // without an error.
        if (found->Widget)
            FillKillerWidget(*found->Widget, *record->Weapon, record, false, _SignalBus.get(), _Alive);
    }
}

void EnemyProfileUIProcessor::ProcessProfile(const std::shared_ptr<HealthDataGroup>& group) {
    if (!group) return;
    if (_UserNameView)
        _UserNameView->set_Text(group->NameData ? group->NameData->Name.ValueOr(std::string()) : "");
    // The update controller is built around a single group, so each profile gets a new one, and
    // the assignment destroys the one made for the unit shown before.
    _HealthViewUpdateController = std::make_unique<HealthViewUpdateController>(_HealthView.get(), group);
    _HealthViewUpdateController->Refresh();
}

// Each view is written on its own, so a panel that lacks one still shows the other numbers.
void PlayerStatProcessor::Process(std::int32_t kills, std::int32_t position, std::int32_t points) {
    if (_PlayerKillsView) _PlayerKillsView->set_Text(std::to_string(kills));
    if (_PlayerPositionView) _PlayerPositionView->set_Text(std::to_string(position));
    if (_PlayerPointsView) _PlayerPointsView->set_Text(std::to_string(points));
}

}  // namespace fox::battle::death
