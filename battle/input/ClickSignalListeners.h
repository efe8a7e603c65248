#pragma once

#include <memory>
#include <string>
#include <utility>

#include "battle/common/weapons/SignalListener.h"
#include "battle/input/InputSignals.h"
#include "core/signals/SignalBus.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle::input {

// A listener of a click signal on behalf of one unit.
template <class T>
class ClickSignalListener : public weapons::SignalListener<T> {
    FOX_INLINE_CLASS(ClickSignalListener, TypeName(), weapons::SignalListener<T>)
public:
    ClickSignalListener(std::shared_ptr<core::SignalBus> signalBus,
                        std::shared_ptr<shared::protocol::IdIntData> idIntData)
        : _SignalBus(std::move(signalBus)), _IdIntData(std::move(idIntData)) {}

protected:
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<shared::protocol::IdIntData> _IdIntData;

private:
    static const char* TypeName() {
        static const std::string name =
            "GamePlay.LocalInput.ClickSignalListener`1[" + rt::TypeOf<T>().FullName() + "]";
        return name.c_str();
    }
};

// The melee button's listener: the input service already turns the click into the unit's request.
class MeleeClickSignalListener final : public ClickSignalListener<MeleeClickSignal> {
    FOX_CLASS(MeleeClickSignalListener, "GamePlay.LocalInput.MeleeClickSignalListener",
              ClickSignalListener<MeleeClickSignal>)
public:
    using ClickSignalListener::ClickSignalListener;
    void OnSignal(const MeleeClickSignal&) override {}
};

}  // namespace fox::battle::input
