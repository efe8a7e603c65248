/*
 * Runs the rules engine over a test profile and loaded definitions, so a test can send signals and
 * read the outcome from the inventory or the log. A signal is serialized into a record, the record
 * into a container and the container into a command, which the engine has to decode again. The
 * lookups read the engine's live inventory, so they show the state after the last processed
 * command.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "runtime/Guid.h"
#include "shared-logic/base/Command.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/definitions/DefinitionsLoader.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/serialization/Serializer.h"
#include "shared-logic/signals/ISharedLogicSignal.h"

namespace fox::shared::test {

// The sample game's definitions, loaded once (the rules only read them).
inline std::shared_ptr<Definitions> SampleDefinitions() {
    // Built on the first call and handed to later callers as the same object, so a test that needs
    // other tables must use its own Definitions; changes made here would reach the tests that run
    // afterwards.
    static const std::shared_ptr<Definitions> defs = [] {
        auto d = std::make_shared<Definitions>();
        DefinitionsLoader::LoadFolder(*d, std::filesystem::path(FOX_SOURCE_DIR) / "content" / "definitions");
        return d;
    }();
    return defs;
}

inline std::shared_ptr<S::UserProfile> NewProfile() {
    auto profile = std::make_shared<S::UserProfile>();
    const auto id = rt::Guid::Parse("3f2504e0-4f89-11d3-9a0c-0305e82c3301").ToByteArray();
    profile->UserId = rt::Bytes(id.begin(), id.end());
    return profile;
}

// The game's engine over the sample game, driven by numbered commands as the client sends them.
class InventoryTestGame {
public:
    explicit InventoryTestGame(std::shared_ptr<S::UserProfile> profile = NewProfile(),
                               std::shared_ptr<Definitions> defs = SampleDefinitions())
        : engine(std::move(profile), std::move(defs)) {
        // Added once the engine is built, so messages from its construction are not in log. The
        // handler keeps the this pointer, so the game must stay where it was constructed.
        engine.OnLogMessage.Add([this](const std::string& line) { log.push_back(line); });
    }

    // The signal as the client sends it: a SignalsRouterModule_ProcessSignal command.
    void Send(std::shared_ptr<ISharedLogicSignal> signal) {
        engine.Process(*SignalCommand(engine.CommandSerialNumber() + 1, std::move(signal)));
    }

    static std::shared_ptr<Command> SignalCommand(int32_t serial,
                                                  std::shared_ptr<ISharedLogicSignal> signal) {
        auto record = std::make_shared<S::SignalsRouterModule_ProcessSignal>();
        record->signal = std::move(signal);
        auto envelope = std::make_shared<S::CommandContainer>();
        envelope->CommandId = CommandCode::CodeByName("SignalsRouterModule_ProcessSignal");
        envelope->CommandData = Serializer::Serialize(record);
        auto command = std::make_shared<Command>();
        command->SerialNumber = serial;
        // A fixed time in ticks keeps results independent of the clock; tests about timers
        // overwrite it before processing.
        command->Timestamp = 638000000000000000;
        command->SerializedCommandData = Serializer::Serialize(envelope);
        return command;
    }

    InventoryModule& Inventory() { return *engine.GetModule<InventoryModule>(); }
    shared::protocol::Inventory& Items() { return *Inventory().Inventory(); }
    // Gives null for an unknown id. Amount and Balance dereference the result directly, so they
    // need an id that is in the inventory and whose data has the type they ask for.
    std::shared_ptr<shared::protocol::Item> Item(const std::string& id) {
        auto it = Items().ItemsMap.find(id);
        return it == Items().ItemsMap.end() ? nullptr : it->second;
    }
    int32_t Amount(const std::string& id) {
        return Item(id)->GetData<shared::protocol::AmountData>()->Amount;
    }
    int32_t Balance(const std::string& id) {
        return Item(id)->GetData<shared::protocol::CurrencyData>()->CurrentValue();
    }
    // -1 means there is no cards item for the id, which keeps that case apart from a balance of 0.
    int32_t Cards(const std::string& id) {
        auto cards = inventory::CardsOf(Items(), id);
        return cards ? cards->GetData<shared::protocol::CurrencyData>()->CurrentValue() : -1;
    }
    bool Logged(const std::string& line) const {
        for (const auto& l : log)
            if (l == line) return true;
        return false;
    }

    SharedLogicCore engine;
    std::vector<std::string> log;
};

}  // namespace fox::shared::test
