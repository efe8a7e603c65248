#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "runtime/Object.h"

namespace fox::battle::weapons {

// How a signal of type T reaches a listener: class signals shared, value signals by reference.
template <class T>
using SignalArgument = std::conditional_t<std::is_base_of_v<rt::Object, T>, std::shared_ptr<T>, T>;

// One entry of a controller's listener table.
class ISignalListener {
    FOX_INTERFACE(ISignalListener, "GamePlay.Weapons.ISignalListener")
};

// Reacts to one signal type.
template <class T>
class SignalListener : public rt::Object, public ISignalListener {
    FOX_INLINE_CLASS(SignalListener, TypeName(), rt::Object, ISignalListener)
public:
    virtual void OnSignal(const SignalArgument<T>& signal) = 0;

private:
    static const char* TypeName() {
        static const std::string name =
            "GamePlay.Weapons.SignalListener`1[" + rt::TypeOf<T>().FullName() + "]";
        return name.c_str();
    }
};

}  // namespace fox::battle::weapons
