// The page lists of the player: levels and their rewards, names, leagues, keys, tutorials, adverts
// and abilities.

#include "shared-logic/definitions/DefsPageOf.h"
#include "shared-logic/definitions/records/AbilityDef.h"
#include "shared-logic/definitions/records/AchievementKeysDef.h"
#include "shared-logic/definitions/records/AdRewardDef.h"
#include "shared-logic/definitions/records/BotNicknamesDef.h"
#include "shared-logic/definitions/records/KeysStorageDef.h"
#include "shared-logic/definitions/records/LeagueDef.h"
#include "shared-logic/definitions/records/LeagueScoresChangeDef.h"
#include "shared-logic/definitions/records/NicknamesGenerationDef.h"
#include "shared-logic/definitions/records/PlayerLevelsDef.h"
#include "shared-logic/definitions/records/PlayerLevelsGeneratedRewardDef.h"
#include "shared-logic/definitions/records/PlayerLevelsRewardDef.h"
#include "shared-logic/definitions/records/TutorialDef.h"

namespace fox::shared {

template struct DefsPage<NicknamesGenerationDef>;
template struct DefsPage<BotNicknamesDef>;
template struct DefsPage<PlayerLevelsDef>;
// The generated and the plain level reward are distinct record types, so each has its own page
// type.
template struct DefsPage<PlayerLevelsGeneratedRewardDef>;
template struct DefsPage<PlayerLevelsRewardDef>;
// AbilityDef derives from rt::Object and declares no Id, while AdRewardDef below inherits one from
// Def; a change to DefsPage has to compile for both.
template struct DefsPage<AbilityDef>;
template struct DefsPage<AdRewardDef>;
// AchievementKeysDef also has a member without a key, Type, which its key list leaves out.
template struct DefsPage<AchievementKeysDef>;
template struct DefsPage<KeysStorageDef>;
template struct DefsPage<LeagueDef>;
template struct DefsPage<LeagueScoresChangeDef>;
template struct DefsPage<TutorialDef>;

}  // namespace fox::shared
