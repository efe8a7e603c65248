#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"

namespace fox::battle {

// Why a model is loaded.
enum class LoadingSource : std::int32_t {
    FirstLoad = 0,
    InHandLoad = 1,
    ArsenalLoad = 2,
    EquipLoad = 3,
    RenderLoad = 4,
    RenderWholeItemLoad = 5,
};

struct LoadingContext {
    LoadingSource Source = LoadingSource::FirstLoad;
};

// Builds one unit's body models: each set's parts are loaded under a new model root, and the root's
// views container answers once every part is in (a part that is missing is logged and left out). An
// in-hand set replaces the previous in-hand model.
class UnitModelConstructor {
public:
    using Completed = std::function<void(core::ViewsContainer*)>;
    using Failed = std::function<void(const std::string&)>;

    explicit UnitModelConstructor(std::shared_ptr<core::IResourceLoaderService> resourceLoader);
    ~UnitModelConstructor();

    void Construct(const UnitModelConstructorData& data, LoadingContext context, Completed completed,
                   Failed failed = {});

private:
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoader;
    engine::Ref<engine::GameObject> inHandModel_;
    // Loads still out when the constructor goes are dropped.
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

}  // namespace fox::battle
