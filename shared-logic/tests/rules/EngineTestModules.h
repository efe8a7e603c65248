#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/base/ScheduledAction.h"
#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/modules/random/RandomModule.h"
#include "shared-logic/rules/SharedLogicDefault.h"
#include "shared-logic/rules/SharedLogicModule.h"

// Small modules over small states, to drive the generic engine without the game's modules.
namespace fox::shared::enginetest {

// Names of the modules in the order they made their default states.
inline std::vector<std::string>& DefaultsMade() {
    static std::vector<std::string> made;
    return made;
}

class CounterState : public rt::Object {
    FOX_CLASS(CounterState, "Tests.Engine.CounterState", rt::Object)
public:
    int32_t Count = 0;
    rt::Nullable<std::string> Label;
    FOX_RECORD(CounterState, FOX_KEY(0, Count), FOX_KEY(1, Label))
};

template <class Self>
class CountingModule : public SharedLogicModule<CounterState> {
public:
    void MakeDefaultState() override {
        DefaultsMade().push_back(GetType().Name());
        SharedLogicModule::MakeDefaultState();
    }
    void Add(int32_t n) {
        State->Count += n;
        Added().Schedule(n);
    }
    // Reported after the command, like the game's modules report their changes.
    ScheduledAction<int32_t>& Added() {
        if (!added_) added_.emplace(ScheduledActionCaller());
        return *added_;
    }
    int32_t Count() const { return State->Count; }
    std::shared_ptr<CounterState>& Raw() { return State; }
    // What the module sees of the engine while a command runs.
    rt::DateTime Now() { return CommandTimestamp(); }
    IScheduledActionCaller& Caller() { return ScheduledActionCaller(); }

private:
    std::optional<ScheduledAction<int32_t>> added_;
};

class AlphaModule : public CountingModule<AlphaModule> {
    FOX_INLINE_CLASS(AlphaModule, "Tests.Engine.AlphaModule", SharedLogicModule<CounterState>)
};
class BetaModule : public CountingModule<BetaModule> {
    FOX_INLINE_CLASS(BetaModule, "Tests.Engine.BetaModule", SharedLogicModule<CounterState>)
public:
    int32_t MakeDefaultStatePriority() override { return 5; }
};
// Stands in for the game's inventory, whose state record is not built yet: the same priority.
class InventoryModule : public CountingModule<InventoryModule> {
    FOX_INLINE_CLASS(InventoryModule, "Tests.Engine.InventoryModule", SharedLogicModule<CounterState>)
public:
    int32_t MakeDefaultStatePriority() override { return 900; }
};
class GammaModule : public CountingModule<GammaModule> {
    FOX_INLINE_CLASS(GammaModule, "Tests.Engine.GammaModule", SharedLogicModule<CounterState>)
    FOX_DEPENDENCIES(GammaModule, FOX_DEPENDENCY(_alpha))
public:
    std::shared_ptr<AlphaModule> Alpha() const { return _alpha; }

private:
    std::shared_ptr<AlphaModule> _alpha;
};

// A generic engine over the modules above and the random module; code 1 adds one to Alpha, code 2
// adds one and then fails, code 3 adds one and logs, every other code runs the generic dispatch.
class TestEngine : public SharedLogicDefault {
    FOX_INLINE_CLASS(TestEngine, "Tests.Engine.TestEngine", SharedLogicDefault)
public:
    explicit TestEngine(std::shared_ptr<S::UserProfile> profile)
        : SharedLogicDefault(std::move(profile), std::make_shared<Definitions>(), Catalog()) {}

    static const ModuleCatalog& Catalog() {
        static const rt::Type* const classes[] = {&rt::TypeOf<GammaModule>(), &rt::TypeOf<RandomModule>(),
                                                  &rt::TypeOf<InventoryModule>(), &rt::TypeOf<AlphaModule>(),
                                                  &rt::TypeOf<BetaModule>()};
        static const ModuleCatalog catalog(classes);
        return catalog;
    }

    int32_t Calls = 0;

protected:
    core::ObjectPtr ProcessAutoCommand(const S::CommandContainer& command) override {
        ++Calls;
        if (command.CommandId == 1 || command.CommandId == 2) {
            GetModule<AlphaModule>()->Add(1);
            if (command.CommandId == 2) throw std::runtime_error("module failed");
            return nullptr;
        }
        if (command.CommandId == 3) {
            GetModule<AlphaModule>()->Add(1);
            Log("added one");
            return nullptr;
        }
        return SharedLogicDefault::ProcessAutoCommand(command);
    }
};

}  // namespace fox::shared::enginetest
