#include "shared-logic/engine/SharedLogicCore.h"

#include <algorithm>
#include <vector>

#include "shared-logic/modules/random/RandomModule.h"

namespace fox::shared {
namespace {

// Every module class of the game, bases included; the engine's list follows from it (sorted by
// name, a derived module replacing its base). A new module adds one line.
const std::vector<const rt::Type*>& ModuleClasses() {
    static const std::vector<const rt::Type*> classes{
        &rt::TypeOf<RandomModule>(),
    };
    return classes;
}

// One line per command: its code, then the record read and the module operation called.
const std::vector<CommandHandler>& Handlers() {
    static const std::vector<CommandHandler> handlers{
    };
    return handlers;
}

}  // namespace

SharedLogicCore::SharedLogicCore(std::shared_ptr<S::UserProfile> profile, std::shared_ptr<Definitions> definitions,
                                 core::IFeature* feature)
    : SharedLogicDefault(std::move(profile), definitions, Catalog(), feature), _definitions(std::move(definitions)) {}

const ModuleCatalog& SharedLogicCore::Catalog() {
    static const ModuleCatalog catalog(ModuleClasses());
    return catalog;
}

std::span<const CommandHandler> SharedLogicCore::CommandHandlers() { return Handlers(); }

core::ObjectPtr SharedLogicCore::ProcessAutoCommand(const S::CommandContainer& command) {
    const std::vector<CommandHandler>& handlers = Handlers();
    auto it = std::find_if(handlers.begin(), handlers.end(),
                           [&command](const CommandHandler& h) { return h.CommandId == command.CommandId; });
    if (it != handlers.end()) it->Handle(*this, command);
    return nullptr;
}

}  // namespace fox::shared
