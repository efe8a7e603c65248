#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/common/construction/UnitModelConstructor.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/ui/ViewsContainer.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "runtime/Object.h"

namespace fox::battle::weapons {

// Builds the model of an item from its construction data and reports it; the model's views also go
// into the data's view container.
class IItemModelConstructor {
    FOX_INTERFACE(IItemModelConstructor, "MainMenu.Constructors.IItemModelConstructor")
public:
    using Constructed = std::function<void(core::ViewsContainer*)>;
    using Failed = std::function<void(const std::string&)>;
    virtual void Construct(const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data,
                           LoadingContext context, Constructed constructed, Failed failed) = 0;
};

// One model per construction data, built once from the template at its `BodyPath` (a scene-object
// reference asset or the template itself) on a later frame and handed out again while it lives. A
// path that holds no template fails.
class WeaponModelLoader {
public:
    explicit WeaponModelLoader(std::shared_ptr<core::IResourceLoaderService> resourceLoader)
        : _ResourceLoader(std::move(resourceLoader)) {}
    ~WeaponModelLoader() { *_Alive = false; }
    WeaponModelLoader(const WeaponModelLoader&) = delete;
    WeaponModelLoader& operator=(const WeaponModelLoader&) = delete;

    void Load(const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data,
              IItemModelConstructor::Constructed, IItemModelConstructor::Failed);

private:
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoader;
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

// The item constructor of the arsenal and the first-person hands: it passes no failure handler on to
// its construction, so a model that cannot be built is never reported.
class StandardItemModelConstructor final : public rt::Object, public IItemModelConstructor {
    FOX_CLASS(StandardItemModelConstructor, "MainMenu.Constructors.StandardItemModelConstructor", rt::Object,
              IItemModelConstructor)
public:
    explicit StandardItemModelConstructor(std::shared_ptr<core::IResourceLoaderService> resourceLoader)
        : _Loader(std::move(resourceLoader)) {}
    void Construct(const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data,
                   LoadingContext context, Constructed constructed, Failed failed) override;

private:
    WeaponModelLoader _Loader;
};

// The weapon constructor of third-person bodies; it reports a failure.
class TpsWeaponModelConstructor final : public rt::Object, public IItemModelConstructor {
    FOX_CLASS(TpsWeaponModelConstructor, "MainMenu.Constructors.TpsWeaponModelConstructor", rt::Object,
              IItemModelConstructor)
public:
    explicit TpsWeaponModelConstructor(std::shared_ptr<core::IResourceLoaderService> resourceLoader)
        : _Loader(std::move(resourceLoader)) {}
    void Construct(const std::shared_ptr<matchnet::protocol::WeaponConstructData>& data,
                   LoadingContext context, Constructed constructed, Failed failed) override;

private:
    WeaponModelLoader _Loader;
};

}  // namespace fox::battle::weapons
