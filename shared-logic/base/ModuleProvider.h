#pragma once

#include <memory>
#include <string>

#include "core/di/Container.h"
#include "core/di/IProviderWrapper.h"
#include "runtime/Dictionary.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "runtime/Type.h"

namespace fox::shared {

// Creates one rules module inside the rules' container. The original set the module's Container
// before running its constructor; here the container is published to the constructor instead: a
// module base reads ConstructingContainer() in its constructor.
class ModuleProvider final : public rt::Object, public core::IProviderWrapper {
    FOX_CLASS(ModuleProvider, "CorvidLib.SharedLogicBase.ModuleProvider", rt::Object)
public:
    using DataMap = rt::Dictionary<std::string, rt::Nullable<rt::Bytes>>;

    ModuleProvider(const rt::Type& moduleType, DataMap datas);

    // The instance made before, or a new one: created with `container` published, then built up in
    // it. A type that is not a rules module fails with InvalidCastException; a failing constructor
    // is logged ("Can't create module instance of type {0}, exception: {1}") and gives null.
    core::ObjectPtr GetObject(core::Container& container) override;

    // The container of the module being constructed on this thread, or null outside GetObject.
    static core::Container* ConstructingContainer();

    const rt::Type& ModuleType() const { return *module_type_; }
    const DataMap& Datas() const { return datas_; }

private:
    const rt::Type* module_type_;
    DataMap datas_;  // kept, never read here
    core::ObjectPtr instance_;
    bool created_ = false;
};

}  // namespace fox::shared
