#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/codec/JsonWriter.h"
#include "platform/codec/MessagePackReader.h"
#include "platform/codec/MessagePackWriter.h"
#include "runtime/Type.h"

namespace fox::platform::codec {

// The lookups of a union's case table, independent of the union's type: exact run-time type to case and
// key to case, both built once when the table is created and only read afterwards.
class UnionTableBase {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    const std::string& UnionName() const { return union_name_; }

protected:
    struct Slot {
        std::int32_t key;
        const std::type_info* type;
        size_t index;
    };
    UnionTableBase(const rt::Type& union_type, std::vector<Slot> slots);
    size_t IndexOfType(const std::type_info& type) const;
    size_t IndexOfKey(std::int32_t key) const;
    // Reads the union's two-element array header and its key; false (value skipped) for an unknown key.
    bool ReadHeader(MessagePackReader& r, size_t& index) const;
    [[noreturn]] void ThrowInvalidUnion() const;

private:
    std::string union_name_;
    std::string invalid_message_;
    std::vector<Slot> by_type_;  // open addressing by type_info address, a power of two in size
    std::vector<Slot> by_key_;   // sorted by key
};

// A union's cases (key, exact case type). A null value, or one whose exact run-time type is not a case
// (a subclass of a case included), is written as nil; reading an unknown key skips the value and gives
// null.
template <class U>
class UnionTable : public UnionTableBase {
    static_assert(std::is_polymorphic_v<U>, "a union is an interface or a base class with virtual members");

public:
    struct Case {
        std::int32_t key;
        const std::type_info* type;
        void (*write)(MessagePackWriter&, const U&);
        void (*read)(MessagePackReader&, std::shared_ptr<U>&);
        void (*json)(JsonWriter&, const U&);
    };

    UnionTable(std::initializer_list<Case> cases)
        : UnionTableBase(rt::TypeOf<U>(), SlotsOf(cases)), cases_(cases) {}

    void Write(MessagePackWriter& w, const U* value) const {
        size_t i = value ? IndexOfType(typeid(*value)) : npos;
        if (i == npos) {
            w.WriteNil();
            return;
        }
        w.WriteArrayHeader(2);
        w.WriteInt32(cases_[i].key);
        w.EnterNested();
        cases_[i].write(w, *value);
        w.LeaveNested();
    }
    void Read(MessagePackReader& r, std::shared_ptr<U>& value) const {
        size_t i;
        if (!ReadHeader(r, i)) {
            value.reset();
            return;
        }
        r.EnterNested();
        cases_[i].read(r, value);
        r.LeaveNested();
    }
    void Json(JsonWriter& j, const U* value) const {
        size_t i = value ? IndexOfType(typeid(*value)) : npos;
        if (i == npos) {
            j.Null();
        } else {
            cases_[i].json(j, *value);
        }
    }

private:
    static std::vector<Slot> SlotsOf(std::initializer_list<Case> cases) {
        std::vector<Slot> slots;
        size_t index = 0;
        for (const Case& c : cases) slots.push_back(Slot{c.key, c.type, index++});
        return slots;
    }
    std::vector<Case> cases_;
};

}  // namespace fox::platform::codec
