#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "match-network/protocol/items/SelectedEquipmentData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "match-network/protocol/model/EquipmentItemDataGroup.h"
#include "shared-logic/data/InventorySharedData.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

namespace fox::battle::equipment {

// What the equipment panel reads of the player: the inventory and the selected set.
class EquipmentSelectionDataGroup : public matchnet::protocol::DataGroup {
    FOX_CLASS(EquipmentSelectionDataGroup, "GamePlay.Equipment.EquipmentSelectionDataGroup",
              matchnet::protocol::DataGroup)
public:
    std::shared_ptr<shared::protocol::InventorySharedData> InventorySharedData;
    std::shared_ptr<matchnet::protocol::SelectedEquipmentData> SelectedEquipmentSharedData;
    FOX_DATA_GROUP(EquipmentSelectionDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(InventorySharedData), FOX_GROUP_FIELD(SelectedEquipmentSharedData))
};

// One set button: its number, its lock state and its two marks.
class EquipmentSelectionViewController {
public:
    static constexpr float FadeTime = 0.21f;

    // std::runtime_error ("There is no EquipmentItemView") without a view.
    EquipmentSelectionViewController(EquipmentItemView* view, bool isDisplayDefaultSelected);

    std::int32_t EquipmentId() const;
    void SetData(std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup> set,
                 std::shared_ptr<matchnet::protocol::SelectedEquipmentData> selected);
    void UpdateController();
    EquipmentItemView* View() const { return _View.get(); }

private:
    engine::Ref<EquipmentItemView> _View;
    bool _IsDisplayDefaultSelected = true;
    std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup> _EquipmentItemDataGroup;
    std::shared_ptr<matchnet::protocol::SelectedEquipmentData> _SelectedEquipment;
};

// The buttons of all the player's sets on the panel's host, numbered from 1, bound to the sets by id.
class EquipmentSelectionDataGroupViewController final
    : public DataGroupController<EquipmentSelectionDataGroup> {
    FOX_CLASS(EquipmentSelectionDataGroupViewController,
              "GamePlay.Equipment.EquipmentSelectionDataGroupViewController",
              DataGroupController<EquipmentSelectionDataGroup>)
public:
    // std::runtime_error when the panel has no host or a set has no button of its id.
    EquipmentSelectionDataGroupViewController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                              std::shared_ptr<core::ILogger> logger,
                                              core::ViewsContainer* panel,
                                              core::IResourceLoaderService* resources,
                                              std::shared_ptr<core::SignalBus> clicks = nullptr);

    void UpdateController() override;
    // `amount` more sets were bought: their buttons follow the others.
    void Add(std::int32_t amount);

    const std::vector<std::unique_ptr<EquipmentSelectionViewController>>& Buttons() const {
        return _EquipmentSelectionViewControllers;
    }
    std::vector<std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup>> EquipmentItemDataGroups;

private:
    void ReadSets();
    void CreateButtons(std::int32_t from, std::int32_t to);
    void BindSets();

    engine::Ref<EquipmentItemsHostView> _EquipmentHost;
    EquipmentItemView* _EquipmentItemPrefab = nullptr;
    std::vector<std::unique_ptr<EquipmentSelectionViewController>> _EquipmentSelectionViewControllers;
    std::shared_ptr<core::SignalBus> clicks_;
};

// The menu's panel: a click selects the set at once; bought equipment boxes add buttons.
class EquipmentSelectionUIController {
public:
    // std::runtime_error ("Cant get EquipmentSelectionDataGroup") without a data group.
    EquipmentSelectionUIController(std::shared_ptr<EquipmentSelectionDataGroup> data,
                                   std::shared_ptr<core::SignalBus> bus,
                                   core::IResourceLoaderService* resources, core::ViewsContainer* panel,
                                   std::shared_ptr<core::ILogger> logger);

    // The signals the owner hands it.
    void OnSelectEquipmentClick(const SelectEquipmentClickSignal& signal);
    void OnDefaultEquipmentClick(const DefaultEquipmentClickSignal&);
    void OnChangeItemCount(const shared::ChangeItemCountSharedLogicSignal& signal);

    EquipmentSelectionDataGroupViewController& Buttons() { return *_DataGroupController; }

private:
    std::shared_ptr<EquipmentSelectionDataGroup> _DataGroup;
    std::shared_ptr<EquipmentSelectionDataGroupViewController> _DataGroupController;
};

}  // namespace fox::battle::equipment
