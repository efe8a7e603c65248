#include "platform/codec/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "runtime/Json.h"

namespace fox::platform {

struct JsonWriter::Impl {
    enum class Kind { Object, Array, Map };
    struct Frame {
        nlohmann::ordered_json* node;
        Kind kind;
        std::string key;
    };
    nlohmann::ordered_json root;
    std::vector<Frame> stack;

    nlohmann::ordered_json* Put(nlohmann::ordered_json value) {
        if (stack.empty()) {
            root = std::move(value);
            return &root;
        }
        Frame& f = stack.back();
        if (f.kind == Kind::Object) {
            nlohmann::ordered_json& slot = (*f.node)[f.key];
            slot = std::move(value);
            return &slot;
        }
        f.node->push_back(std::move(value));
        return &f.node->back();
    }
    void Open(nlohmann::ordered_json value, Kind kind) {
        nlohmann::ordered_json* node = Put(std::move(value));
        stack.push_back(Frame{node, kind, {}});
    }
    void Close(Kind kind) {
        if (stack.empty() || stack.back().kind != kind)
            throw std::logic_error("JsonWriter: unbalanced close");
        stack.pop_back();
    }
};

JsonWriter::JsonWriter() : impl_(std::make_unique<Impl>()) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::Null() {
    impl_->Put(nullptr);
}
void JsonWriter::Bool(bool value) {
    impl_->Put(value);
}
void JsonWriter::Int(std::int64_t value) {
    impl_->Put(value);
}
void JsonWriter::UInt(std::uint64_t value) {
    impl_->Put(value);
}
void JsonWriter::Float(float value) {
    if (!std::isfinite(value)) {
        impl_->Put(std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
        return;
    }
    // Through the float's shortest text, so 1.1f shows as 1.1 rather than its double expansion.
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    *result.ptr = '\0';
    impl_->Put(std::strtod(text, nullptr));
}
void JsonWriter::Double(double value) {
    if (!std::isfinite(value)) {
        impl_->Put(std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
        return;
    }
    impl_->Put(value);
}
void JsonWriter::String(std::string_view value) {
    impl_->Put(std::string(value));
}

void JsonWriter::BeginObject() {
    impl_->Open(nlohmann::ordered_json::object(), Impl::Kind::Object);
}
void JsonWriter::Key(std::string_view name) {
    if (impl_->stack.empty() || impl_->stack.back().kind != Impl::Kind::Object)
        throw std::logic_error("JsonWriter: key outside an object");
    impl_->stack.back().key = std::string(name);
}
void JsonWriter::EndObject() {
    impl_->Close(Impl::Kind::Object);
}
void JsonWriter::BeginArray() {
    impl_->Open(nlohmann::ordered_json::array(), Impl::Kind::Array);
}
void JsonWriter::EndArray() {
    impl_->Close(Impl::Kind::Array);
}
void JsonWriter::BeginMap() {
    impl_->Open(nlohmann::ordered_json::array(), Impl::Kind::Map);
}

void JsonWriter::EndMap() {
    if (impl_->stack.empty() || impl_->stack.back().kind != Impl::Kind::Map)
        throw std::logic_error("JsonWriter: unbalanced close");
    nlohmann::ordered_json& flat = *impl_->stack.back().node;
    impl_->stack.pop_back();
    bool scalar_keys = true;
    for (size_t i = 0; i < flat.size(); i += 2) {
        if (!flat[i].is_string() && !flat[i].is_number() && !flat[i].is_boolean()) scalar_keys = false;
    }
    nlohmann::ordered_json shaped =
        scalar_keys ? nlohmann::ordered_json::object() : nlohmann::ordered_json::array();
    for (size_t i = 0; i + 1 < flat.size(); i += 2) {
        if (scalar_keys) {
            shaped[flat[i].is_string() ? flat[i].get<std::string>() : flat[i].dump()] =
                std::move(flat[i + 1]);
        } else {
            shaped.push_back(nlohmann::ordered_json::array({std::move(flat[i]), std::move(flat[i + 1])}));
        }
    }
    flat = std::move(shaped);
}

nlohmann::ordered_json JsonWriter::Take() {
    impl_->stack.clear();
    return std::move(impl_->root);
}

std::string JsonWriter::TakeString(int indent) {
    return Take().dump(indent);
}

}  // namespace fox::platform
