#include "battle/common/construction/UnitModelConstructor.h"

#include <string>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "core/pools/SceneObjectReference.h"
#include "engine/scene/GameObject.h"

namespace fox::battle {

UnitModelConstructor::UnitModelConstructor(std::shared_ptr<core::IResourceLoaderService> resourceLoader)
    : _ResourceLoader(std::move(resourceLoader)) {}

UnitModelConstructor::~UnitModelConstructor() {
    *_Alive = false;
}

void UnitModelConstructor::Construct(const UnitModelConstructorData& data, LoadingContext context,
                                     Completed completed, Failed failed) {
    if (context.Source == LoadingSource::InHandLoad && inHandModel_) {
        engine::Object::Destroy(inHandModel_.get());
        inHandModel_ = nullptr;
    }
    auto* model = engine::GameObject::Create("Model");
    auto* container = model->AddComponent<core::ViewsContainer>();
    if (context.Source == LoadingSource::InHandLoad) inHandModel_ = model;

    const auto parts = data.TemplatePaths.value_or(std::vector<BodyPartConstructionData>{});
    if (parts.empty() || !_ResourceLoader) {
        if (completed) completed(container);
        return;
    }
    struct Pending {
        std::size_t left;
        engine::Ref<core::ViewsContainer> container;
        Completed completed;
        Failed failed;
    };
    auto pending =
        std::make_shared<Pending>(Pending{parts.size(), container, std::move(completed), std::move(failed)});
    std::weak_ptr<bool> alive = _Alive;
    for (const BodyPartConstructionData& part : parts) {
        // Item model paths name reference assets, as the pre-warm and the weapon models read them.
        std::string path = part.PartPath;
        if (auto* reference = _ResourceLoader->LoadResource<core::SceneObjectReference>(path))
            path = reference->Reference;
        _ResourceLoader->LoadResourceOnSceneAsync(
            rt::TypeOf<engine::GameObject>(), path,
            [pending, alive, path](engine::Object* loaded) {
                if (alive.expired()) return;
                if (!loaded) {
                    const std::string message = "No body part model at <b>" + path + "</b>";
                    core::ConsoleLog::LogError(message);
                    if (pending->failed) pending->failed(message);
                }
                if (--pending->left == 0 && pending->completed && pending->container)
                    pending->completed(pending->container.get());
            },
            model->transform(), false);
    }
}

}  // namespace fox::battle
