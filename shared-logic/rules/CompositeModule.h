#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/di/Container.h"
#include "core/di/IDependent.h"
#include "shared-logic/base/CompositeModuleState.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

// The container of a module as a shared pointer, as a child container needs its parent: the
// engine's own container, or one that a composite made for its sub-modules.
std::shared_ptr<core::Container> SharedContainerOf(core::Container* container, ISharedLogic& sharedLogic);
// Makes a composite's child container known to SharedContainerOf.
void NoteChildContainer(const std::shared_ptr<core::Container>& container);

// A module whose state is the states of named sub-modules of one type, each in its own child
// container (which sees the engine's services through its parent plus what the derived class adds).
// Sub-modules are kept and visited in name order.
template <class TModule>
class CompositeModule : public SharedLogicModule<CompositeModuleState>, public core::IDependent {
public:
    static const rt::Type& StaticType() {
        static const rt::Type& type =
            rt::detail::MakeType<CompositeModule, SharedLogicModule<CompositeModuleState>, core::IDependent>(
                ("CorvidLib.SharedLogicBase.CompositeModule`1[[" + rt::TypeOf<TModule>().FullName() + "]]")
                    .c_str(),
                rt::TypeKind::Class);
        return type;
    }
    const rt::Type& GetType() const override { return StaticType(); }

    // Creates the sub-modules, one per name, each built up in its own child container. A sub-module
    // that cannot be made fails the composite (and so the engine's construction).
    void OnInjected() override {
        for (const std::string& name : GetModuleNames()) {
            std::shared_ptr<core::Container> container = GetDependencyInjectionContainer(name);
            std::shared_ptr<TModule> module = std::dynamic_pointer_cast<TModule>(
                InstantiateSharedLogicModule(*container, rt::TypeOf<TModule>(), true));
            if (!module)
                throw std::runtime_error("Can't create sub-module " + name + " of " + GetType().Name());
            containers_[name] = std::move(container);
            Modules[name] = std::move(module);
        }
    }

    void MakeDefaultState() override {
        State = std::make_shared<CompositeModuleState>();
        for (auto& [name, module] : Modules) module->MakeDefaultState();
    }

    // Stored sub-states are read under their names; a sub-module without one makes its default; an
    // entry that names no sub-module stays as it is.
    void SerializedState(const rt::Bytes& value) override {
        SharedLogicModule::SerializedState(value);
        if (!State) throw std::runtime_error("The state of " + GetType().Name() + " is null");
        for (auto& [name, module] : Modules) {
            const rt::Nullable<rt::Bytes>* stored =
                State->ModulesDict ? State->ModulesDict->TryGetValue(name) : nullptr;
            if (stored == nullptr) {
                module->MakeDefaultState();
            } else if (stored->IsNull()) {
                throw std::runtime_error("The stored state of sub-module " + name + " of " +
                                         GetType().Name() + " is null");
            } else {
                module->SerializedState(**stored);
            }
        }
    }

    rt::Bytes SerializedState() override {
        if (!Modules.empty() && State->ModulesDict.IsNull())
            throw std::runtime_error("The state of " + GetType().Name() + " has no sub-module states");
        for (auto& [name, module] : Modules) State->ModulesDict->Set(name, module->SerializedState());
        return SharedLogicModule::SerializedState();
    }
    using SharedLogicModule::SerializedState;

protected:
    virtual std::vector<std::string> GetModuleNames() { return {}; }
    // For derived classes; nothing here calls it.
    virtual void OnInitialize() {}

    virtual std::shared_ptr<core::Container> GetDependencyInjectionContainer(const std::string& moduleName) {
        auto container = std::make_shared<core::Container>();
        container->ParentContainer = SharedContainerOf(Container(), SharedLogic());
        NoteChildContainer(container);
        CustomizeDependencyInjectionContainer(moduleName, *container);
        return container;
    }
    virtual void CustomizeDependencyInjectionContainer(const std::string&, core::Container&) {}

    std::map<std::string, std::shared_ptr<TModule>> Modules;

private:
    std::map<std::string, std::shared_ptr<core::Container>> containers_;
};

}  // namespace fox::shared
