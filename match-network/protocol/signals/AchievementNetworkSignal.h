/*
 * Sends a batch of achievements in one signal, each as its own AchievementData with author, kind
 * and points.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "match-network/protocol/signals/AchievementData.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// Achievements earned in the match.
class AchievementNetworkSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(AchievementNetworkSignal, "GameServerProtocol.Sources.Signals.AchievementNetworkSignal",
              rt::Object, INetworkSignal)
public:
    AchievementNetworkSignal() = default;
    // The list is taken by value and moved in; explicit keeps a bare list from turning into a
    // signal unnoticed.
    explicit AchievementNetworkSignal(
        rt::Nullable<std::vector<std::shared_ptr<AchievementData>>> achievementDatas)
        : AchievementDatas(std::move(achievementDatas)) {}

    // Nullable keeps a missing list apart from an empty one.
    rt::Nullable<std::vector<std::shared_ptr<AchievementData>>> AchievementDatas;
    FOX_RECORD(AchievementNetworkSignal, FOX_KEY(0, AchievementDatas))
};

}  // namespace fox::matchnet::protocol
