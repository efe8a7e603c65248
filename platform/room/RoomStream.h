#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fox::platform::room {

struct StreamVector3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const StreamVector3&, const StreamVector3&) = default;
};

enum class StreamItemType : std::uint8_t {
    Bool = 0,
    Byte = 1,
    Short = 2,
    Int = 3,
    Float = 4,
    Vector3 = 5,
    String = 6
};

// One typed value of a view's stream, boxed: for code that handles items of any kind.
using StreamItem =
    std::variant<bool, std::uint8_t, std::int16_t, std::int32_t, float, StreamVector3, std::string>;

template <class T>
concept IsStreamValue = std::same_as<T, bool> || std::same_as<T, std::uint8_t> ||
    std::same_as<T, std::int16_t> || std::same_as<T, std::int32_t> || std::same_as<T, float> ||
    std::same_as<T, StreamVector3> || std::same_as<T, std::string>;

// The kinds whose value fits an item's slot.
template <class T>
concept IsStreamScalar = IsStreamValue<T> && !std::same_as<T, std::string>;

template <class T>
requires IsStreamValue<T>
constexpr StreamItemType KindOf() {
    if constexpr (std::same_as<T, bool>)
        return StreamItemType::Bool;
    else if constexpr (std::same_as<T, std::uint8_t>)
        return StreamItemType::Byte;
    else if constexpr (std::same_as<T, std::int16_t>)
        return StreamItemType::Short;
    else if constexpr (std::same_as<T, std::int32_t>)
        return StreamItemType::Int;
    else if constexpr (std::same_as<T, float>)
        return StreamItemType::Float;
    else if constexpr (std::same_as<T, StreamVector3>)
        return StreamItemType::Vector3;
    else
        return StreamItemType::String;
}

inline StreamItemType TypeOf(const StreamItem& item) {
    return static_cast<StreamItemType>(item.index());
}

// The items of one serialization, flat: a tag and the value's bytes per item in one array, texts
// together in one string. Every unit writes a record at each tick, so a reused buffer must take no
// allocation and an item no more than a store.
class StreamBuffer {
public:
    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    // Keeps the room for the next record.
    void clear() {
        slots_.clear();
        texts_.clear();
    }
    void reserve(std::size_t items) { slots_.reserve(items); }

    StreamItemType TypeAt(std::size_t i) const { return slots_[i].type; }

    template <class T>
    requires IsStreamScalar<T>
    void Push(T value) { Fill(slots_.emplace_back(), value); }
    void Push(const std::string& text) {
        const Text t{static_cast<std::uint32_t>(texts_.size()), static_cast<std::uint32_t>(text.size())};
        texts_.insert(texts_.end(), text.begin(), text.end());
        Fill(slots_.emplace_back(), t);
    }
    void Push(const StreamItem& item) {
        std::visit([this](const auto& v) { Push(v); }, item);
    }
    // Several, as Push one by one: a record's slots taken in one go, then filled in order.
    template <class... T>
    requires(sizeof...(T) > 1 && (IsStreamScalar<T> && ...))
        [[gnu::always_inline]] void Push(const T&... values) {
        const std::size_t at = slots_.size();
        slots_.resize(at + sizeof...(T));
        Slot* slot = slots_.data() + at;
        (Fill(*slot++, values), ...);
    }

    // Whether there are items from i on of the kinds T..., in order.
    template <class... T>
    requires(IsStreamValue<T>&&...) bool KindsAt(std::size_t i) const {
        return i <= slots_.size() && slots_.size() - i >= sizeof...(T) &&
               KindsAt<T...>(slots_.data() + i, std::index_sequence_for<T...>{});
    }
    // The items from i on as T..., which KindsAt said they are.
    template <class... T>
    requires(IsStreamScalar<T>&&...) std::tuple<T...> ValuesAt(std::size_t i)
    const { return ValuesAt<T...>(slots_.data() + i, std::index_sequence_for<T...>{}); }

    // The item at i as T; none when it is of another kind.
    template <class T>
    requires IsStreamValue<T> std::optional<T> As(std::size_t i)
    const {
        if (i >= slots_.size() || slots_[i].type != KindOf<T>()) return std::nullopt;
        return Value<T>(slots_[i]);
    }
    StreamItem At(std::size_t i) const;
    std::vector<StreamItem> ToItems() const;
    static StreamBuffer FromItems(const std::vector<StreamItem>& items);

    // Bit for bit, so that a value that stays as it was (a NaN included) is no change.
    friend bool operator==(const StreamBuffer& a, const StreamBuffer& b) {
        return a.slots_.size() == b.slots_.size() && a.texts_ == b.texts_ &&
               (a.slots_.empty() ||
                std::memcmp(a.slots_.data(), b.slots_.data(), a.slots_.size() * sizeof(Slot)) == 0);
    }

private:
    struct Text {
        std::uint32_t offset, length;
    };
    // Made uninitialized and written whole by Fill, padding included, so that slots compare as bytes.
    struct Slot {
        StreamItemType type;
        std::uint8_t pad[3];
        alignas(4) unsigned char bytes[sizeof(StreamVector3)];
    };
    static_assert(sizeof(Slot) == 16 && std::is_trivially_default_constructible_v<Slot>);
    // Slots grow without being zeroed first: Fill writes each where it is made.
    template <class T>
    struct UninitializedAllocator : std::allocator<T> {
        template <class U>
        struct rebind {
            using other = UninitializedAllocator<U>;
        };
        UninitializedAllocator() = default;
        template <class U>
        UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
        template <class U>
        void construct(U* p) noexcept {
            ::new (static_cast<void*>(p)) U;
        }
        template <class U, class... A>
        void construct(U* p, A&&... args) {
            ::new (static_cast<void*>(p)) U(std::forward<A>(args)...);
        }
    };

    // In place: a slot made aside and copied in would be read back before its parts reached memory, a
    // stall per item. Where the vector registers allow, a slot is put together in one and stored whole:
    // one store per item rather than a zeroing and the parts over it.
    template <class T>
    [[gnu::always_inline]] static void Fill(Slot& slot, const T& value) {
        constexpr StreamItemType kind = [] {
            if constexpr (std::same_as<T, Text>)
                return StreamItemType::String;
            else
                return KindOf<T>();
        }();
#if defined(__SSE2__)
        if constexpr (sizeof(T) <= sizeof(std::uint32_t)) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &value, sizeof value);
            const std::uint64_t low =
                static_cast<std::uint64_t>(kind) | (static_cast<std::uint64_t>(bits) << 32);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(&slot),
                             _mm_cvtsi64_si128(static_cast<long long>(low)));
            return;
        } else if constexpr (std::same_as<T, StreamVector3>) {
            // The tag's bits only travel through the lane, never computed on.
            const __m128 lanes = _mm_setr_ps(std::bit_cast<float>(static_cast<std::uint32_t>(kind)), value.x,
                                             value.y, value.z);
            _mm_storeu_ps(reinterpret_cast<float*>(&slot), lanes);
            return;
        }
#endif
        std::memset(&slot, 0, sizeof slot);
        slot.type = kind;
        std::memcpy(slot.bytes, &value, sizeof value);
    }
    // All tags compared, without a branch per item: a record is read whole or item by item.
    template <class... T, std::size_t... I>
    static bool KindsAt(const Slot* slots, std::index_sequence<I...>) {
        return ((slots[I].type == KindOf<T>()) & ...);
    }
    template <class... T, std::size_t... I>
    std::tuple<T...> ValuesAt(const Slot* slots, std::index_sequence<I...>) const {
        return {Value<T>(slots[I])...};
    }

    template <class T>
    T Value(const Slot& slot) const {
        if constexpr (std::same_as<T, std::string>) {
            Text t;
            std::memcpy(&t, slot.bytes, sizeof t);
            return std::string(texts_.data() + t.offset, t.length);
        } else {
            T value;
            std::memcpy(&value, slot.bytes, sizeof value);
            return value;
        }
    }

    std::vector<Slot, UninitializedAllocator<Slot>> slots_;
    // Not a string: a buffer moves at every tick, and a string's move copies its short form.
    std::vector<char> texts_;
};

inline StreamItem StreamBuffer::At(std::size_t i) const {
    const Slot& slot = slots_.at(i);
    switch (slot.type) {
        case StreamItemType::Bool: return Value<bool>(slot);
        case StreamItemType::Byte: return Value<std::uint8_t>(slot);
        case StreamItemType::Short: return Value<std::int16_t>(slot);
        case StreamItemType::Int: return Value<std::int32_t>(slot);
        case StreamItemType::Float: return Value<float>(slot);
        case StreamItemType::Vector3: return Value<StreamVector3>(slot);
        case StreamItemType::String: break;
    }
    return Value<std::string>(slot);
}

inline std::vector<StreamItem> StreamBuffer::ToItems() const {
    std::vector<StreamItem> items;
    items.reserve(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) items.push_back(At(i));
    return items;
}

inline StreamBuffer StreamBuffer::FromItems(const std::vector<StreamItem>& items) {
    StreamBuffer buffer;
    buffer.reserve(items.size());
    for (const StreamItem& item : items) buffer.Push(item);
    return buffer;
}

// A view's stream for one serialization: written by the owner, read by the others in the same order.
// It owns its items or works on a caller's buffer, which then outlives it; made in place only, so that
// the items cost no move.
class RoomStream {
public:
    static RoomStream ForWriting() { return RoomStream(true); }
    // Writes into the caller's buffer, emptied first, so that its room is reused.
    static RoomStream ForWriting(StreamBuffer& buffer) {
        buffer.clear();
        return RoomStream(true, &buffer, &buffer);
    }
    static RoomStream ForReading(StreamBuffer&& items) { return RoomStream(false, std::move(items)); }
    // Reads the caller's buffer in place.
    static RoomStream ForReading(const StreamBuffer& items) { return RoomStream(false, &items, nullptr); }
    static RoomStream ForReading(const std::vector<StreamItem>& items) {
        return ForReading(StreamBuffer::FromItems(items));
    }
    static RoomStream ForReading(std::initializer_list<StreamItem> items) {
        return ForReading(std::vector<StreamItem>(items));
    }

    RoomStream(const RoomStream&) = delete;
    RoomStream& operator=(const RoomStream&) = delete;

    bool IsWriting() const { return writing_; }
    bool IsReading() const { return !writing_; }

    void SendNext(const StreamItem& item) {
        if (writing_) out_->Push(item);
    }
    template <class T>
    requires IsStreamValue<T>
    void SendNext(const T& value) {
        if (writing_) out_->Push(value);
    }
    // Several in one go, as SendNext one by one.
    template <class... T>
    requires(sizeof...(T) > 1 && (IsStreamScalar<T> && ...))
        [[gnu::always_inline]] void SendNext(const T&... values) {
        if (writing_) out_->Push(values...);
    }
    // The type of the next item to read, or none when the stream is read to its end.
    std::optional<StreamItemType> PeekNextType() const {
        if (writing_ || next_ >= items_->size()) return std::nullopt;
        return items_->TypeAt(next_);
    }
    bool HasNext() const { return PeekNextType().has_value(); }
    // The next item; none past the end.
    std::optional<StreamItem> ReceiveNext() {
        if (writing_ || next_ >= items_->size()) return std::nullopt;
        return items_->At(next_++);
    }
    // The next item as T; none past the end or when it is of another type (then it is not taken).
    template <class T>
    requires IsStreamValue<T> std::optional<T> ReceiveNextAs() {
        if (writing_) return std::nullopt;
        std::optional<T> value = items_->As<T>(next_);
        if (value) ++next_;
        return value;
    }

    // The next items as T..., all taken when each is of its type; none otherwise, and none taken.
    template <class... T>
    requires(sizeof...(T) > 1 && (IsStreamScalar<T> && ...))
        [[gnu::always_inline]] std::optional<std::tuple<T...>> ReceiveNextAs() {
        if (writing_ || !items_->KindsAt<T...>(next_)) return std::nullopt;
        const std::size_t at = next_;
        next_ += sizeof...(T);
        return items_->ValuesAt<T...>(at);
    }

    const StreamBuffer& Items() const { return *items_; }
    // The items, moved out when the stream may change them (a caller's buffer it reads is copied).
    StreamBuffer TakeItems() {
        if (out_) return std::move(*out_);
        return *items_;
    }

private:
    explicit RoomStream(bool writing, StreamBuffer&& own = {})
        : writing_(writing), own_(std::move(own)), items_(&*own_), out_(&*own_) {}
    RoomStream(bool writing, const StreamBuffer* items, StreamBuffer* out)
        : writing_(writing), items_(items), out_(out) {}

    bool writing_;
    // Only for a stream of its own items: one over a caller's buffer, made at every tick, then builds
    // and frees no buffer.
    std::optional<StreamBuffer> own_;
    const StreamBuffer* items_;
    // Where SendNext writes and TakeItems takes from; none over a caller's buffer read in place.
    StreamBuffer* out_;
    std::size_t next_ = 0;
};

}  // namespace fox::platform::room
