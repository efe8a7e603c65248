#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/settings/TuningFields.h"
#include "runtime/Json.h"

namespace fox::core::testing {

// Whether two asset values agree, numbers as the 32-bit floats the records hold and objects member by
// member.
template <class A, class B>
bool SameTuningValue(const A& a, const B& b) {
    if (a.is_number() && b.is_number())
        return static_cast<float>(a.template get<double>()) == static_cast<float>(b.template get<double>());
    if (a.type() != b.type()) return false;
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameTuningValue(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (const auto& [key, value] : a.items())
            if (!b.contains(key) || !SameTuningValue(value, b.at(key))) return false;
        return true;
    }
    return a.dump() == b.dump();
}

// A record's fields in order with their starting values, against `expected` (a JSON object of the
// fields in order); each mismatch names its field.
template <TuningRecord T>
void ExpectStartingValues(const T& record, const char* expected) {
    const nlohmann::ordered_json want = nlohmann::ordered_json::parse(expected);
    const nlohmann::ordered_json got = DumpTuning(record);
    std::vector<std::string> wantNames, gotNames;
    for (const auto& [name, value] : want.items()) wantNames.push_back(name);
    for (const auto& [name, value] : got.items()) gotNames.push_back(name);
    ASSERT_EQ(gotNames, wantNames) << got.dump();
    for (const auto& [name, value] : want.items())
        EXPECT_TRUE(SameTuningValue(got.at(name), value)) << name << ": " << got.at(name).dump();
}

// A file of the sample game's content, as text.
inline std::string ReadContentFile(const std::string& path) {
    std::ifstream in(std::string(FOX_SOURCE_DIR) + "/content/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace fox::core::testing
