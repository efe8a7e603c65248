#pragma once

// Records whose original had no parameterless constructor (only one that stores its arguments) keep
// theirs protected and declare FOX_BLANK_CONSTRUCTED(Self), which offers FoxBlank(): the record as that
// constructor makes it from null and zero arguments. Their formatter reads the fields into such a
// record, which is what passing the values read (or null) to the constructor gives.

#include <concepts>
#include <cstddef>
#include <memory>
#include <new>

#include "platform/codec/Formatter.h"
#include "runtime/BlockPool.h"

namespace fox::matchnet::protocol {

// Builds a record through its protected parameterless constructor, in one block with its count (the
// records are friends of it).
template <class T>
struct BlankAllocator {
    using value_type = T;
    BlankAllocator() = default;
    template <class U>
    BlankAllocator(const BlankAllocator<U>&) {}  // NOLINT: rebinding, as allocators do
    T* allocate(std::size_t n) { return rt::PoolAllocator<T>{}.allocate(n); }
    void deallocate(T* p, std::size_t n) { rt::PoolAllocator<T>{}.deallocate(p, n); }
    template <class U>
    void construct(U* p) {
        ::new (static_cast<void*>(p)) U();
    }
    template <class U>
    void destroy(U* p) {
        p->~U();
    }
    friend bool operator==(const BlankAllocator&, const BlankAllocator&) { return true; }
};

template <class T>
concept BlankConstructed = requires {
    { T::FoxBlank() } -> std::same_as<std::shared_ptr<T>>;
};

}  // namespace fox::matchnet::protocol

#define FOX_BLANK_CONSTRUCTED(Self)                                                           \
    template <class>                                                                          \
    friend struct ::fox::matchnet::protocol::BlankAllocator;                                  \
                                                                                              \
public:                                                                                       \
    static std::shared_ptr<Self> FoxBlank() {                                                 \
        return std::allocate_shared<Self>(::fox::matchnet::protocol::BlankAllocator<Self>{}); \
    }

namespace fox::platform {

template <class T>
requires matchnet::protocol::BlankConstructed<T>
struct Formatter<std::shared_ptr<T>> {
    static void Write(MessagePackWriter& w, const std::shared_ptr<T>& value) {
        if (!value) {
            w.WriteNil();
        } else {
            T::FoxWrite(w, *value);
        }
    }
    static void Read(MessagePackReader& r, std::shared_ptr<T>& value) {
        if (r.TryReadNil()) {
            value.reset();
            return;
        }
        r.Charge(codec::kBlockCost + sizeof(T));
        auto created = T::FoxBlank();
        T::FoxRead(r, *created);
        value = std::move(created);
    }
    static void Json(JsonWriter& j, const std::shared_ptr<T>& value) {
        if (!value) {
            j.Null();
            return;
        }
        j.BeginObject();
        T::FoxJson(j, *value);
        j.EndObject();
    }
};

}  // namespace fox::platform
