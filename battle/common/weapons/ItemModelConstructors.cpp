/*
 * Builds weapon models from pooled parts: a body plus upgrade parts, loaded separately and joined
 * once they have arrived. StandardItemModelConstructor starts a WeaponConstructionProcess, which
 * checks the paths, requests the loads, collects the results in OnBody and OnUpgrade, and in
 * Finish adjusts the bullet parts, mounts the upgrades on matching sockets and reports the root.
 * The load callbacks keep the process alive, and _Ended lets it report once at most.
 * TpsWeaponModelConstructor takes a shorter path: one model from a suffixed path, with no upgrades
 * mounted.
 */
#include "battle/common/weapons/ItemModelConstructors.h"

#include <algorithm>
#include <utility>

#include "battle/common/weapons/WeaponViews.h"
#include "core/logging/ConsoleLog.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace fox::battle::weapons {

namespace {

template <class TView>
void ShowFirstBelow(ui::UpgradeView& part, bool show) {
    // The search includes inactive children, since a view hidden by an earlier call must be found
    // again to be shown.
    if (auto* view = part.gameObject()->GetComponentInChildren<TView>(true))
        view->gameObject()->SetActive(show);
}

// The item a model path came from, for refusals.
std::string ItemNameOf(const matchnet::protocol::WeaponConstructData& data) {
    auto wrapped = data.Weapon ? data.Weapon->GetData<shared::protocol::WrappedDefinitionsData>() : nullptr;
    auto name = wrapped ? wrapped->Get<shared::ItemNameDef>() : nullptr;
    return name && name->Name ? *name->Name : std::string();
}

// Every path of the data inside the resources, or the refusal naming item and path.
bool CheckPaths(const matchnet::protocol::WeaponConstructData& data, const std::string& bodyPath,
                std::string& error) {
    const std::string item = ItemNameOf(data);
    if (!ModelConstructorBase::IsSafeModelPath(item, bodyPath, error)) return false;
    for (const std::string& path : data.UpgradesPaths)
        if (!ModelConstructorBase::IsSafeModelPath(item, path, error)) return false;
    return true;
}

void Refuse(const std::string& error, const IItemModelConstructor::Failed& failed) {
    core::ConsoleLog::LogError(error);
    if (failed) failed(error);
}

}  // namespace

void ArsenalBulletModificator::ModifyUpgrade() {
    ui::UpgradeView* part = _UpgradeView.get();
    if (!part) return;
    ShowFirstBelow<ui::BulletPackView>(*part, false);
    auto* types = part->gameObject()->GetComponentInChildren<ui::BulletTypeView>(true);
    const auto& group = _WeaponConstructData ? _WeaponConstructData->_ItemGroupDef : nullptr;
    if (types && group && !group->GroupArray().empty()) types->SetBulletActive(group->GroupArray().back());
}

void InHandBulletModificator::ModifyUpgrade() {
    if (ui::UpgradeView* part = _UpgradeView.get()) {
        ShowFirstBelow<ui::BulletPackView>(*part, false);
        ShowFirstBelow<ui::BulletTypeView>(*part, false);
    }
}

void RenderBulletModificator::ModifyUpgrade() {
    if (ui::UpgradeView* part = _UpgradeView.get()) {
        // Both views are set, not just the one to show, because a pooled part can come back in the
        // state another modificator left it.
        ShowFirstBelow<ui::BulletPackView>(*part, true);
        ShowFirstBelow<ui::BulletTypeView>(*part, false);
    }
}

std::unique_ptr<UpgradeModificatorBase> UpgradeModificatorFactory::GetUpgradeModificator(
    ui::UpgradeView* view, const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data,
    const LoadingContext& context) {
    if (!dynamic_cast<ui::BulletPartView*>(view)) return nullptr;
    // The arsenal case needs both conditions: an arsenal load for another slot group falls through
    // to the in-hand version, as does any other source except RenderLoad.
    if (context.Source == LoadingSource::ArsenalLoad &&
        context.SlotGroupType == shared::protocol::SlotGroupType::Bullet)
        return std::make_unique<ArsenalBulletModificator>(view, data);
    if (context.Source == LoadingSource::RenderLoad)
        return std::make_unique<RenderBulletModificator>(view, data);
    return std::make_unique<InHandBulletModificator>(view, data);
}

void StandardItemModelConstructor::Construct(
    const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data, LoadingContext context,
    Constructed constructed, Failed failed) {
    if (!data) return;
    std::make_shared<WeaponConstructionProcess>(*this)->Process(data, context, std::move(constructed),
                                                                std::move(failed));
}

void WeaponConstructionProcess::Process(std::shared_ptr<matchnet::protocol::WeaponConstructData> data,
                                        LoadingContext context,
                                        IItemModelConstructor::Constructed onConstructed,
                                        IItemModelConstructor::Failed onConstructError) {
    Data = std::move(data);
    Context = context;
    OnConstructed = std::move(onConstructed);
    OnConstructError = std::move(onConstructError);
    _Path = Data->BodyPath;
    _LoadedDataCount = static_cast<int>(Data->UpgradesPaths.size());
    std::string error;
    // All paths are tested before the first request, so one refused upgrade path means that
    // nothing is loaded.
    if (!CheckPaths(*Data, _Path, error)) {
        Refuse(error, OnConstructError);
        return;
    }
    // The callbacks hold this pointer. Construct does not keep the process, so without it the
    // process would be destroyed before its loads finish.
    auto self = shared_from_this();
    auto onError = [self](const std::string& message) { self->OnError(message); };
    Constructor->LoadFromPoolByGameObjectReference<core::ViewsContainer>(
        _Path, true, [self](core::ViewsContainer* body) { self->OnBody(body); }, onError);
    for (const std::string& path : Data->UpgradesPaths)
        Constructor->LoadFromPoolByGameObjectReference<ui::UpgradeView>(
            path, true, [self](ui::UpgradeView* part) { self->OnUpgrade(part); }, onError);
}

void WeaponConstructionProcess::OnBody(core::ViewsContainer* body) {
    if (_Ended || !body) return;
    RootObject = body;
    if (!body->transform()->parent())
        body->transform()->set_position(
            engine::Vector3{0, static_cast<float>(NumbersLibrary::HEIGHT_LOADED_OBJECTS), 0});
    // Set as soon as the body is there, so a reader of the data can see a body whose upgrades are
    // not mounted yet.
    Data->ViewContainer = std::make_shared<WeaponViewsContainer>(body);
    TryFinish();
}

void WeaponConstructionProcess::OnUpgrade(ui::UpgradeView* part) {
    if (_Ended || !part) return;
    ConstructionRendererQueue.emplace_back(part);
    TryFinish();
}

void WeaponConstructionProcess::OnError(const std::string& message) {
    if (_Ended) return;
    // The first failure ends the construction. Parts that arrive later are ignored, and a second
    // failure is not reported.
    _Ended = true;
    if (OnConstructError) OnConstructError(message);
}

void WeaponConstructionProcess::TryFinish() {
    // Body and parts can arrive in any order, so both callbacks run this test. With two upgrades,
    // the third successful callback finishes the model.
    if (!RootObject || static_cast<int>(ConstructionRendererQueue.size()) < _LoadedDataCount) return;
    _Ended = true;
    Finish();
}

void WeaponConstructionProcess::Finish() {
    core::ViewsContainer* root = RootObject.get();
    if (!root) return;
    // The root can itself be an upgrade part, and its bullets then need the same treatment as a
    // mounted part's.
    if (auto* upgrade = dynamic_cast<ui::UpgradeView*>(root))
        if (auto modificator = UpgradeModificatorFactory::GetUpgradeModificator(upgrade, Data, Context))
            modificator->ModifyUpgrade();
    for (const engine::Ref<ui::UpgradeView>& queued : ConstructionRendererQueue) {
        ui::UpgradeView* part = queued.get();
        if (!part) continue;
        if (auto modificator = UpgradeModificatorFactory::GetUpgradeModificator(part, Data, Context))
            modificator->ModifyUpgrade();
        Mount(*part);
    }
    root->gameObject()->SetActive(Context.Source == LoadingSource::InHandLoad);
    // Comes after the root's own SetActive, so where both touch the same object this one decides.
    // With a single response there is nothing else to hide.
    if (Constructor->ObjectPool().ResponseDictionary().size() > 1) ShowOnlyCurrentParts();
    if (OnConstructed) OnConstructed(root);
}

void WeaponConstructionProcess::Mount(ui::UpgradeView& part) {
    core::ViewsContainer& body = *RootObject.get();
    const std::shared_ptr<ui::Link>& link = part.GetLink();
    ui::LinkView* socket = nullptr;
    // Links are compared by identity, so part and socket must refer to the same Link object; an
    // equal name is not enough. The part itself is excluded because it carries a link too.
    if (link)
        for (ui::LinkView* view : body.GetViews<ui::LinkView>())
            if (view != &part && view->GetLink() == link) {
                socket = view;
                break;
            }
    if (!socket) {
        core::ConsoleLog::LogError("Cant find link in " + body.gameObject()->name() + " for " +
                                   (link ? link->name : std::string("null")));
        return;
    }
    engine::Transform* node = part.transform();
    node->SetParent(socket->transform(), false);
    // A pooled part may keep an offset from its last use; resetting the local transform puts it
    // exactly on the socket.
    node->set_localPosition(engine::Vector3{0, 0, 0});
    node->set_localRotation(engine::Quaternion::identity);
    node->set_localScale(engine::Vector3{1, 1, 1});
    // Listing the part's views on the body lets lookups on the body find them, including sockets
    // for parts mounted later. The duplicate test covers a pooled part that is mounted on the same
    // body again.
    for (const engine::Ref<core::View>& child : part.Views)
        if (core::View* view = child.get();
            view &&
            std::none_of(body.Views.begin(), body.Views.end(),
                         [view](const engine::Ref<core::View>& listed) { return listed.get() == view; }))
            body.Views.emplace_back(view);
    // Lookups that missed before may find the part's views now; an empty remap keeps every handle and
    // drops the container's lookup cache.
    body.RemapReferences(engine::ObjectRemap{});
}

void WeaponConstructionProcess::ShowOnlyCurrentParts() {
    const auto& paths = Data->UpgradesPaths;
    for (const auto& [request, response] : Constructor->ObjectPool().ResponseDictionary()) {
        auto* object = response ? dynamic_cast<engine::GameObject*>(response->Object.get()) : nullptr;
        if (!object) continue;
        const std::string path = request->Path.value_or("");
        // If the pool holds a body and two scopes, and the data names the body and the second
        // scope, the first scope is hidden.
        object->SetActive(path == Data->BodyPath ||
                          std::find(paths.begin(), paths.end(), path) != paths.end());
    }
}

void TpsWeaponModelConstructor::Construct(
    const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data, LoadingContext,
    Constructed constructed, Failed failed) {
    if (!data) return;
    // The suffix goes on before the check, so the path tested is the one loaded: "guns/rifle"
    // becomes "guns/rifle_TPS". Upgrade paths are not used here.
    const std::string path = data->BodyPath + "_TPS";
    std::string error;
    if (!IsSafeModelPath(ItemNameOf(*data), path, error)) {
        Refuse(error, failed);
        return;
    }
    // The weak pointer keeps a pending load from holding the data alive. If the data is gone when
    // the model arrives, the model is still activated and reported.
    LoadFromPoolByGameObjectReference<core::ViewsContainer>(
        path, true,
        [constructed = std::move(constructed), weak = std::weak_ptr(data)](core::ViewsContainer* weapon) {
            if (!weapon) return;
            weapon->gameObject()->SetActive(true);
            // The battle's aiming and animators read the held model from the data, whichever person.
            if (auto held = weak.lock()) held->ViewContainer = std::make_shared<WeaponViewsContainer>(weapon);
            if (constructed) constructed(weapon);
        },
        [failed](const std::string& message) {
            if (failed) failed(message);
        });
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::StandardItemModelConstructor)
FOX_TYPE(fox::battle::weapons::TpsWeaponModelConstructor)

FOX_TYPE(fox::battle::weapons::IItemModelConstructor)
