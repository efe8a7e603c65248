#include <memory>
#include <vector>

#include "match-network/protocol/configs/achievements/AchievementProcessorsConfigsLibrary.h"
#include "match-network/protocol/configs/achievements/AssistAchievementProcessorConfig.h"
#include "match-network/protocol/configs/achievements/BullyProcessorConfig.h"
#include "match-network/protocol/configs/achievements/IsEqualsCondition.h"
#include "match-network/protocol/configs/achievements/IsGreatherCondition.h"
#include "match-network/protocol/configs/achievements/KillInRowDataConfig.h"
#include "match-network/protocol/configs/achievements/KillInRowProcessorConfig.h"
#include "match-network/protocol/configs/achievements/Style.h"
#include "match-network/protocol/configs/achievements/StyleProcessorConfig.h"
#include "match-network/tests/protocol/WireTestSupport.h"

namespace fox::matchnet::match {
namespace {

using namespace test;
using shared::protocol::DamageResultType;
using shared::protocol::PointType;

// A processor config the union does not list.
class OtherProcessorConfig : public BullyProcessorConfig {
    FOX_INLINE_CLASS(OtherProcessorConfig, "Tests.OtherProcessorConfig", BullyProcessorConfig)
};

TEST(AchievementConfigRecordsTest, TheLibraryHoldsUnionValues) {
    auto library =
        std::make_shared<AchievementProcessorsConfigsLibrary>(AchievementProcessorsConfigsLibrary::ConfigList{
            std::make_shared<BullyProcessorConfig>(3), std::make_shared<OtherProcessorConfig>()});
    const Bytes bytes{0x91, 0x92, 0x92, 0x02, 0x91, 0x03, 0xc0};
    EXPECT_EQ(Write(library), bytes);
    auto back = Read<AchievementProcessorsConfigsLibrary>(bytes);
    ASSERT_EQ(back->Configs->size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<BullyProcessorConfig>((*back->Configs)[0])->KillCount, 3);
    EXPECT_EQ((*back->Configs)[1], nullptr);
}

TEST(AchievementConfigRecordsTest, AKillRowWritesItsSpanAsTicks) {
    auto row =
        std::make_shared<KillInRowDataConfig>(PointType::Kill2InRow, 2, rt::TimeSpan::FromSeconds(5), false);
    const Bytes bytes{0x94, 0x02, 0xce, 0x02, 0xfa, 0xf0, 0x80, 0xc2, 0x0d};
    EXPECT_EQ(Write(row), bytes);
    EXPECT_EQ(Read<KillInRowDataConfig>(bytes)->MaxTimeBetweenForComplete, rt::TimeSpan::FromSeconds(5));

    // Spans beyond 32 bits take the 64-bit forms.
    row->MaxTimeBetweenForComplete = rt::TimeSpan::FromDays(1);
    EXPECT_EQ(Write(row)[2], 0xcf);
    row->MaxTimeBetweenForComplete = rt::TimeSpan::FromDays(-1);
    EXPECT_EQ(Write(row)[2], 0xd3);
    EXPECT_EQ(Read<KillInRowDataConfig>(Write(row))->MaxTimeBetweenForComplete, rt::TimeSpan::FromDays(-1));
}

TEST(AchievementConfigRecordsTest, AStyleCarriesItsConditionAsAUnion) {
    auto style = std::make_shared<Style>(DamageResultType::CriticalHit, PointType::HeadShot,
                                         std::make_shared<IsEqualsCondition>(1));
    const Bytes bytes{0x93, 0x03, 0x12, 0x92, 0x00, 0x91, 0x01};
    EXPECT_EQ(Write(style), bytes);
    auto back = Read<Style>(bytes);
    EXPECT_EQ(back->AwardType, PointType::HeadShot);
    EXPECT_EQ(back->Condition->GetType(), rt::TypeOf<IsEqualsCondition>());
    EXPECT_EQ(back->Condition->Data, 1);

    style->Condition = std::make_shared<IsGreatherCondition>(2);
    EXPECT_EQ(Write(style), (Bytes{0x93, 0x03, 0x12, 0x92, 0x01, 0x91, 0x02}));
    style->Condition = nullptr;
    EXPECT_EQ(Write(style), (Bytes{0x93, 0x03, 0x12, 0xc0}));

    auto styles = std::make_shared<StyleProcessorConfig>(std::vector<std::shared_ptr<Style>>{style});
    EXPECT_EQ(Write(std::shared_ptr<AchievementProcessorConfig>(styles)),
              (Bytes{0x92, 0x01, 0x91, 0x91, 0x93, 0x03, 0x12, 0xc0}));
}

TEST(AchievementConfigRecordsTest, UnionPairsOfAnotherLengthFail) {
    EXPECT_THAT(
        [] {
            Read<AchievementProcessorsConfigsLibrary>(Bytes{0x91, 0x91, 0x91, 0x02});
        },
        FailsWith("Invalid Union data was detected. "
                  "Type:global::GameServerProtocol.Sources.Data.Configs.AchievementProcessorConfig"));
    EXPECT_THAT(
        [] {
            Read<Style>(Bytes{0x93, 0x03, 0x12, 0x93, 0x00, 0x91, 0x01, 0xc0});
        },
        FailsWith("Invalid Union data was detected. "
                  "Type:global::GameServerProtocol.Sources.Data.Configs.IntCondition"));
}

}  // namespace
}  // namespace fox::matchnet::match
