#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "battle/common/GameContextService.h"
#include "match-network/protocol/model/DamagePushDataGroup.h"

namespace fox::battle {

// Keeps every unit's push data; nothing in the client pushes units yet.
class DamagePushContextService final : public battle::GameContextService {
    FOX_CLASS(DamagePushContextService, "GamePlay.FeedBack.DamagePushContextService",
              battle::GameContextService)

public:
    DamagePushContextService() = default;
    void Load() override;

    const std::map<std::int32_t, std::shared_ptr<matchnet::protocol::DamagePushDataGroup>>& DamagePushDatas()
        const {
        return _DamagePushDatas;
    }

private:
    std::map<std::int32_t, std::shared_ptr<matchnet::protocol::DamagePushDataGroup>> _DamagePushDatas;
};

}  // namespace fox::battle
