/*
 * Turns a selected shop offer into a model on the offer point. A selection hides what the point
 * shows and queues Build, which picks one of two asynchronous constructors: a doll for body parts,
 * the item's own model for the rest. Each build takes a number from _Requests, and the answer
 * carries it back, so answers that come out of order can be told apart in Stale before the model
 * is shown. The turning itself, and the _Alive token that silences answers after an unload, come
 * from the base service.
 */
#include "menu/arsenal/models/OfferItemModelPreviewContextService.h"

#include <utility>

#include "core/logging/ConsoleLog.h"
#include "core/scenes/LoadingScreenCheckSignal.h"
#include "core/settings/records/PreviewDollSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "match-network/items/ClientDataUtils.h"
#include "match-network/protocol/items/InventoryUtils.h"
#include "menu/arsenal/flows/ArsenalProcessor.h"
#include "menu/scene/CameraChangePositionSignal.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "ui/background/UIBackgroundSignals.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/screen/BlockKeys.h"
#include "ui/screen/ScreenSignals.h"
#include "ui/views/BodyPartView.h"

namespace fox::menu {

namespace {

using ItemPtr = std::shared_ptr<shared::protocol::Item>;

// Deactivates the direct children and destroys none of them, so the models can be shown again
// later. A null host is accepted because a point may lack one.
void HideChildrenOf(engine::Transform* host) {
    if (!host) return;
    for (int i = 0; i < host->childCount(); ++i) host->GetChild(i)->gameObject()->SetActive(false);
}

// A link asset is named by its path; a part's link by its name: the file names must agree.
bool SameDollLink(const std::shared_ptr<const rt::Object>& partLink, const core::AssetReference* link) {
    // With no link to compare, nothing matches, and DressDoll then paints all parts it can.
    if (!link || !*link) return false;
    const auto* named = dynamic_cast<const ui::Link*>(partLink.get());
    if (!named) return false;
    const std::string& path = link->Path;
    // Only the part after the last slash is compared: "Parts/Head" gives "Head", and a path
    // without a slash is compared whole.
    const auto slash = path.find_last_of('/');
    return named->name == (slash == std::string::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::vector<const rt::Type*> OfferItemModelPreviewContextService::PreviewedStates() const {
    return {&rt::TypeOf<ui::OfferState>()};
}

// The base Load runs first and already subscribes the selection handler through SetupSignalBus,
// before the buffer and constructors below exist. OnObjectUpdated checks _InvokeBuffer for that
// reason.
void OfferItemModelPreviewContextService::Load() {
    PreviewContextService<OfferPreviewPoint>::Load();
    OnRotated = [this] {
        if (_SignalBus) _SignalBus->FireSignal(ui::UIBackgroundUpdateIntentSignal{});
    };
    _InvokeBuffer = std::make_unique<ui::InvokeBuffer>();
    _StandardItemConstructor = std::make_unique<battle::weapons::StandardItemModelConstructor>(
        ResourceLoaderService, _BattlePreWarmService, CoroutineExecutor);
    _ModelConstructor = std::make_unique<battle::UnitModelConstructor>(
        ResourceLoaderService, _BattlePreWarmService, CoroutineExecutor);
    _Encapsulator = std::make_unique<battle::RendererEncapsulator>();
    _OverrideSettings = LoadArsenalOverrideSettings();
    // Without a settings service the default-constructed settings are used, so later code can
    // dereference _OfferSettings unchecked.
    _OfferSettings = _SettingsService ? _SettingsService->GetSettings<OfferPreviewSettings>()
                                      : std::make_shared<OfferPreviewSettings>();
}

// The base call drops the _Alive token, which turns constructor answers still under way into
// no-ops. With the buffer gone too, a later selection signal builds nothing.
void OfferItemModelPreviewContextService::Unload() {
    PreviewContextService<OfferPreviewPoint>::Unload();
    _InvokeBuffer.reset();
}

void OfferItemModelPreviewContextService::SetupSignalBus() {
    _SignalBus->Subscribe<OfferItemSelectedSignal>(
        [this](const OfferItemSelectedSignal& signal) { OnObjectUpdated(&signal); }, this);
}

// Hiding comes before the checks on the item, so selecting nothing, or something that cannot be
// previewed, still clears the old model from the point.
void OfferItemModelPreviewContextService::OnObjectUpdated(const OfferItemSelectedSignal* trigger) {
    OfferPreviewPoint* point = Point();
    if (point) {
        HideChildrenOf(point->WeaponHost.get());
        HideChildrenOf(point->UnitHost.get());
    }
    ItemPtr item = trigger ? trigger->Item : nullptr;
    if (!item || !matchnet::ClientDataUtils::CanBePreviewed(*item) || !_InvokeBuffer) return;
    _InvokeBuffer->Push([this, item] { Build(item); }, false);
}

void OfferItemModelPreviewContextService::Build(const ItemPtr& item) {
    // OnDollDelivered moves the whole point by UnitOffset. Without this reset, an item shown after
    // a doll would keep that offset.
    if (engine::Transform* point = PointTransform()) point->set_localPosition(engine::Vector3{0, 0, 0});
    _SignalBus->FireSignal(CameraChangePositionSignal{CameraPositionType::Offer});
    const std::string group = shared::inventory::GroupOf(shared::inventory::GroupDefOf(*item).get());
    const std::string itemName = shared::inventory::DefIdOf(*item);
    // The number is taken before construction starts, so from here on an answer to an earlier
    // request counts as stale. _RequestedItem changes with it and becomes _ShownItem once this
    // request is delivered.
    const std::int32_t request = _Requests.Next();
    _RequestedItem = item;
    auto failed = WhileAlive<const std::string&>(
        [this, request, itemName](const std::string& message) { OnFailed(request, itemName, message); });
    // The test is on the prefix, so all groups whose names begin with "Equipment" take the doll
    // path. The full group name travels on, because DressDoll needs it to find the offered part.
    if (group.starts_with("Equipment")) {
        battle::UnitModelConstructorData data;
        data.TemplatePaths = DisplayableBodyPartDatas(*ClientData);
        _ModelConstructor->Construct(
            data, battle::LoadingContext{battle::LoadingSource::ArsenalLoad},
            WhileAlive<core::ViewsContainer*>([this, request, group](core::ViewsContainer* root) {
                OnDollDelivered(request, root, group);
            }),
            std::move(failed));
        return;
    }
    const auto* shared = ClientData->InventorySharedData.get();
    if (!shared || !shared->Inventory) return;
    // The installed upgrades come from the set's entry of the arsenal's previewed item.
    std::shared_ptr<shared::protocol::ItemEquip> entry;
    // The entry stays null when there is no previewed item or no selected set, and the construct
    // data is then requested without one.
    if (const ItemPtr& previewed = ClientData->PreviewedItemData->Item)
        if (auto set = ArsenalProcessor::SelectedSetOf(*ClientData))
            entry = set->GetEquippedItem(previewed->GetData<shared::protocol::IdIntData>().get());
    const ItemPtr selected =
        ClientData->SelectedUpgradeData ? ClientData->SelectedUpgradeData->Item : nullptr;
    auto data = matchnet::protocol::InventoryUtils::GetWeaponConstructData(*shared->Inventory, item,
                                                                           entry.get(), selected);
    // An item without a body path has no model to construct, so the build ends here.
    if (!data || data->BodyPath.empty()) return;
    _StandardItemConstructor->Construct(
        data, battle::LoadingContext{battle::LoadingSource::ArsenalLoad},
        WhileAlive<core::ViewsContainer*>(
            [this, request, data](core::ViewsContainer* view) { OnItemDelivered(request, view, data); }),
        std::move(failed));
}

// Each failure is logged, but only the newest request's failure releases the loading block. An
// older one must leave it in place, since a later model is still being waited for.
void OfferItemModelPreviewContextService::OnFailed(std::int32_t request, const std::string& itemName,
                                                   const std::string& message) {
    core::ConsoleLog::LogError("The offer preview of " + itemName + " could not be built: " + message);
    if (_Requests.IsLatest(request))
        _SignalBus->FireSignal(ui::ScreenBlockSignal{std::make_shared<ui::WeaponLoadingKey>(false)});
}

// More than a query: for the newest request it records the delivery and the shown item, and for an
// older one it may start a new build. Call it once per delivered model, before touching the scene.
// For example, if request 2 is shown and request 1 arrives late, RebuildsShownModel can call for
// the item of request 2 to be built again as request 3.
bool OfferItemModelPreviewContextService::Stale(std::int32_t request) {
    if (_Requests.IsLatest(request)) {
        _Requests.Delivered(request);
        _ShownItem = _RequestedItem;
        return false;
    }
    // A later selection is on its way (this model stays hidden in the pool) or shown: a stale
    // construction switched the pooled parts to its own, so the shown one is built again.
    if (RebuildsShownModel(_Requests, request) && _ShownItem) Build(_ShownItem);
    return true;
}

// Shared by both kinds of delivery. The point turns quickly to its default angle with no camera
// move, and dragging is ignored until that turn ends.
void OfferItemModelPreviewContextService::Arrived() {
    _SignalBus->FireSignal(ui::ScreenBlockSignal{std::make_shared<ui::WeaponLoadingKey>(false)});
    RefreshPreviewPoint(true, false, std::nullopt);
}

void OfferItemModelPreviewContextService::OnItemDelivered(
    std::int32_t request, core::ViewsContainer* view,
    const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data) {
    // The null test comes first, so an empty delivery never reaches Stale and is not recorded as
    // shown.
    if (!view || Stale(request)) return;
    Arrived();
    OfferPreviewPoint* point = Point();
    if (point) {
        const bool single = view->gameObject()->GetComponent<ui::UpgradeView>() != nullptr;
        // The model is fitted with the point at its default angle, so the result does not depend
        // on how far the player had turned it. The lambda may capture locals by reference because
        // it runs before the call returns.
        SetActionOnDefaultRotation([&] {
            const PreviewFitNodes nodes{point->Host.get(), point->RotationNode.get(), point->transform()};
            FitPreviewModel(*_Encapsulator, nodes, *view->gameObject(), *_OfferSettings, *_OverrideSettings,
                            data ? data->Weapon.get() : nullptr, !single);
        });
    }
    // Activated after the fitting, so the model is not switched on at its unfitted size and place.
    // This also happens when there is no point.
    view->gameObject()->SetActive(true);
    _SignalBus->FireSignal(
        core::LoadingScreenCheckSignal{core::LoadingScreenCheckSignal::EventType::WeaponLoaded});
}

// Unlike an item, a doll is not fitted to a reference size: it is placed under UnitHost at unit
// scale, and the point itself is shifted instead.
void OfferItemModelPreviewContextService::OnDollDelivered(std::int32_t request, core::ViewsContainer* root,
                                                          const std::string& group) {
    if (!root || Stale(request)) return;
    Arrived();
    OfferPreviewPoint* point = Point();
    engine::Transform* node = root->transform();
    if (point && point->UnitHost) {
        node->SetParent(point->UnitHost.get(), true);
        // Reparenting with the world pose kept leaves arbitrary local values, so position,
        // rotation and scale are all reset to line up with the host.
        node->set_localPosition(engine::Vector3{0, 0, 0});
        node->set_localRotation(engine::Quaternion::identity);
        node->set_localScale(engine::Vector3{1, 1, 1});
    }
    if (point) point->transform()->set_localPosition(_OfferSettings->UnitOffset);
    root->gameObject()->SetActive(true);
    _SignalBus->FireSignal(
        core::LoadingScreenCheckSignal{core::LoadingScreenCheckSignal::EventType::WeaponLoaded});
    DressDoll(*root, group);
}

void OfferItemModelPreviewContextService::DressDoll(core::ViewsContainer& root,
                                                    const std::string& group) const {
    const auto doll = _SettingsService ? _SettingsService->GetSettings<core::PreviewDollSettings>()
                                       : std::make_shared<core::PreviewDollSettings>();
    // The doll animation controller is an authored asset the headless engine does not load by path;
    // the unit keeps the armature's controller.
    const core::AssetReference* link = nullptr;
    // The first entry for the group wins. If none matches, link stays null and no part is exempt
    // from the paint.
    for (const auto& entry : doll->GroupLinkDatas)
        if (entry.Group == group) {
            link = &entry.Link;
            break;
        }
    for (ui::BodyPartView* part : root.gameObject()->GetComponentsInChildren<ui::BodyPartView>()) {
        // The offered part keeps its own look, which makes it stand out against the painted ones.
        if (SameDollLink(part->GetLink(), link)) continue;
        engine::Renderer* renderer = part->Renderer.get();
        auto material = renderer ? renderer->material() : nullptr;
        // Parts without a renderer or a material have nothing to paint and are passed over.
        if (!material) continue;
        material->SetColor("_Color", doll->Color);
        material->SetFloat("_Albedo", doll->Albedo);
        material->SetFloat("_Metallic", doll->Metalic);
        // Smoothness goes to "_Glossiness", the name Unity's Standard shader uses for that value.
        material->SetFloat("_Glossiness", doll->Smoothness);
        material->SetFloat("_Occlusion", doll->Occlusion);
    }
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::OfferItemModelPreviewContextService)
