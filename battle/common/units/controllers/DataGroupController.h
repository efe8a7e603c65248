#pragma once

#include <memory>
#include <string>
#include <utility>

#include "battle/common/units/controllers/IDataGroupController.h"
#include "core/di/InvalidCastException.h"
#include "core/logging/ILogger.h"
#include "runtime/Object.h"
#include "shared-logic/data/IDataGroup.h"

namespace fox::battle {

// The base of per-unit controllers over one data group type: the group is taken once, at
// construction. Subclasses override the ticks they need; disposal (rt::IDisposable) and
// INeedShutDown are capabilities a subclass adds, which the processor finds by a type test.
template <class T>
class DataGroupController : public rt::Object, public IDataGroupController {
    FOX_INLINE_CLASS(DataGroupController, TypeName(), rt::Object, IDataGroupController)
public:
    void UpdateController() override {}
    void FixedUpdateController() override {}
    void LateUpdateController() override {}
    void Initialize() override {}

    // The unit's group; empty when the service had none to give.
    const std::shared_ptr<T> Data;

protected:
    // A group of another type is a programming error of the service: an invalid cast.
    DataGroupController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                        std::shared_ptr<core::ILogger> logger)
        : Data(Cast(data)), _Logger(std::move(logger)) {}

    std::shared_ptr<core::ILogger> _Logger;

private:
    static std::shared_ptr<T> Cast(const std::shared_ptr<shared::protocol::IDataGroup>& data) {
        if (!data) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(data);
        if (!typed) {
            const auto* object = dynamic_cast<const rt::Object*>(data.get());
            throw core::InvalidCastException(object ? object->GetType().FullName() : "IDataGroup",
                                             rt::TypeOf<T>().FullName());
        }
        return typed;
    }
    static const char* TypeName() {
        static const std::string name =
            "GamePlay.Movement.DataGroupController`1[" + rt::TypeOf<T>().FullName() + "]";
        return name.c_str();
    }
};

}  // namespace fox::battle
