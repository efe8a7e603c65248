/*
 * Fills a level-up header with the current reward level and the hit points gained since the level
 * before. The level is written first, so it shows even when the gain can't be worked out. The gain
 * comes from scanning the inventory's definitions for two character records, one for each level,
 * and subtracting their base values.
 */
#include "ui/rewards/LevelRewardInfoViewInitProcess.h"

#include <optional>
#include <string>

#include "runtime/Format.h"
#include "ui/rewards/EquipmentDefGroup.h"

namespace fox::ui {

namespace {

const char kCharacterGroup[] = "Equipment/Char/Char";

}  // namespace

void LevelRewardInfoViewInitProcess::OnProcess(core::ViewsContainer& view,
                                               const shared::IReward& /*reward*/) {
    // The view may itself be the header or only carry it as a component.
    auto* info = dynamic_cast<LevelRewardInfoView*>(&view);
    if (!info) info = view.GetComponent<LevelRewardInfoView>();
    if (!info || !_RewardLevelModule) return;
    const std::int32_t level = _RewardLevelModule->RewardLevel();
    if (info->_LevelText) info->_LevelText->set_text(std::to_string(level));

    std::optional<EquipmentDefGroup> current;
    std::optional<EquipmentDefGroup> previous;
    if (_InventoryModule)
        for (const auto& [id, wrapped] : _InventoryModule->GetDefinitionsWrapper().WrappedDatas) {
            if (!wrapped) continue;
            std::optional<EquipmentDefGroup> group = EquipmentDefGroup::From(*wrapped);
            if (!group || group->ItemGroupDef->GroupPath().find(kCharacterGroup) == std::string::npos)
                continue;
            // A missing id becomes an empty string, which can't match below, where the wanted id
            // has at least an underscore and a number.
            const std::string itemId = group->ItemDef->Id ? *group->ItemDef->Id : std::string();
            const std::string name = group->ItemNameDef->Name ? *group->ItemNameDef->Name : std::string();
            // At level 5 a record named Hero is current with the id Hero_5 and previous with
            // Hero_4. The first match of each is kept.
            if (!current && itemId == name + "_" + std::to_string(level)) current = group;
            if (!previous && itemId == name + "_" + std::to_string(level - 1)) previous = group;
        }
    // Without both levels' characters there is no gain to show: better no text than a made-up one.
    if (!current || !previous || !current->ItemEquipmentDef->Hp || !previous->ItemEquipmentDef->Hp) {
        if (_Logger)
            _Logger->LogError("No character definition for reward level <b>" + std::to_string(level) +
                              "</b> or <b>" + std::to_string(level - 1) + "</b>");
        return;
    }
    const float gain = current->ItemEquipmentDef->Hp->BaseValue - previous->ItemEquipmentDef->Hp->BaseValue;
    // The gain is added after the label's existing text, so this relies on Process handing over a
    // fresh clone each time.
    if (info->hpText_) info->hpText_->set_text(info->hpText_->text() + " +" + rt::ToInvariantString(gain));
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::LevelRewardInfoView)
