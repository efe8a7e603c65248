#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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

// One typed value of a view's stream.
using StreamItem =
    std::variant<bool, std::uint8_t, std::int16_t, std::int32_t, float, StreamVector3, std::string>;

template <class T>
concept IsStreamValue = std::same_as<T, bool> || std::same_as<T, std::uint8_t> ||
    std::same_as<T, std::int16_t> || std::same_as<T, std::int32_t> || std::same_as<T, float> ||
    std::same_as<T, StreamVector3> || std::same_as<T, std::string>;

inline StreamItemType TypeOf(const StreamItem& item) {
    return static_cast<StreamItemType>(item.index());
}

// A view's stream for one serialization: written by the owner, read by the others in the same order.
class RoomStream {
public:
    static RoomStream ForWriting() { return RoomStream(true, {}); }
    // Writes into a buffer taken back from an earlier stream (TakeItems), so that its room is reused.
    static RoomStream ForWriting(std::vector<StreamItem> buffer) {
        buffer.clear();
        return RoomStream(true, std::move(buffer));
    }
    static RoomStream ForReading(std::vector<StreamItem> items) {
        return RoomStream(false, std::move(items));
    }

    bool IsWriting() const { return writing_; }
    bool IsReading() const { return !writing_; }

    void SendNext(StreamItem item) {
        if (writing_) items_.push_back(std::move(item));
    }
    // A value of one of the item types, made in place (no item to move).
    template <class T>
    requires IsStreamValue<T>
    void SendNext(T value) {
        if (writing_) items_.emplace_back(std::in_place_type<T>, std::move(value));
    }
    // The type of the next item to read, or none when the stream is read to its end.
    std::optional<StreamItemType> PeekNextType() const {
        if (writing_ || next_ >= items_.size()) return std::nullopt;
        return TypeOf(items_[next_]);
    }
    bool HasNext() const { return PeekNextType().has_value(); }
    // The next item; none past the end.
    std::optional<StreamItem> ReceiveNext() {
        if (writing_ || next_ >= items_.size()) return std::nullopt;
        return items_[next_++];
    }
    // The next item as T; none past the end or when it is of another type (then it is not taken).
    template <class T>
    std::optional<T> ReceiveNextAs() {
        if (writing_ || next_ >= items_.size() || !std::holds_alternative<T>(items_[next_]))
            return std::nullopt;
        return std::get<T>(items_[next_++]);
    }

    const std::vector<StreamItem>& Items() const { return items_; }
    std::vector<StreamItem> TakeItems() { return std::move(items_); }

private:
    RoomStream(bool writing, std::vector<StreamItem> items) : writing_(writing), items_(std::move(items)) {}

    bool writing_;
    std::vector<StreamItem> items_;
    size_t next_ = 0;
};

}  // namespace fox::platform::room
