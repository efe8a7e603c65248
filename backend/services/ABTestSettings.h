#pragma once

#include <cstdint>

#include "core/settings/TuningFields.h"
#include "engine/resources/ScriptableObject.h"
#include "runtime/Object.h"

namespace fox::backend {

// The group a developer build forces the local player into.
enum class TestGroup : std::int32_t { None = 0, GroupA = 1, GroupB = 2 };

class ABTestSettings final : public rt::Object {
    FOX_CLASS(ABTestSettings, "Nimbus.ABTesting.ABTestSettings", rt::Object)
public:
    TestGroup ForceGroup = TestGroup::None;
    FOX_TUNING(ABTestSettings, FOX_TUNING_FIELD(ForceGroup))
};

// The asset "Config/ABTestSettings" that holds the record.
class ABTestSettingsProvider final : public engine::ScriptableObject {
    FOX_CLASS(ABTestSettingsProvider, "Nimbus.ABTesting.ABTestSettingsProvider", engine::ScriptableObject)
public:
    static constexpr const char* ResourcePath = "Config/ABTestSettings";

    backend::ABTestSettings ABTestSettings;
    FOX_TUNING_ASSET(ABTestSettingsProvider, FOX_TUNING_FIELD(ABTestSettings))
};

}  // namespace fox::backend
