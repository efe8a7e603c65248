#pragma once

#include <memory>
#include <utility>

#include "runtime/Dictionary.h"
#include "runtime/Object.h"
#include "shared-logic/definitions/records/AchievementKeysDef.h"
#include "shared-logic/modules/AchievementKeysType.h"

namespace fox::battle::rewards {

// The keys part of the client's data: what each achievement kind is worth, as the rules define it.
class KeysData final : public rt::Object {
    FOX_CLASS(KeysData, "Common.Core.Features.Keys.KeysData", rt::Object)
public:
    using DefsByType =
        rt::Dictionary<shared::AchievementKeysType, std::shared_ptr<shared::AchievementKeysDef>>;

    KeysData() = default;
    explicit KeysData(DefsByType defs) : AchievementKeysDefByType(std::move(defs)) {}

    DefsByType AchievementKeysDefByType;
};

}  // namespace fox::battle::rewards
