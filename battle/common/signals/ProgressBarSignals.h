#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle {

// Toggles the local unit's progress bar over the value it follows (a control point's capture, the
// remaining immortality): each signal shows a hidden bar or hides a showing one.
template <class T>
struct ProgressBarNotificationGamePlaySignal {
    FOX_INLINE_STRUCT(ProgressBarNotificationGamePlaySignal, TypeName())
    ProgressBarNotificationGamePlaySignal() = default;
    ProgressBarNotificationGamePlaySignal(std::shared_ptr<T> controllerData, std::int32_t unitId)
        : Data(std::make_shared<shared::protocol::IdIntData>(unitId)),
          ControllerData(std::move(controllerData)) {}
    ProgressBarNotificationGamePlaySignal(std::shared_ptr<T> controllerData,
                                          std::shared_ptr<shared::protocol::IdIntData> id)
        : Data(std::move(id)), ControllerData(std::move(controllerData)) {}

    std::shared_ptr<shared::protocol::IdIntData> Data;
    std::shared_ptr<T> ControllerData;

private:
    static const char* TypeName() {
        static const std::string name = "GamePlay.Notification.ProgressBarNotificationGamePlaySignal`1[" +
                                        rt::TypeOf<T>().FullName() + "]";
        return name.c_str();
    }
};

}  // namespace fox::battle
