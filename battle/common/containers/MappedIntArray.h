#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/logging/ConsoleLog.h"

namespace fox::battle {

// A table with one slot per client of the match, addressed by unit id: a unit id is the client
// number × 10 + the unit's number, so ids 10 to 19 share slot 1. Ids come from the network: an id
// whose slot is outside the table, or a negative id, reads as the default and is never written, and
// both are logged.
template <class T>
class MappedIntArray {
public:
    explicit MappedIntArray(std::int32_t max)
        : _Size(max > 0 ? static_cast<std::size_t>(max) : 0), _Data(std::make_unique<T[]>(_Size)) {}

    // The slot of a unit id (integer division, truncating toward zero).
    static std::int32_t SlotOf(std::int32_t id) { return id / 10; }
    // Whether the id's slot lies inside the table; asks quietly, for callers with their own message.
    // A negative id is no unit, even where truncation would give it slot 0 (-1 to -9).
    bool Contains(std::int32_t id) const { return id >= 0 && static_cast<std::size_t>(SlotOf(id)) < _Size; }

    const T& operator[](std::int32_t id) const { return Get(id); }
    const T& Get(std::int32_t id) const {
        if (!Contains(id)) {
            Report(id, "read as empty");
            return Empty();
        }
        return _Data[SlotOf(id)];
    }
    // False, with the refusal logged, when the id's slot lies outside the table.
    bool Set(std::int32_t id, T value) {
        if (!Contains(id)) {
            Report(id, "write refused");
            return false;
        }
        _Data[SlotOf(id)] = std::move(value);
        return true;
    }
    // The slot itself, for in-place changes; null (logged) outside the table.
    T* Find(std::int32_t id) {
        if (!Contains(id)) {
            Report(id, "not found");
            return nullptr;
        }
        return &_Data[SlotOf(id)];
    }

    void Clear() {
        for (std::size_t i = 0; i < _Size; ++i) _Data[i] = T{};
    }
    std::span<T> Data() { return {_Data.get(), _Size}; }
    std::span<const T> Data() const { return {_Data.get(), _Size}; }
    std::size_t Size() const { return _Size; }

private:
    void Report(std::int32_t id, const char* what) const {
        core::ConsoleLog::LogError("<b>MappedIntArray:</b> unit id <b>" + std::to_string(id) + "</b> (slot " +
                                   std::to_string(SlotOf(id)) + ") is outside the table of <b>" +
                                   std::to_string(_Size) + "</b> slots; " + what);
    }
    static const T& Empty() {
        static const T empty{};
        return empty;
    }

    std::size_t _Size;
    std::unique_ptr<T[]> _Data;
};

}  // namespace fox::battle
