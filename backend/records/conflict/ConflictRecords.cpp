// The writer, reader and JSON dump of the conflict records, a list unit of its own beside Records.cpp.

#include "backend/records/conflict/DonationBonus.h"
#include "backend/records/conflict/DonationBonusLevels.h"
#include "backend/records/conflict/GlobalConflictState.h"
#include "backend/records/conflict/MapState.h"
#include "backend/records/conflict/NodeQuest.h"
#include "backend/records/conflict/NodeState.h"
#include "backend/records/conflict/PlayerState.h"
#include "backend/records/conflict/PointOfInterest.h"
#include "backend/records/conflict/PointOfInterestBonus.h"
#include "backend/records/conflict/StageDef.h"
#include "backend/records/conflict/TeamPlayersStat.h"
#include "backend/records/conflict/TeamState.h"
#include "platform/codec/RecordCodec.h"

// The headers of this folder only list keys through FOX_RECORD; the code that works on those lists
// is produced here, one line for each record class. A new record therefore needs its include above
// and its line in this list, written at global scope with the fully qualified name. The enums of
// the folder, such as NodeStatus and StageType, have no line, as they travel as fields of the
// records.
FOX_RECORD_CODEC(fox::backend::conflict::DonationBonus)
FOX_RECORD_CODEC(fox::backend::conflict::DonationBonusLevels)
FOX_RECORD_CODEC(fox::backend::conflict::GlobalConflictState)
FOX_RECORD_CODEC(fox::backend::conflict::MapState)
FOX_RECORD_CODEC(fox::backend::conflict::NodeQuest)
FOX_RECORD_CODEC(fox::backend::conflict::NodeState)
FOX_RECORD_CODEC(fox::backend::conflict::PlayerState)
FOX_RECORD_CODEC(fox::backend::conflict::PointOfInterest)
FOX_RECORD_CODEC(fox::backend::conflict::PointOfInterestBonus)
FOX_RECORD_CODEC(fox::backend::conflict::StageDef)
FOX_RECORD_CODEC(fox::backend::conflict::TeamPlayersStat)
FOX_RECORD_CODEC(fox::backend::conflict::TeamState)
