/*
 * Ties one item view to the processor that fills it, and marks the pair dirty when a signal names
 * an item it watches. Three bus signals (count change, state change, unlock) all lead to
 * MarkDirtyIfWatched. The mark is only recorded: the owner asks IsDirty, redraws through Processor
 * and calls SetClear.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/signals/SignalBus.h"
#include "core/utils/DirtyExtensions.h"
#include "engine/core/Ref.h"
#include "menu/arsenal/widgets/ItemWidgetProcessor.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::menu {

// One item card of a list: its view, the processor that fills it and the item names whose changes make
// it stale. The dirty mark lives in the process-wide registry; Dispose releases the subscriptions and
// the registry's entry. Made shared: the registry keys it by identity.
template <class TDatum>
class ItemUiNodeController final : public std::enable_shared_from_this<ItemUiNodeController<TDatum>> {
public:
    using Names = std::optional<std::vector<std::string>>;

    ItemUiNodeController(std::shared_ptr<core::SignalBus> signalBus, ui::ItemWidgetView* view,
                         std::shared_ptr<ItemWidgetProcessor<TDatum>> processor, Names dirtyNames)
        : SignalBus(std::move(signalBus)),
          DirtyNames(std::move(dirtyNames)),
          View(view),
          Processor(std::move(processor)) {
        // Checked before subscribing: a throwing constructor runs no destructor, so handlers added
        // earlier would stay on the bus with a dangling this.
        if (!view) throw std::runtime_error("<color=red>ItemWidgetView is null!</color>");
        SignalBus->Subscribe<shared::ChangeItemCountSharedLogicSignal>(
            [this](const std::shared_ptr<shared::ChangeItemCountSharedLogicSignal>& signal) {
                if (signal) MarkDirtyIfWatched(signal->Id.ValueOr(std::string()));
            },
            this);
        SignalBus->Subscribe<ui::ItemStateChangedSignal>(
            [this](const std::shared_ptr<ui::ItemStateChangedSignal>& signal) {
                if (signal) MarkDirtyIfWatched(signal->ItemName);
            },
            this);
        SignalBus->Subscribe<shared::UnlockItemSharedLogicSignal>(
            [this](const std::shared_ptr<shared::UnlockItemSharedLogicSignal>& signal) {
                if (signal) MarkDirtyIfWatched(signal->ItemId.ValueOr(std::string()));
            },
            this);
    }
    // Only the subscriptions end here; the registry entry is removed by Dispose, so an owner calls
    // that before letting go.
    ~ItemUiNodeController() { SignalBus->UnSubscribeFromAll(this); }
    ItemUiNodeController(const ItemUiNodeController&) = delete;
    ItemUiNodeController& operator=(const ItemUiNodeController&) = delete;

    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr owns the node, so a node on
    // the stack cannot use the dirty calls.
    bool IsDirty() const { return core::DirtyExtensions::IsDirty(this->shared_from_this()); }
    void SetClear() { core::DirtyExtensions::SetClear(this->shared_from_this()); }
    void Dispose() {
        SignalBus->UnSubscribeFromAll(this);
        core::DirtyExtensions::Remove(this);
    }

    std::shared_ptr<core::SignalBus> SignalBus;
    Names DirtyNames;
    engine::Ref<ui::ItemWidgetView> View;
    std::shared_ptr<ItemWidgetProcessor<TDatum>> Processor;

private:
    void MarkDirtyIfWatched(const std::string& name) {
        // With names "a" and "b", a signal for "b" marks the node and one for "c" does not. No
        // list, or an empty one, means no signal marks it.
        if (DirtyNames && std::find(DirtyNames->begin(), DirtyNames->end(), name) != DirtyNames->end())
            core::DirtyExtensions::SetDirty(this->shared_from_this());
    }
};

}  // namespace fox::menu
