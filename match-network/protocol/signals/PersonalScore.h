/*
 * Carries the killer's id with two scores, named from the dead unit's point of view.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "match-network/protocol/ConstructedRecord.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// The scores of a dead unit and of its killer.
class PersonalScore : public rt::Object {
    FOX_CLASS(PersonalScore, "GameServerProtocol.Sources.Signals.PersonalScore", rt::Object)
public:
    // The two scores are both plain integers, so their order matters: (killer, 3, 5) means 3 for
    // the dead unit and 5 for its killer.
    PersonalScore(std::shared_ptr<fox::shared::protocol::IdIntData> killerIdIntData, std::int32_t myScore,
                  std::int32_t enemyScore)
        : KillerIdIntData(std::move(killerIdIntData)), MyScore(myScore), EnemyScore(enemyScore) {}
    FOX_BLANK_CONSTRUCTED(PersonalScore)

    std::shared_ptr<fox::shared::protocol::IdIntData> KillerIdIntData;
    std::int32_t MyScore = 0;
    std::int32_t EnemyScore = 0;

protected:
    // Protected, so ordinary callers have to give the killer and both scores.
    PersonalScore() = default;

    FOX_RECORD(PersonalScore, FOX_KEY(0, KillerIdIntData), FOX_KEY(1, MyScore), FOX_KEY(2, EnemyScore))
};

}  // namespace fox::matchnet::protocol
