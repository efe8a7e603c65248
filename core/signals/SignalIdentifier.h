#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace fox::core {

// Who holds a subscription: the subscriber's address, taken of its complete object so that the
// same object passed through different bases is one identifier. Compared by identity only.
class SignalIdentifier {
public:
    SignalIdentifier(std::nullptr_t = nullptr) {}
    template <class T>
    SignalIdentifier(const T* subscriber) : address_(CompleteObject(subscriber)) {}
    template <class T>
    SignalIdentifier(const std::shared_ptr<T>& subscriber) : SignalIdentifier(subscriber.get()) {}

    const void* Address() const { return address_; }
    friend bool operator==(SignalIdentifier, SignalIdentifier) = default;

private:
    template <class T>
    static const void* CompleteObject(const T* p) {
        if constexpr (std::is_polymorphic_v<T>) {
            return p ? dynamic_cast<const void*>(p) : nullptr;
        } else {
            return p;
        }
    }
    const void* address_ = nullptr;
};

}  // namespace fox::core
