/*
 * Holds the process-wide state behind the Serializer facade: the current implementation, the
 * readers for run-time types and the union case readers, all guarded by one mutex. The two
 * serializers are thin and differ only in which functions of SerializerOps they call, or in the
 * flag they give ReadRegistered. Registration has to come before the reads that rely on it.
 */
#include "shared-logic/serialization/Serializer.h"

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include "shared-logic/serialization/BinaryMessagePackSerializer.h"
#include "shared-logic/serialization/TextNewtonsoftJsonSerializer.h"

namespace fox::shared {

namespace {

// Only the address of the operations is kept, so they must outlive the table; SerializerOpsOf
// returns a function-local static, which suits this.
struct Registration {
    const SerializerOps* ops;
    Serializer::ReadByType read;
};

// Types compare by address, not by name, so registration and lookup must use the same rt::Type
// object.
struct UnionCaseKey {
    const rt::Type* type;
    std::string name;
    bool operator==(const UnionCaseKey&) const = default;
};
struct UnionCaseKeyHash {
    size_t operator()(const UnionCaseKey& k) const {
        return std::hash<const void*>()(k.type) ^ (std::hash<std::string>()(k.name) << 1);
    }
};

struct State {
    std::mutex mutex;
    std::unordered_map<UnionCaseKey, jsonread::UnionCaseReader, UnionCaseKeyHash> union_cases;
    std::shared_ptr<ISerializer> implementation = std::make_shared<BinaryMessagePackSerializer>();
    std::unordered_map<const rt::Type*, Registration> types;
};

// Built on the first call, so code that registers during static initialization finds the tables
// ready whatever the order of the units.
State& Shared() {
    static State state;
    return state;
}

}  // namespace

namespace serialization {

nlohmann::json ParseJson(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The callback sees every nesting level before the parser descends further.
    nlohmann::json::parser_callback_t bound = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // This is not an nlohmann exception, so it passes the catch below unchanged and gets no
        // second "JSON: " prefix.
        if (depth > kMaxJsonDepth)
            throw SerializationException("JSON: nesting deeper than " + std::to_string(kMaxJsonDepth));
        return true;
    };
    try {
        return nlohmann::json::parse(text, bound);
    } catch (const nlohmann::json::exception& e) {
        throw SerializationException(std::string("JSON: ") + e.what());
    }
}

}  // namespace serialization

namespace jsonread {

void RegisterUnionCase(const rt::Type& unionType, const std::string& caseName, UnionCaseReader reader) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    // Registering the same union and name again replaces the earlier reader.
    s.union_cases[UnionCaseKey{&unionType, caseName}] = reader;
}

UnionCaseReader FindUnionCase(const rt::Type& unionType, std::string_view caseName) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    auto it = s.union_cases.find(UnionCaseKey{&unionType, std::string(caseName)});
    return it == s.union_cases.end() ? nullptr : it->second;
}

}  // namespace jsonread

std::shared_ptr<ISerializer> Serializer::Implementation() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    // The caller gets its own shared pointer, so a serializer in use stays alive even if
    // SetImplementation replaces it meanwhile.
    return s.implementation;
}

void Serializer::SetImplementation(std::shared_ptr<ISerializer> implementation) {
    if (!implementation) throw std::invalid_argument("Serializer implementation is null");
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.implementation = std::move(implementation);
}

void Serializer::SetBinaryMode() {
    SetImplementation(std::make_shared<BinaryMessagePackSerializer>());
}
void Serializer::SetTextMode() {
    SetImplementation(std::make_shared<TextNewtonsoftJsonSerializer>());
}

void Serializer::RegisterType(const rt::Type& type, const SerializerOps& ops, ReadByType read) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.types[&type] = Registration{&ops, read};
}

std::shared_ptr<rt::Object> Serializer::ReadRegistered(const rt::Type& type, bool text,
                                                       std::span<const std::uint8_t> bytes) {
    // The entry is copied out so that the lock ends before the read starts. Reading a union in
    // text mode calls FindUnionCase, which locks the same non-recursive mutex and would deadlock
    // if it were still held.
    Registration registration{};
    {
        State& s = Shared();
        std::lock_guard lock(s.mutex);
        auto it = s.types.find(&type);
        if (it == s.types.end())
            throw SerializationException("Serializer: type not registered: " + type.FullName());
        registration = it->second;
    }
    return registration.read(*registration.ops, text, bytes);
}

std::vector<std::uint8_t> BinaryMessagePackSerializer::Serialize(const SerializerOps& ops,
                                                                 const void* value) {
    return ops.binary_write(value);
}
void BinaryMessagePackSerializer::Deserialize(const SerializerOps& ops, std::span<const std::uint8_t> bytes,
                                              void* value) {
    ops.binary_read(bytes, value);
}
std::shared_ptr<rt::Object> BinaryMessagePackSerializer::Deserialize(const rt::Type& type,
                                                                     std::span<const std::uint8_t> bytes) {
    return Serializer::ReadRegistered(type, false, bytes);
}

std::vector<std::uint8_t> TextNewtonsoftJsonSerializer::Serialize(const SerializerOps& ops,
                                                                  const void* value) {
    return ops.text_write(value);
}
void TextNewtonsoftJsonSerializer::Deserialize(const SerializerOps& ops, std::span<const std::uint8_t> bytes,
                                               void* value) {
    ops.text_read(bytes, value);
}
std::shared_ptr<rt::Object> TextNewtonsoftJsonSerializer::Deserialize(const rt::Type& type,
                                                                      std::span<const std::uint8_t> bytes) {
    // The flag must fit the mode: true makes the reader stored by RegisterType pick text_read
    // instead of binary_read.
    return Serializer::ReadRegistered(type, true, bytes);
}

}  // namespace fox::shared
