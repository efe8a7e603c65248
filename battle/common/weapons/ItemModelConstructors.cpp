#include "battle/common/weapons/ItemModelConstructors.h"

#include <utility>

#include "battle/common/weapons/WeaponViews.h"
#include "core/logging/ConsoleLog.h"
#include "core/pools/SceneObjectReference.h"
#include "engine/scene/GameObject.h"

namespace fox::battle::weapons {

namespace {

core::ViewsContainer* LiveModelOf(const matchnet::protocol::WeaponConstructData& data) {
    const auto* views = dynamic_cast<const WeaponViewsContainer*>(data.ViewContainer.get());
    return views ? views->Views.get() : nullptr;
}

}  // namespace

void WeaponModelLoader::Load(const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data,
                             IItemModelConstructor::Constructed constructed,
                             IItemModelConstructor::Failed failed) {
    if (!data) return;
    // The model already built for this data is handed out again, as a pool would.
    if (core::ViewsContainer* model = LiveModelOf(*data)) {
        if (constructed) constructed(model);
        return;
    }
    auto fail = [failed](const std::string& message) {
        core::ConsoleLog::LogError(message);
        if (failed) failed(message);
    };
    if (data->BodyPath.empty() || !_ResourceLoader) {
        fail("No model path for the weapon");
        return;
    }
    std::string path = data->BodyPath;
    if (auto* reference = _ResourceLoader->LoadResource<core::SceneObjectReference>(path))
        path = reference->Reference;
    std::weak_ptr<bool> alive = _Alive;
    std::weak_ptr<matchnet::protocol::WeaponConstructData> weak = data;
    _ResourceLoader->LoadResourceOnSceneAsync<engine::GameObject>(
        path,
        [alive, weak, path, constructed = std::move(constructed), fail](engine::GameObject* object) {
            if (alive.expired()) {
                if (object) engine::Object::Destroy(object);
                return;
            }
            auto data = weak.lock();
            if (!object || !data) {
                if (object) engine::Object::Destroy(object);
                fail("No weapon model at <b>" + path + "</b>");
                return;
            }
            auto* model = object->GetComponent<core::ViewsContainer>();
            if (!model) {
                model = object->AddComponent<core::ViewsContainer>();
                model->Validate();
            }
            data->ViewContainer = std::make_shared<WeaponViewsContainer>(model);
            if (constructed) constructed(model);
        },
        nullptr, false);
}

void StandardItemModelConstructor::Construct(
    const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data, LoadingContext,
    Constructed constructed, Failed) {
    _Loader.Load(data, std::move(constructed), {});
}

void TpsWeaponModelConstructor::Construct(
    const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data, LoadingContext,
    Constructed constructed, Failed failed) {
    _Loader.Load(data, std::move(constructed), std::move(failed));
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::StandardItemModelConstructor)
FOX_TYPE(fox::battle::weapons::TpsWeaponModelConstructor)

FOX_TYPE(fox::battle::weapons::IItemModelConstructor)
