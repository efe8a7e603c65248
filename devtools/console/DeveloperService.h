#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/contexts/ILoadableService.h"
#include "core/di/DependencyTable.h"
#include "core/signals/SignalBus.h"
#include "runtime/Object.h"
#include "runtime/ScopedSubscription.h"
#include "services/analytics/IAnalyticsLock.h"

namespace fox::devtools {

class BoolSwitcher;

enum class DeveloperFlags : std::int32_t {
    Analytics_Lock = 0,
    Debug_Panel = 1,
};

// Where a flag's bit lives: thirty flags share a word, so bits 30 and 31 of a word are never used.
struct KeyPos {
    std::int32_t Group = 0;
    std::int32_t Mask = 0;
    static KeyPos Of(std::int32_t flag) { return {flag / 30, 1 << (flag % 30)}; }
};

// The device's persistent developer flags, one stored int of bits per thirty flags under
// "debugKeys_<word>"; the one in use locks analytics.
class DeveloperService final : public rt::Object,
                               public core::ILoadableService,
                               public services::analytics::IAnalyticsLock {
    FOX_CLASS(DeveloperService, "Common.Features.Developer.DeveloperService", rt::Object,
              core::ILoadableService, services::analytics::IAnalyticsLock)
    FOX_DEPENDENCIES(DeveloperService, FOX_DEPENDENCY(_SignalBus))

public:
    static constexpr std::string_view DebugKeys = "debugKeys";
    static constexpr std::int32_t kFlagCount = 2;  // the names of DeveloperFlags

    DeveloperService();
    ~DeveloperService() override;
    void LoadService() override;

    // The analytics integrations send nothing while this is true.
    bool LockAnalytics() const override { return CheckFlag(DeveloperFlags::Analytics_Lock); }
    bool CheckFlag(DeveloperFlags flag) const;
    void SetFlag(DeveloperFlags flag, bool value);
    const std::vector<std::int32_t>& FlagsData() const { return _FlagsData; }

private:
    static std::string KeyOf(std::int32_t group);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::vector<std::int32_t> _FlagsData;
    std::unique_ptr<BoolSwitcher> _BoolSwitcher;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::devtools
