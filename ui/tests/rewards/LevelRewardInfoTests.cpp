/*
 * Checks whether a level-reward process accepts a reward, and which level and hit-point text its
 * view shows. Process takes the current level from the reward module, looks up the character
 * definitions of that level and the one below in the inventory, and appends the difference in Hp
 * to the text the prefab already holds. The view comes from a prefab registered in the engine's
 * resource store and is placed under the content view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/resources/ResourceLoaderService.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "shared-logic/base/ComplexValue.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/records/RewardLevelModuleState.h"
#include "ui/rewards/LevelRewardInfoViewInitProcess.h"
#include "ui/rewards/MapHelpView.h"
#include "ui/tests/UiTest.h"

namespace fox::ui::testing {
namespace {

// Keeps error messages and drops plain logs and warnings, so a test can compare the whole list of
// errors.
class RewardErrors : public rt::Object, public core::ILogger {
    FOX_INLINE_CLASS(RewardErrors, "Tests.RewardErrors", rt::Object, core::ILogger)
public:
    void Log(std::string_view) override {}
    void LogError(std::string_view message) override { errors.emplace_back(message); }
    void LogWarning(std::string_view) override {}
    std::vector<std::string> errors;
};

class LevelReward final : public rt::Object, public shared::IReward {
    FOX_INLINE_CLASS(LevelReward, "Tests.LevelReward", rt::Object, shared::IReward)
public:
    explicit LevelReward(std::int32_t type) : type_(type) {}
    // The cast lets a test use a bare integer as the type, including combinations such as 14.
    shared::RewardType RewardType() const override { return static_cast<shared::RewardType>(type_); }
    std::vector<std::shared_ptr<shared::IRewardItem>> RewardItems() const override { return {}; }

private:
    std::int32_t type_;
};

class FixedRewardLevel final : public shared::RewardLevelModule {
    FOX_INLINE_CLASS(FixedRewardLevel, "Tests.FixedRewardLevel", shared::RewardLevelModule)
public:
    void SetLevel(std::int32_t level) {
        State = std::make_shared<shared::RewardLevelModuleState>();
        State->CurrentLevel = level;
    }
};

class LevelRewardInfoTest : public UiTest {
protected:
    LevelRewardInfoTest() {
        // The prefab has to be registered under this path before a process runs. Its builder fills
        // the two text references that the tests read back from the finished view.
        engine().resources().RegisterPrefab(
            "Prefabs/UI/Menu/Reward/NewItemsLevelRewardInfo", [](engine::GameObject& root) {
                auto* info = root.AddComponent<LevelRewardInfoView>();
                info->_LevelText = engine::Ref<engine::Text>(
                    engine::GameObject::Create("Level", root.transform())->AddComponent<engine::Text>());
                info->hpText_ = engine::Ref<engine::Text>(
                    engine::GameObject::Create("Hp", root.transform())->AddComponent<engine::Text>());
                // The gain is appended to this label, as in HP +10, so a label that still reads HP
                // shows that nothing was added.
                info->hpText_->set_text("HP");
            });
        // Members are initialised before this body, so rewardLevel exists here. Level 5 makes a
        // process compare the definitions of levels 5 and 4.
        rewardLevel->SetLevel(5);
    }

    // Adds one inventory definition keyed by name and level, such as HERO_5, so two levels of one
    // item are two entries. The group path is what tells a character from other items.
    void AddCharacter(std::int32_t level, float hp, const std::string& group = "Equipment/Char/Char/Hero",
                      const std::string& itemName = "HERO") {
        auto item = std::make_shared<shared::protocol::ItemDef>();
        item->Id = itemName + "_" + std::to_string(level);
        auto groupDef = std::make_shared<shared::ItemGroupDef>();
        groupDef->Group = group;
        auto equipment = std::make_shared<shared::ItemEquipmentDef>();
        equipment->Hp = std::make_shared<shared::ComplexValue>(hp, 0.0f, 0.0f);
        auto name = std::make_shared<shared::ItemNameDef>();
        name->Name = itemName;
        auto defs = std::make_shared<shared::protocol::ItemDefinitionData>(
            shared::protocol::ItemDefinitionData::DefList{item, groupDef, equipment, name});
        inventory->GetDefinitionsWrapper().WrappedDatas[*item->Id] =
            std::make_shared<shared::protocol::WrappedDefinitionsData>(defs);
    }

    template <class TProcess>
    std::unique_ptr<TProcess> Make() {
        return std::make_unique<TProcess>(loader, content, rewardLevel, inventory, logger);
    }

    std::shared_ptr<core::IResourceLoaderService> loader = std::make_shared<core::ResourceLoaderService>();
    core::View* content = engine::GameObject::Create("Content")->AddComponent<core::View>();
    std::shared_ptr<FixedRewardLevel> rewardLevel = std::make_shared<FixedRewardLevel>();
    std::shared_ptr<shared::InventoryModule> inventory = std::make_shared<shared::InventoryModule>();
    std::shared_ptr<RewardErrors> logger = std::make_shared<RewardErrors>();
};

TEST_F(LevelRewardInfoTest, EachLevelProcessTakesExactlyItsFlags) {
    auto newItems = Make<NewItemsLevelRewardProcess>();
    auto addedItems = Make<AddedItemsLevelRewardProcess>();
    struct Case {
        std::int32_t type;
        bool newItems;
        bool addedItems;
    };
    // The whole value has to match, not a single bit: 6 is 2 + 4 and 10 is 2 + 8. Plain 2 lacks
    // both deciding flags, and 14 = 2 + 4 + 8 carries both and is still refused by both processes.
    for (const Case& c :
         {Case{6, true, false}, Case{10, false, true}, Case{2, false, false}, Case{14, false, false}}) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(newItems->CheckCondition(LevelReward(c.type)), c.newItems);
        EXPECT_EQ(addedItems->CheckCondition(LevelReward(c.type)), c.addedItems);
    }
}

TEST_F(LevelRewardInfoTest, TheHeaderShowsTheLevelAndTheCharactersHitPointGain) {
    AddCharacter(4, 100.0f);
    AddCharacter(5, 110.0f);
    AddCharacter(4, 500.0f, "Equipment/Weapon/Rifle/AR", "RIFLE");  // not a character: never read
    AddCharacter(5, 900.0f, "Equipment/Weapon/Rifle/AR", "RIFLE");
    // The hero gains 110 - 100 = 10; counting the rifle would bring in its own difference of 900 -
    // 500 = 400.
    auto process = Make<NewItemsLevelRewardProcess>();
    core::ViewsContainer* view = process->Process(LevelReward(6));
    ASSERT_NE(view, nullptr);
    auto* info = view->GetComponent<LevelRewardInfoView>();
    EXPECT_EQ(info->_LevelText->text(), "5");
    EXPECT_EQ(info->hpText_->text(), "HP +10");
    EXPECT_EQ(view->transform()->parent(), content->transform());
    EXPECT_TRUE(logger->errors.empty());
}

TEST_F(LevelRewardInfoTest, AMissingLevelIsLoggedAndAppendsNothing) {
    AddCharacter(5, 110.0f);
    auto process = Make<NewItemsLevelRewardProcess>();
    // The view is still created when level 4 has no definition. The label stays as the prefab set
    // it, and a single error names both levels looked for.
    auto* info = process->Process(LevelReward(6))->GetComponent<LevelRewardInfoView>();
    EXPECT_EQ(info->hpText_->text(), "HP");
    EXPECT_EQ(logger->errors,
              std::vector<std::string>{"No character definition for reward level <b>5</b> or <b>4</b>"});
}

}  // namespace
}  // namespace fox::ui::testing
