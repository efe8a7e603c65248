#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/di/ObjectPtr.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/scene/MonoBehaviour.h"
#include "runtime/OrderedMap.h"
#include "shared-logic/records/UserProfile.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::devtools {

// One rules module's public operations as the profile inspector lists them: those the module class
// declares itself, neither virtual nor a command of the rules' command table.
struct ModuleMethodsRow {
    const char* Module;  // the module class's short name
    std::vector<std::string> Methods;
};

// The table the inspector reads instead of reflection, one row per module of the rules.
const std::vector<ModuleMethodsRow>& ModuleMethodTable();
// The row of the module class with this short name; null when the table has none.
const ModuleMethodsRow* ModuleMethodsOf(const std::string& module);

// The player's profile decoded for a developer's look, and the rules modules with their operations.
// Nothing is sent anywhere and nothing in the rules changes.
class UserProfileViewer final : public engine::MonoBehaviour {
    FOX_CLASS(UserProfileViewer, "UserProfileViewer", engine::MonoBehaviour)
public:
    static constexpr float kRetrySeconds = 0.25f;

    void Start() override;

    // Decodes the profile and lists the modules; nothing before the rules instance is known.
    void Refresh();

    std::shared_ptr<S::UserProfile> readonlyUserProfile;
    std::vector<std::shared_ptr<rt::Object>> modulesStates;
    rt::OrderedMap<core::ObjectPtr, std::vector<std::string>> ModulesPublicMethods;
    std::shared_ptr<shared::ISharedLogic> sharedLogic;

private:
    engine::Coroutine FindSharedLogic();
};

}  // namespace fox::devtools
