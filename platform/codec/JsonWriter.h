#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace fox::platform {

// Builds a JSON document value by value; the formatters' JSON dumps write into it so that records need
// not see the JSON library's headers.
class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Float(float value);  // printed with the float's own shortest digits (1.1f as 1.1)
    void Double(double value);
    void String(std::string_view value);

    void BeginObject();
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();
    // A map's entries are written as key, value, key, value...; scalar keys make a JSON object (numbers
    // as their text), other keys an array of [key, value] pairs.
    void BeginMap();
    void EndMap();

    // The finished document (the writer is empty afterwards).
    nlohmann::ordered_json Take();
    std::string TakeString(int indent = -1);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace fox::platform
