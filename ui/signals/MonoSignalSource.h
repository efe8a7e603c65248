#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "core/di/ContainerHolder.h"
#include "core/ui/View.h"
#include "runtime/Object.h"

namespace fox::ui {

// Class records travel as shared objects, value records by value.
template <class TSignal>
using SignalValueOf =
    std::conditional_t<std::is_base_of_v<rt::Object, TSignal>, std::shared_ptr<TSignal>, TSignal>;

// A new record of the signal, as the bus takes it.
template <class TSignal>
SignalValueOf<TSignal> NewSignal() {
    if constexpr (std::is_base_of_v<rt::Object, TSignal>)
        return std::make_shared<TSignal>();
    else
        return TSignal{};
}

// A service of the global container, or null when it holds none.
template <class T>
std::shared_ptr<T> GlobalService() {
    const std::shared_ptr<core::Container>& container = core::ContainerHolder::Container();
    if (!container || !container->template IsRegistred<T>()) return nullptr;
    return container->template Resolve<T>();
}

// Marks the components that take their services from the global container when they are made.
class IBuildupable {
public:
    virtual ~IBuildupable() = default;
};

// The base of the gesture sources that fire a TSignal: the validation names the signal for the
// editor; at run time the name is not used.
template <class TSignal>
class MonoSignalSource : public core::View, public IBuildupable {
    FOX_INLINE_CLASS(MonoSignalSource, TypeName(), core::View)

public:
    void OnValidate() override { _SignalName = rt::TypeOf<TSignal>().Name(); }
    const std::string& SignalName() const { return _SignalName; }

protected:
    // A service of the global container, or null when it holds none.
    template <class T>
    static std::shared_ptr<T> Global() {
        return GlobalService<T>();
    }

    std::string _SignalName;

private:
    static const char* TypeName() {
        static const std::string name =
            "Core.Signals.MonoSignalSource`1[" + rt::TypeOf<TSignal>().FullName() + "]";
        return name.c_str();
    }
};

}  // namespace fox::ui
