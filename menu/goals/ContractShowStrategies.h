#pragma once

#include <cstdint>
#include <string>

namespace fox::menu {

class ContractView;
class ContractSlotView;
class ContractWidgetView;

// The state names of a contract card.
enum class ContractState : std::int32_t {
    Available = 0,
    Buy = 1,
    Ready = 2,
    Active = 3,
};

// The state names of a slot card and of its lobby widget.
enum class ContractSlotShowState : std::int32_t {
    NotAvailable = 0,
    Buy = 1,
    Empty = 2,
    Active = 3,
    Ready = 4,
    Ads = 5,
    LockedAds = 6,
};

// The value's name, which is the name of the view's state.
std::string ContractStateName(ContractState state);
std::string ContractSlotShowStateName(ContractSlotShowState state);

// How a contract card looks; stateless, shared by every card.
class ContractShowStrategyBase {
public:
    virtual ~ContractShowStrategyBase() = default;
    virtual ContractState State() const = 0;
    // Puts the card into State.
    virtual void ShowContract(ContractView& view) const;
};

class SelectedContractStrategy final : public ContractShowStrategyBase {
public:
    ContractState State() const override { return ContractState::Buy; }
    void ShowContract(ContractView& view) const override;
};

class AvailableContractStrategy final : public ContractShowStrategyBase {
public:
    ContractState State() const override { return ContractState::Available; }
    void ShowContract(ContractView& view) const override;
};

// A running contract's card is hidden; its state stays as it was.
class ActiveContractStrategy final : public ContractShowStrategyBase {
public:
    ContractState State() const override { return ContractState::Active; }
    void ShowContract(ContractView& view) const override;
};

// Done today: shown after every other card.
class ReadyContractStrategy final : public ContractShowStrategyBase {
public:
    ContractState State() const override { return ContractState::Ready; }
    void ShowContract(ContractView& view) const override;
};

// How a slot card and its lobby widget look: the highlight off, both in ShowState.
class ContractSlotShowStrategyBase {
public:
    virtual ~ContractSlotShowStrategyBase() = default;
    virtual ContractSlotShowState ShowState() const = 0;
    // The widget may be missing.
    void ShowContract(ContractSlotView& view, ContractWidgetView* widget) const;
};

template <ContractSlotShowState S>
class SlotShowStrategyOf final : public ContractSlotShowStrategyBase {
public:
    ContractSlotShowState ShowState() const override { return S; }
};

using NotAvailableSlotShowStrategy = SlotShowStrategyOf<ContractSlotShowState::NotAvailable>;
using BuySlotShowStrategy = SlotShowStrategyOf<ContractSlotShowState::Buy>;
using EmptySlotShowStrategy = SlotShowStrategyOf<ContractSlotShowState::Empty>;
using ActiveSlotShowStrategy = SlotShowStrategyOf<ContractSlotShowState::Active>;
using ReadySlotShowStrategy = SlotShowStrategyOf<ContractSlotShowState::Ready>;
using AdsSlotShowStrategy = SlotShowStrategyOf<ContractSlotShowState::Ads>;
using LockedAdsSlotShowStrategy = SlotShowStrategyOf<ContractSlotShowState::LockedAds>;

// The one instance of each strategy, for the whole run.
struct ContractShowStrategies {
    static inline const SelectedContractStrategy SelectedStrategy{};
    static inline const AvailableContractStrategy AvailableStrategy{};
    static inline const ActiveContractStrategy ActiveStrategy{};
    static inline const ReadyContractStrategy ReadyStrategy{};
    static inline const ActiveSlotShowStrategy ActiveSlotStrategy{};
    static inline const BuySlotShowStrategy BuySlotStrategy{};
    static inline const NotAvailableSlotShowStrategy NotAvailableSlotStrategy{};
    static inline const EmptySlotShowStrategy EmptySlotStrategy{};
    static inline const ReadySlotShowStrategy ReadySlotStrategy{};
    static inline const AdsSlotShowStrategy AdsSlotStrategy{};
    static inline const LockedAdsSlotShowStrategy LockedAdsSlotStrategy{};
};

}  // namespace fox::menu
