/*
 * Drives the engine with typed records: a record is serialised, wrapped in a container with its
 * command code, serialised again inside a Command and processed. UsePromo and ProcessSignal fill a
 * record and pass it to Run. Run does not invoke the actions the engine has scheduled; a test does
 * that with Deliver when it wants their effects.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Guid.h"
#include "shared-logic/base/Command.h"
#include "shared-logic/records/CommandContainer.h"
#include "shared-logic/records/PromoModule_UsePromo.h"
#include "shared-logic/records/SignalsRouterModule_ProcessSignal.h"
#include "shared-logic/rules/CommandCode.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/serialization/Serializer.h"

namespace fox::shared::test {

// The game's engine over a new profile, with its log kept and commands numbered from 1.
class RulesTestEngine {
public:
    // The default arguments are evaluated per call, so two engines built without arguments share
    // neither profile nor definitions.
    explicit RulesTestEngine(std::shared_ptr<S::UserProfile> profile = NewProfile(),
                             std::shared_ptr<Definitions> definitions = std::make_shared<Definitions>())
        : engine(std::move(profile), std::move(definitions)) {
        // Subscribed once the engine is built, so lines logged during its construction are not in
        // log. The handler holds this, so the object has to stay where it was made.
        engine.OnLogMessage.Add([this](const std::string& line) { log.push_back(line); });
    }

    static std::shared_ptr<S::UserProfile> NewProfile() {
        auto profile = std::make_shared<S::UserProfile>();
        // A fixed id keeps new profiles the same from run to run, and with them whatever is
        // derived from the id.
        const auto id = rt::Guid::Parse("3f2504e0-4f89-11d3-9a0c-0305e82c3301").ToByteArray();
        profile->UserId = rt::Bytes(id.begin(), id.end());
        return profile;
    }

    template <class R>
    void Run(const std::shared_ptr<R>& record) {
        auto envelope = std::make_shared<S::CommandContainer>();
        // The code is looked up by the name of the record's type, so the static type R matters: a
        // pointer to a base type would look up another name.
        envelope->CommandId = CommandCode::CodeByName(rt::TypeOf<R>().Name());
        envelope->CommandData = Serializer::Serialize(record);
        Command command;
        // The next number is read from the engine, not counted here, so it follows on from
        // whatever has been processed.
        command.SerialNumber = engine.CommandSerialNumber() + 1;
        command.Timestamp = 638000000000000000;
        command.SerializedCommandData = Serializer::Serialize(envelope);
        engine.Process(command);
    }

    void UsePromo(const char* code, rt::Nullable<std::string> function, rt::Nullable<std::string> parameter) {
        auto record = std::make_shared<S::PromoModule_UsePromo>();
        record->promocode = code;
        record->function = std::move(function);
        record->parameter = std::move(parameter);
        Run(record);
    }

    void ProcessSignal(std::shared_ptr<ISharedLogicSignal> signal) {
        auto record = std::make_shared<S::SignalsRouterModule_ProcessSignal>();
        record->signal = std::move(signal);
        Run(record);
    }

    void Deliver() { engine.OnExecuteScheduled().Invoke(); }

    SharedLogicCore engine;
    std::vector<std::string> log;
};

}  // namespace fox::shared::test
