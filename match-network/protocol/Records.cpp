/*
 * Brings the match protocol's records together and gives them their codecs in one translation
 * unit, which is why it includes the header of each record it names. The concrete records get a
 * record codec, based on the field keys declared in their own classes. The three polymorphic
 * bases, IConfig, AchievementProcessorConfig and IntCondition, get a union codec instead, which
 * ties a number to each concrete type that may stand behind the base. Every type named as a union
 * case also has its record codec here, so a new case needs both entries as well as its include.
 */
#include "match-network/protocol/configs/AIConfig.h"
#include "match-network/protocol/configs/ControlPointsConfig.h"
#include "match-network/protocol/configs/HealthSynchronizationConfig.h"
#include "match-network/protocol/configs/IConfig.h"
#include "match-network/protocol/configs/ItemConfig.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/configs/PointData.h"
#include "match-network/protocol/configs/PointsConfig.h"
#include "match-network/protocol/configs/PointsConfigAllMods.h"
#include "match-network/protocol/configs/PointsValuesConfig.h"
#include "match-network/protocol/configs/SpawnConfig.h"
#include "match-network/protocol/configs/TenderConfig.h"
#include "match-network/protocol/configs/TimeConfig.h"
#include "match-network/protocol/configs/achievements/AchievementProcessorConfig.h"
#include "match-network/protocol/configs/achievements/AchievementProcessorsConfigsLibrary.h"
#include "match-network/protocol/configs/achievements/AssistAchievementProcessorConfig.h"
#include "match-network/protocol/configs/achievements/BullyProcessorConfig.h"
#include "match-network/protocol/configs/achievements/IntCondition.h"
#include "match-network/protocol/configs/achievements/IsEqualsCondition.h"
#include "match-network/protocol/configs/achievements/IsGreatherCondition.h"
#include "match-network/protocol/configs/achievements/KillInRowDataConfig.h"
#include "match-network/protocol/configs/achievements/KillInRowProcessorConfig.h"
#include "match-network/protocol/configs/achievements/KillSeriesDataConfig.h"
#include "match-network/protocol/configs/achievements/KillSeriesProcessorConfig.h"
#include "match-network/protocol/configs/achievements/RevengeProcessorConfig.h"
#include "match-network/protocol/configs/achievements/SniperAchievementProcessorConfig.h"
#include "match-network/protocol/configs/achievements/Style.h"
#include "match-network/protocol/configs/achievements/StyleProcessorConfig.h"
#include "match-network/protocol/configs/scene/ControlPointsSceneConfig.h"
#include "match-network/protocol/configs/scene/PointCaptureModeSceneConfig.h"
#include "match-network/protocol/configs/scene/SpawnpointsSceneConfig.h"
#include "match-network/protocol/configs/scene/TeamDeathMatchModeSceneConfig.h"
#include "match-network/protocol/data/ClientData.h"
#include "match-network/protocol/data/Equation.h"
#include "match-network/protocol/data/SpawnGroupData.h"
#include "match-network/protocol/data/UnitItemDescriptor.h"
#include "match-network/protocol/data/UnitServerData.h"
#include "platform/codec/RecordCodec.h"

// These entries name a type and no number, so their order carries no meaning; the numbers that
// matter are the FOX_KEY values in the records and the FOX_CASE values below. Each union counts
// its cases on its own: 1 is AIConfig as an IConfig, StyleProcessorConfig as an
// AchievementProcessorConfig and IsGreatherCondition as an IntCondition. Records such as
// ClientData, Equation, PointData and Style belong to none of the three unions and need only their
// entry here. PointsConfig is case 10 of IConfig although it has no ConfigKey, so being a union
// case does not make a record a room property.
FOX_RECORD_CODEC(fox::matchnet::match::AIConfig)
FOX_RECORD_CODEC(fox::matchnet::match::AchievementProcessorsConfigsLibrary)
FOX_RECORD_CODEC(fox::matchnet::match::AssistAchievementProcessorConfig)
FOX_RECORD_CODEC(fox::matchnet::match::BullyProcessorConfig)
FOX_RECORD_CODEC(fox::matchnet::match::ClientData)
FOX_RECORD_CODEC(fox::matchnet::match::ControlPointsConfig)
FOX_RECORD_CODEC(fox::matchnet::match::ControlPointsSceneConfig)
FOX_RECORD_CODEC(fox::matchnet::match::Equation)
FOX_RECORD_CODEC(fox::matchnet::match::HealthSynchronizationConfig)
FOX_RECORD_CODEC(fox::matchnet::match::IsEqualsCondition)
FOX_RECORD_CODEC(fox::matchnet::match::IsGreatherCondition)
FOX_RECORD_CODEC(fox::matchnet::match::ItemConfig)
FOX_RECORD_CODEC(fox::matchnet::match::KillInRowDataConfig)
FOX_RECORD_CODEC(fox::matchnet::match::KillInRowProcessorConfig)
FOX_RECORD_CODEC(fox::matchnet::match::KillSeriesDataConfig)
FOX_RECORD_CODEC(fox::matchnet::match::KillSeriesProcessorConfig)
FOX_RECORD_CODEC(fox::matchnet::match::MatchData)
FOX_RECORD_CODEC(fox::matchnet::match::PointCaptureModeSceneConfig)
FOX_RECORD_CODEC(fox::matchnet::match::PointData)
FOX_RECORD_CODEC(fox::matchnet::match::PointsConfig)
FOX_RECORD_CODEC(fox::matchnet::match::PointsConfigAllMods)
FOX_RECORD_CODEC(fox::matchnet::match::PointsValuesConfig)
FOX_RECORD_CODEC(fox::matchnet::match::RevengeProcessorConfig)
FOX_RECORD_CODEC(fox::matchnet::match::SniperAchievementProcessorConfig)
FOX_RECORD_CODEC(fox::matchnet::match::SpawnConfig)
FOX_RECORD_CODEC(fox::matchnet::match::SpawnGroupData)
FOX_RECORD_CODEC(fox::matchnet::match::SpawnpointsSceneConfig)
FOX_RECORD_CODEC(fox::matchnet::match::Style)
FOX_RECORD_CODEC(fox::matchnet::match::StyleProcessorConfig)
FOX_RECORD_CODEC(fox::matchnet::match::TeamDeathMatchModeSceneConfig)
FOX_RECORD_CODEC(fox::matchnet::match::TenderConfig)
FOX_RECORD_CODEC(fox::matchnet::match::TimeConfig)
FOX_RECORD_CODEC(fox::matchnet::match::UnitItemDescriptor)
FOX_RECORD_CODEC(fox::matchnet::match::UnitServerData)

namespace fox::matchnet::match {

// Union keys never change: the match server reads them.
FOX_UNION_CODEC(IConfig, FOX_CASE(0, AchievementProcessorsConfigsLibrary), FOX_CASE(1, AIConfig),
                FOX_CASE(2, ControlPointsConfig), FOX_CASE(3, HealthSynchronizationConfig),
                FOX_CASE(4, ItemConfig), FOX_CASE(5, MatchData), FOX_CASE(6, PointsConfigAllMods),
                FOX_CASE(7, PointsValuesConfig), FOX_CASE(8, SpawnConfig), FOX_CASE(9, TimeConfig),
                FOX_CASE(10, PointsConfig), FOX_CASE(11, TenderConfig))

FOX_UNION_CODEC(AchievementProcessorConfig, FOX_CASE(0, AssistAchievementProcessorConfig),
                FOX_CASE(1, StyleProcessorConfig), FOX_CASE(2, BullyProcessorConfig),
                FOX_CASE(3, RevengeProcessorConfig), FOX_CASE(4, KillInRowProcessorConfig),
                FOX_CASE(5, KillSeriesProcessorConfig), FOX_CASE(6, SniperAchievementProcessorConfig))

FOX_UNION_CODEC(IntCondition, FOX_CASE(0, IsEqualsCondition), FOX_CASE(1, IsGreatherCondition))

}  // namespace fox::matchnet::match
