/*
 * Fixes the generic challenge event to the game's own type and parameter enums, and adds a log
 * form and a record layout.
 */
#pragma once

#include "platform/codec/Record.h"
#include "shared-logic/modules/ChallengeEventBase.h"
#include "shared-logic/modules/ChallengeParameterType.h"
#include "shared-logic/modules/ChallengeType.h"

namespace fox::shared {

using ChallengeEventBaseOfGame = ChallengeEventBase<shared::ChallengeType, shared::ChallengeParameterType>;

// The game's challenge event record.
class ChallengeEvent : public ChallengeEventBaseOfGame {
    FOX_CLASS(ChallengeEvent, "CorvidLib.SharedLogic.Modules.ChallengeEvent", ChallengeEventBaseOfGame)
public:
    // The log form: "ChallengeType {0} Amount {1} Parameters {2}".
    std::string ToString() const override;
    // The three fields are inherited from the base; this class only assigns their record keys.
    FOX_RECORD(ChallengeEvent, FOX_KEY(0, ChallengeType), FOX_KEY(1, Amount), FOX_KEY(2, Parameters))
};

}  // namespace fox::shared
