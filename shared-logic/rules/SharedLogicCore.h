#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/rules/CommandHandler.h"
#include "shared-logic/rules/SharedLogicDefault.h"

namespace fox::shared {

// The rules engine of this game: the generic engine over Definitions, with this game's modules and a
// fixed command table in place of the dispatch by name. A code missing from the table is ignored:
// nothing is read or called (the serial number has already advanced).
class SharedLogicCore : public SharedLogicDefault {
    FOX_CLASS(SharedLogicCore, "CorvidLib.SharedLogic.SharedLogicCore", SharedLogicDefault)
public:
    SharedLogicCore(std::shared_ptr<S::UserProfile> profile, std::shared_ptr<Definitions> definitions,
                    core::IFeature* feature = nullptr);

    const std::shared_ptr<Definitions>& Defs() const { return _definitions; }

    // The module classes of this game (bases included) and the list derived from them.
    static const std::vector<const rt::Type*>& ModuleClasses();
    static const ModuleCatalog& Catalog();
    static std::span<const CommandHandler> CommandHandlers();

    // For the handlers: the command record of the envelope, read with the engine's serializer (or as
    // Read gave it), and the module the command goes to (std::logic_error when the engine has none).
    template <class R>
    std::shared_ptr<R> ReadCommand(const S::CommandContainer& command);
    template <class M>
    M& Module() {
        std::shared_ptr<M> module = GetModule<M>();
        if (!module) throw std::logic_error("Can't resolve module: " + rt::TypeOf<M>().FullName());
        return *module;
    }

protected:
    core::ObjectPtr ProcessAutoCommand(const S::CommandContainer& command) override;

private:
    std::shared_ptr<Definitions> _definitions;
};

}  // namespace fox::shared

#include "shared-logic/rules/SerializerCalls.h"

template <class R>
std::shared_ptr<R> fox::shared::SharedLogicCore::ReadCommand(const S::CommandContainer& command) {
    if (auto read = std::dynamic_pointer_cast<R>(RecordRead(command))) return read;
    return DeserializeWith<R>(*Serializer(), NonNullBytes(command.CommandData, "CommandData"));
}
