/*
 * Carries the attacker's id and the list of hits, the part that the different kinds of attack have
 * in common.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "match-network/protocol/ConstructedRecord.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/HitData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// An attack with its hits; the base of the shot, melee and grenade hit signals.
class AttackNetworkSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(AttackNetworkSignal, "GameServerProtocol.Sources.Signals.AttackNetworkSignal", rt::Object,
              INetworkSignal)
public:
    // In the initialiser the sourceId outside the parentheses is the member and the one inside is
    // the parameter, which is left empty by the move.
    AttackNetworkSignal(std::shared_ptr<fox::shared::protocol::IdIntData> sourceId,
                        rt::Nullable<std::vector<std::shared_ptr<fox::shared::protocol::HitData>>> hitData)
        : sourceId(std::move(sourceId)), HitData(std::move(hitData)) {}
    FOX_BLANK_CONSTRUCTED(AttackNetworkSignal)

    std::shared_ptr<fox::shared::protocol::IdIntData> sourceId;
    // An attack can hold several hits; Nullable keeps a missing list apart from an empty one.
    rt::Nullable<std::vector<std::shared_ptr<fox::shared::protocol::HitData>>> HitData;

protected:
    // Open to derived signals, while outside code has to pass the source and the hits.
    AttackNetworkSignal() = default;

    FOX_RECORD(AttackNetworkSignal, FOX_KEY(0, sourceId), FOX_KEY(1, HitData))
};

}  // namespace fox::matchnet::protocol
