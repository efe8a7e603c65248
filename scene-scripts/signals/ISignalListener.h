#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "runtime/Object.h"

namespace fox::scenescripts {

// A signal as the simple bus hands it round: its declared type, its address, and the object it is when
// it is one (so that a listener for a base class or interface can take it).
struct SimpleSignal {
    const rt::Type* type = nullptr;
    const void* exact = nullptr;
    const rt::Object* object = nullptr;
};

template <class T = void>
class ISignalListener;

// The mark of every listener of the simple bus (ISignalListener<> for short). It keeps the signal types
// the listener takes, one for each ISignalListener<T> it implements.
template <>
class ISignalListener<void> {
    FOX_INLINE_INTERFACE(ISignalListener, "ISignalListener")
public:
    // Hands the signal to each of this listener's handlers whose type takes the signal's: the type
    // itself or a base (a listener takes every signal its parameter type can hold).
    void Take(const SimpleSignal& signal) {
        for (const Handler& handler : handlers_)
            if (handler.type().IsAssignableFrom(*signal.type)) handler.call(handler.self, signal);
    }

protected:
    ISignalListener() = default;
    ISignalListener(const ISignalListener&) = delete;
    ISignalListener& operator=(const ISignalListener&) = delete;

    struct Handler {
        const rt::Type& (*type)();
        void* self;
        void (*call)(void* self, const SimpleSignal& signal);
    };
    void AddHandler(Handler handler) { handlers_.push_back(handler); }

private:
    std::vector<Handler> handlers_;
};

// Takes signals of type T and of every type derived from it.
template <class T>
class ISignalListener : public virtual ISignalListener<void> {
    FOX_INLINE_INTERFACE(ISignalListener, TypeName(), ISignalListener<void>)
public:
    virtual void OnSignal(const T& signal) = 0;

protected:
    ISignalListener() { AddHandler(Handler{&rt::TypeOf<T>, this, &Call}); }

private:
    static void Call(void* self, const SimpleSignal& signal) {
        const T* typed = nullptr;
        if constexpr (std::is_polymorphic_v<T>) {
            if (signal.object) typed = dynamic_cast<const T*>(signal.object);
        }
        if (!typed && signal.type == &rt::TypeOf<T>()) typed = static_cast<const T*>(signal.exact);
        if (typed) static_cast<ISignalListener*>(self)->OnSignal(*typed);
    }

    static const char* TypeName() {
        static const std::string name = "ISignalListener`1[" + rt::TypeOf<T>().FullName() + "]";
        return name.c_str();
    }
};

}  // namespace fox::scenescripts
