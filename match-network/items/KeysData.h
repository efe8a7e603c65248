#pragma once

#include <memory>
#include <utility>

#include "runtime/Dictionary.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/definitions/records/AchievementKeysDef.h"
#include "shared-logic/modules/AchievementKeysType.h"

namespace fox::matchnet {

// The keys part of the client's data: what each achievement kind is worth, as the rules define it
// (made empty with the client data; the keys service fills its own).
class KeysData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(KeysData, "Common.Core.Features.Keys.KeysData", rt::Object, shared::protocol::IData)
public:
    using DefsByType =
        rt::Dictionary<shared::AchievementKeysType, std::shared_ptr<shared::AchievementKeysDef>>;

    KeysData() = default;
    explicit KeysData(DefsByType defs) : AchievementKeysDefByType(std::move(defs)) {}

    DefsByType AchievementKeysDefByType;
};

}  // namespace fox::matchnet
