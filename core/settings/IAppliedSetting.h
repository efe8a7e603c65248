#pragma once

namespace fox::core {

// A setting whose changes take effect only when the settings are applied.
class IAppliedSetting {
public:
    virtual ~IAppliedSetting() = default;
    virtual void ApplySetting() = 0;
};

}  // namespace fox::core
