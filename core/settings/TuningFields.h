#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/settings/TunedField.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/resources/ScriptableObject.h"
#include "runtime/Json.h"
#include "runtime/Type.h"

// The fields of a tuning record, in order, as one table beside the class: the asset's member of each
// field, read by the one reader below, and the field's value as an asset holds it (for dumps and the
// record's tests). Vectors and colours are arrays ([x, y, z], [r, g, b, a]), a curve a list of keys
// ([time, value] or [time, value, in tangent, out tangent]), a reference its resource path.
namespace fox::core {

// An engine asset a record points at: its resource path, none when empty. The reader of the record
// loads it.
struct AssetReference {
    std::string Path;
    explicit operator bool() const { return !Path.empty(); }
    friend bool operator==(const AssetReference&, const AssetReference&) = default;
};

template <class T>
struct TuningField {
    const char* Name;
    // Reads the asset's value into the field; false, with the field unchanged, when it is of another kind.
    // `where` names the value in the log lines of nested records.
    bool (*Read)(const nlohmann::json& value, T& record, const std::string& where);
    nlohmann::ordered_json (*Dump)(const T& record);
    // TuningMark bits.
    std::uint8_t Marks = SerializeFieldMark;
    // The fields of the value when it is a record with a table of its own; null otherwise.
    std::vector<TunedField> (*Nested)(T& record) = nullptr;
};

template <class T>
using TuningFields = std::vector<TuningField<T>>;

template <class T>
concept TuningRecord = requires {
    T::TuningFieldsOf();
};

// The members of `data` into `record`, field by field. A member the record has no field of, or of
// another kind than its field, is logged with `where` (the asset's path) and the member's name; the
// field keeps its value.
template <TuningRecord T>
void ReadTuning(T& record, const nlohmann::json& data, const std::string& where);
// Every field of the record in order, as an asset would hold it.
template <TuningRecord T>
nlohmann::ordered_json DumpTuning(const T& record);
// Every field of the record in order, bound to it, for developer views that show and change them.
template <TuningRecord T>
std::vector<TunedField> TunedFieldsOf(T& record);

// The fields of a data asset whose class has a table (FOX_TUNING_ASSET registers it); none otherwise.
class TunedAssets {
public:
    using Lister = std::vector<TunedField> (*)(engine::ScriptableObject& asset);
    static bool Register(const rt::Type& type, Lister lister);
    static std::vector<TunedField> Of(engine::ScriptableObject& asset);
};

// An asset's problem with one member, as ReadTuning logs it.
void LogTuningProblem(const std::string& where, std::string_view member, std::string_view problem);
// What an asset's log lines name it by: its resource path, else its class.
std::string TuningWhere(const engine::ScriptableObject& asset);
// A curve from its list of keys; throws on another form.
engine::AnimationCurve CurveOf(const nlohmann::json& keys);

namespace tuning {

// How a value of each field type is read from and written to an asset.
template <class F>
struct Value;

template <>
struct Value<float> {
    static bool Read(const nlohmann::json& j, float& f, const std::string&) {
        if (!j.is_number()) return false;
        f = j.get<float>();
        return true;
    }
    static nlohmann::ordered_json Dump(float f) { return static_cast<double>(f); }
};

template <>
struct Value<std::int32_t> {
    static bool Read(const nlohmann::json& j, std::int32_t& f, const std::string&) {
        if (!j.is_number_integer()) return false;
        const auto v = j.get<std::int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return false;
        f = static_cast<std::int32_t>(v);
        return true;
    }
    static nlohmann::ordered_json Dump(std::int32_t f) { return f; }
};

template <>
struct Value<std::uint8_t> {
    static bool Read(const nlohmann::json& j, std::uint8_t& f, const std::string&) {
        if (!j.is_number_integer()) return false;
        const auto v = j.get<std::int64_t>();
        if (v < 0 || v > 255) return false;
        f = static_cast<std::uint8_t>(v);
        return true;
    }
    static nlohmann::ordered_json Dump(std::uint8_t f) { return f; }
};

template <>
struct Value<bool> {
    static bool Read(const nlohmann::json& j, bool& f, const std::string&) {
        if (!j.is_boolean()) return false;
        f = j.get<bool>();
        return true;
    }
    static nlohmann::ordered_json Dump(bool f) { return f; }
};

template <>
struct Value<std::string> {
    static bool Read(const nlohmann::json& j, std::string& f, const std::string&) {
        if (j.is_null()) {
            f.clear();
            return true;
        }
        if (!j.is_string()) return false;
        f = j.get<std::string>();
        return true;
    }
    static nlohmann::ordered_json Dump(const std::string& f) {
        return f.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(f);
    }
};

template <>
struct Value<AssetReference> {
    static bool Read(const nlohmann::json& j, AssetReference& f, const std::string& where) {
        return Value<std::string>::Read(j, f.Path, where);
    }
    static nlohmann::ordered_json Dump(const AssetReference& f) { return Value<std::string>::Dump(f.Path); }
};

// Fixed-size arrays of numbers: vectors, colours.
bool ReadFloats(const nlohmann::json& j, float* out, std::size_t count);

template <>
struct Value<engine::Vector2> {
    static bool Read(const nlohmann::json& j, engine::Vector2& f, const std::string&) {
        float v[2];
        if (!ReadFloats(j, v, 2)) return false;
        f = engine::Vector2(v[0], v[1]);
        return true;
    }
    static nlohmann::ordered_json Dump(const engine::Vector2& f) { return {f.x, f.y}; }
};

template <>
struct Value<engine::Vector3> {
    static bool Read(const nlohmann::json& j, engine::Vector3& f, const std::string&) {
        float v[3];
        if (!ReadFloats(j, v, 3)) return false;
        f = engine::Vector3(v[0], v[1], v[2]);
        return true;
    }
    static nlohmann::ordered_json Dump(const engine::Vector3& f) { return {f.x, f.y, f.z}; }
};

template <>
struct Value<engine::Color> {
    static bool Read(const nlohmann::json& j, engine::Color& f, const std::string&) {
        float v[4];
        if (!ReadFloats(j, v, 4)) return false;
        f = engine::Color(v[0], v[1], v[2], v[3]);
        return true;
    }
    static nlohmann::ordered_json Dump(const engine::Color& f) { return {f.r, f.g, f.b, f.a}; }
};

template <>
struct Value<engine::AnimationCurve> {
    static bool Read(const nlohmann::json& j, engine::AnimationCurve& f, const std::string& where);
    static nlohmann::ordered_json Dump(const engine::AnimationCurve& f);
};

template <class E>
requires std::is_enum_v<E>
struct Value<E> {
    static bool Read(const nlohmann::json& j, E& f, const std::string&) {
        if (!j.is_number_integer()) return false;
        f = static_cast<E>(j.get<std::int64_t>());
        return true;
    }
    static nlohmann::ordered_json Dump(E f) { return static_cast<std::int64_t>(f); }
};

// A nested plain record with a table of its own: an object of its members.
template <TuningRecord R>
struct Value<R> {
    static bool Read(const nlohmann::json& j, R& f, const std::string& where) {
        if (!j.is_object()) return false;
        ReadTuning(f, j, where);
        return true;
    }
    static nlohmann::ordered_json Dump(const R& f) { return DumpTuning(f); }
};

template <std::size_t N>
struct Value<std::array<float, N>> {
    static bool Read(const nlohmann::json& j, std::array<float, N>& f, const std::string&) {
        return ReadFloats(j, f.data(), N);
    }
    static nlohmann::ordered_json Dump(const std::array<float, N>& f) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (float v : f) out.push_back(v);
        return out;
    }
};

// A list: an array whose items each read as the element type; one of another kind leaves it out.
template <class E>
struct Value<std::vector<E>> {
    static bool Read(const nlohmann::json& j, std::vector<E>& f, const std::string& where) {
        if (j.is_null()) {
            f.clear();
            return true;
        }
        if (!j.is_array()) return false;
        std::vector<E> items;
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::string at = where + "[" + std::to_string(i) + "]";
            E item{};
            if (Value<E>::Read(j[i], item, at))
                items.push_back(std::move(item));
            else
                LogTuningProblem(at, "", "is of another kind than the list's items; left out");
        }
        f = std::move(items);
        return true;
    }
    static nlohmann::ordered_json Dump(const std::vector<E>& f) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const E& item : f) out.push_back(Value<E>::Dump(item));
        return out;
    }
};

template <auto Member>
struct MemberOf;
template <class C, class F, F C::*Member>
struct MemberOf<Member> {
    using Class = C;
    using Field = F;
};

}  // namespace tuning

// The entry of one field of C (a field of C or of a base): FOX_TUNING_FIELD(Name) inside FOX_TUNING.
template <class C, auto Member>
TuningField<C> MakeTuningField(const char* name, std::uint8_t marks = SerializeFieldMark) {
    using F = typename tuning::MemberOf<Member>::Field;
    std::vector<TunedField> (*nested)(C&) = nullptr;
    if constexpr (TuningRecord<F>) nested = [](C& record) { return TunedFieldsOf(record.*Member); };
    return TuningField<C>{
        name,
        [](const nlohmann::json& value, C& record, const std::string& where) {
            return tuning::Value<F>::Read(value, record.*Member, where);
        },
        [](const C& record) -> nlohmann::ordered_json { return tuning::Value<F>::Dump(record.*Member); },
        marks, nested};
}

template <TuningRecord T>
void ReadTuning(T& record, const nlohmann::json& data, const std::string& where) {
    const TuningFields<T>& fields = T::TuningFieldsOf();
    for (const auto& [member, value] : data.items()) {
        const TuningField<T>* field = nullptr;
        for (const TuningField<T>& f : fields)
            if (member == f.Name) field = &f;
        if (!field) {
            LogTuningProblem(where, member, "is no field of the record; ignored");
        } else if (!field->Read(value, record, std::string(where).append(".").append(member))) {
            LogTuningProblem(where, member, "holds a value of another kind; the starting value stays");
        }
    }
}

template <TuningRecord T>
nlohmann::ordered_json DumpTuning(const T& record) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const TuningField<T>& f : T::TuningFieldsOf()) out[f.Name] = f.Dump(record);
    return out;
}

template <TuningRecord T>
std::vector<TunedField> TunedFieldsOf(T& record) {
    std::vector<TunedField> out;
    for (const TuningField<T>& f : T::TuningFieldsOf()) {
        TunedField field;
        field.Name = f.Name;
        field.Marks = f.Marks;
        field.Text = [&record, dump = f.Dump] { return dump(record).dump(); };
        // Only a float field takes a number with a fraction: every other kind refuses it, unchanged.
        field.WriteFloat = [&record, read = f.Read, name = f.Name](float value) {
            return read(nlohmann::json(static_cast<double>(value)), record, name);
        };
        if (f.Nested) field.Fields = [&record, nested = f.Nested] { return nested(record); };
        out.push_back(std::move(field));
    }
    return out;
}

template <class T>
void RegisterTunedAsset(const rt::Type& type) {
    TunedAssets::Register(
        type, [](engine::ScriptableObject& asset) { return TunedFieldsOf(static_cast<T&>(asset)); });
}

}  // namespace fox::core

// The field table of a record, in field order: FOX_TUNING(Cls, FOX_TUNING_FIELD(A), FOX_TUNING_FIELD(B)).
#define FOX_TUNING(Cls, ...)                                                  \
    static const ::fox::core::TuningFields<Cls>& TuningFieldsOf() {           \
        using FoxTuning = Cls;                                                \
        static const ::fox::core::TuningFields<Cls> fox_fields_{__VA_ARGS__}; \
        return fox_fields_;                                                   \
    }
#define FOX_TUNING_FIELD(Field) ::fox::core::MakeTuningField<FoxTuning, &FoxTuning::Field>(#Field)
// A field with markers of its own (TuningMark bits; 0 for a plain public field) instead of the
// serialized-field marker alone.
#define FOX_TUNING_FIELD_MARKED(Field, Marks) \
    ::fox::core::MakeTuningField<FoxTuning, &FoxTuning::Field>(#Field, Marks)
// The same for a data asset, with the asset's reader over the table.
#define FOX_TUNING_ASSET(Cls, ...)                                             \
    FOX_TUNING(Cls, __VA_ARGS__)                                               \
    void ReadJson(const nlohmann::json& data) override {                       \
        ::fox::core::ReadTuning(*this, data, ::fox::core::TuningWhere(*this)); \
    }                                                                          \
    using FoxTypeMadeBy_ = Cls;                                                \
    static void FoxTypeMade_(const ::fox::rt::Type& type) {                    \
        ::fox::core::RegisterTunedAsset<Cls>(type);                            \
    }
