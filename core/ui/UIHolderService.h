#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/contexts/ILoadableService.h"
#include "core/ui/PanelsContainer.h"
#include "engine/core/Ref.h"
#include "runtime/Object.h"

namespace fox::core {

// Keeps the loaded panel sets by resource path, so that a scene's canvas is loaded once per
// process and afterwards only reactivated.
class UIHolderService final : public rt::Object, public ILoadableService {
    FOX_CLASS(UIHolderService, "Common.GameInitialization.Tasks.Base.UIHolderService", rt::Object,
              ILoadableService)

public:
    void LoadService() override {}

    // Whether a live set is held under the path.
    bool TryGetUI(std::string_view path, PanelsContainer*& panelsContainer) const;
    // Keeps the first set of a path: a second one is refused with an error.
    void AddUI(const std::string& path, PanelsContainer* panelsContainer);
    // Forgets the set and destroys its scene object.
    void UnloadUI(std::string_view path);

private:
    std::map<std::string, engine::Ref<PanelsContainer>, std::less<>> _UiHolderMap;
};

}  // namespace fox::core
