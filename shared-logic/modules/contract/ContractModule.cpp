/*
 * Offers a daily list of contracts and runs the accepted ones in slots, each backed by a challenge
 * in the challenges module. A signal triggers the daily pass, which frees expired slots before it
 * builds a new list. Starting a contract starts its challenge; the challenge events then write
 * progress and completion into the slot, and taking the reward or cancelling removes the challenge
 * and clears the slot. A running contract is a separate object from its entry in the day's list,
 * so completion is kept in both.
 */
#include "shared-logic/modules/contract/ContractModule.h"

#include <algorithm>
#include <exception>
#include <map>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "core/utils/ArgumentOutOfRangeException.h"
#include "core/utils/CollectionsExtension.h"
#include "core/utils/InvalidOperationException.h"
#include "runtime/Format.h"
#include "shared-logic/modules/contract/ContractChallengeDefEqualityComparer.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/InitContractsSharedLogicSignal.h"

namespace fox::shared {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr const char* kRewardCurrency = "CURRENCY_HARD";
// With three rarities this gives a list of at most six contracts.
constexpr size_t kDailyPerRarity = 2;

// Turns a null pointer into an exception at the point of use; the result is a plain reference and
// does not keep the object alive.
template <class T>
T& NotNull(const std::shared_ptr<T>& p) {
    if (!p) throw rt::NullReferenceException();
    return *p;
}

// An id used as a key: null is refused as the original's dictionaries refuse it.
const std::string& Key(const rt::Nullable<std::string>& id) {
    if (id.IsNull()) throw std::invalid_argument("Value cannot be null. (Parameter 'key')");
    return *id;
}

[[noreturn]] void NoMatch() {
    throw core::InvalidOperationException("Sequence contains no matching element");
}

bool Contains(const std::vector<rt::Nullable<std::string>>& ids, const rt::Nullable<std::string>& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

ContractModule::~ContractModule() = default;

void ContractModule::OnInjected() {
    ContractStarted.emplace(ScheduledActionCaller());
    ContractCompleted.emplace(ScheduledActionCaller());
    ContractCanceled.emplace(ScheduledActionCaller());
    ContractProgressUpdated.emplace(ScheduledActionCaller());
    ContractsListUpdated.emplace(ScheduledActionCaller());
    SlotBought.emplace(ScheduledActionCaller());
    RewardTaken.emplace(ScheduledActionCaller());
    if (!_SignalBus) return;
    // Dropping earlier links first keeps a repeated injection from running Initialize twice for
    // one signal.
    _links.Reset();
    _links += _SignalBus->Subscribe<InitContractsSharedLogicSignal, &ContractModule::Initialize>(this);
}

// Without these subscriptions a started contract would never gain progress or complete, since
// nothing here polls the challenges.
void ContractModule::OnDependenciesResolved() {
    if (!_ChallengesModule) return;
    _onComplete =
        _ChallengesModule->OnChallengeComplete.Subscribe<&ContractModule::OnChallengeCompleted>(this);
    onUpdate_ = _ChallengesModule->OnChallengeUpdate.Subscribe<&ContractModule::OnChallengeUpdate>(this);
}

void ContractModule::MakeDefaultState() {
    State = std::make_shared<ContractModuleState>();
    // SlotId equals the position in the list. SlotAt looks slots up by position while the events
    // report SlotId, so the two must stay equal.
    for (std::int32_t id = 0; id < 3; ++id) {
        auto slot = std::make_shared<ContractSlot>();
        slot->SlotId = id;
        slot->SlotState = id == 0 ? ContractSlotState::Empty : ContractSlotState::AvailableForBuy;
        slot->Locked = id != 0;
        State->ContractSlots->push_back(slot);
    }
}

void ContractModule::SerializedState(const rt::Bytes& value) {
    try {
        SharedLogicModule<ContractModuleState>::SerializedState(value);
    } catch (const std::exception& e) {
        Log("Something wrong with contracts because of: {0}", e.what());
    }
}

ContractModuleState& ContractModule::Checked() const {
    return NotNull(State);
}

ContractModule::SlotList& ContractModule::Slots() const {
    ContractModuleState& s = Checked();
    if (!s.ContractSlots) throw rt::NullReferenceException();
    return *s.ContractSlots;
}

ContractModule::ContractList& ContractModule::Today() const {
    ContractModuleState& s = Checked();
    if (!s.TodayContracts) throw rt::NullReferenceException();
    return *s.TodayContracts;
}

// The size is compared as a signed 64-bit number, so a negative id is not taken for a huge index.
// With three slots, 3 gives null and -1 goes on to the throw.
ContractSlot* ContractModule::SlotAt(std::int32_t slotId) const {
    SlotList& slots = Slots();
    if (slotId >= static_cast<std::int64_t>(slots.size())) return nullptr;
    if (slotId < 0) throw core::ArgumentOutOfRangeException("index");
    return &NotNull(slots[static_cast<size_t>(slotId)]);
}

// The reference points into the definitions list, which owns the record. An unknown id throws, so
// callers look it up before they change any state.
const ContractDef& ContractModule::DefOf(const rt::Nullable<std::string>& contractId) const {
    for (const auto& def : NotNull(_ContractDefs))
        if (NotNull(def).Id == contractId) return *def;
    NoMatch();
}

// Returns the entry itself, not a copy: writing to it changes the day's list. Null means that the
// contract is not on the current list, which callers must allow for.
std::shared_ptr<Contract> ContractModule::TodayEntry(const rt::Nullable<std::string>& contractId) const {
    for (const auto& entry : Today())
        if (NotNull(entry).Id == contractId) return entry;
    return nullptr;
}

std::int64_t ContractModule::Now() {
    return CommandTimestamp().ToUnixTimeSeconds();
}

std::int64_t ContractModule::TodayStart() {
    return CommandTimestamp().Date().ToUnixTimeSeconds();
}

void ContractModule::ClearSlot(ContractSlot& slot) {
    // A slot opened by an advert locks again once its contract is over.
    const bool byAd = slot.UnlockedByAd;
    slot.UnlockedByAd = false;
    // May release the last reference to the contract, so callers that still need it afterwards
    // hold their own shared pointer.
    slot.Contract = nullptr;
    slot.ContractStartTimestamp = 0;
    slot.Locked = byAd;
    slot.SlotState = byAd ? ContractSlotState::AvailableForBuy : ContractSlotState::Empty;
}

// The result is ignored, so a challenge that is already gone does not stop the slot from being
// cleared.
void ContractModule::CancelChallengeOf(const Contract& contract) {
    NotNull(_ChallengesModule).CancelChallenge(Key(contract.ChallengeId));
}

void ContractModule::ClearExpiredContracts() {
    const std::int64_t now = Now();
    for (const auto& slotPtr : Slots()) {
        ContractSlot& slot = NotNull(slotPtr);
        // A Completed slot does not expire; its reward can wait past the contract's time.
        if (slot.SlotState != ContractSlotState::Active) continue;
        const Contract& contract = NotNull(slot.Contract);
        // The limit itself still counts as in time: started at 1000 with Time 3600, a contract is
        // kept at 4600 and cleared at 4601.
        if (now - slot.ContractStartTimestamp <= DefOf(contract.Id).Time) continue;
        // Must come before ClearSlot, because `contract` refers to the object that clearing
        // releases.
        CancelChallengeOf(contract);
        ClearSlot(slot);
    }
}

// Builds a list without storing it: gathers what the slots hold, groups the eligible definitions
// by rarity, then shuffles each group and takes its first entries. As the caller assigns the
// result, an exception in here leaves the old list in place.
ContractModule::ContractList ContractModule::MakeContractsList(std::int64_t day) {
    std::vector<rt::Nullable<std::string>> excludedContracts;
    std::vector<rt::Nullable<std::string>> excludedChallenges;
    // Counts every slot that holds a contract, including a completed one whose reward is not yet
    // taken, because its challenge state still exists and would block a new start.
    for (const auto& slot : Slots()) {
        const std::shared_ptr<Contract>& running = NotNull(slot).Contract;
        if (!running) continue;
        excludedContracts.push_back(running->Id);
        excludedChallenges.push_back(running->ChallengeId);
    }
    const ContractChallengeDefEqualityComparer comparer;
    // Compares challenges by what they count, not by id. It starts empty and fills with each pick,
    // so a challenge chosen for rarity 1 keeps its equals out of rarities 2 and 3.
    std::unordered_set<const ContractChallengeDef*, ContractChallengeDefEqualityComparer,
                       ContractChallengeDefEqualityComparer>
        excludedDefs(8, comparer, comparer);

    const std::int32_t level = NotNull(_ExperienceModule).Level();
    // By rarity, each group in definition order.
    std::map<std::int32_t, std::vector<const ContractDef*>> groups;
    for (const auto& defPtr : NotNull(_ContractDefs)) {
        const ContractDef& def = NotNull(defPtr);
        // A definition whose MinLevel equals the player's level is eligible.
        if (Contains(excludedChallenges, def.ChallengeId) || Contains(excludedContracts, def.Id) ||
            !def.CanBeTaken || def.MinLevel > level)
            continue;
        groups[def.Rarity].push_back(&def);
    }

    auto challengeOf = [this](const ContractDef& def) -> const ContractChallengeDef* {
        for (const auto& challenge : NotNull(_ContractChallengeDefs))
            if (NotNull(challenge).Id == def.ChallengeId) return challenge.get();
        return nullptr;
    };

    // A value from 0 to 999 taken from the command. A clock or random source read here instead
    // would let client and back-end shuffle differently.
    const std::int32_t seed = CommandTimestamp().Millisecond();
    std::vector<const ContractDef*> chosen;
    for (std::int32_t rarity = 1; rarity <= 3; ++rarity) {
        auto found = groups.find(rarity);
        // A rarity with no eligible definition at all is an error, whereas a group that the filter
        // below empties or shortens just yields fewer contracts.
        if (found == groups.end())
            throw std::out_of_range("The given key '" + std::to_string(rarity) +
                                    "' was not present in the dictionary.");
        std::vector<const ContractDef*>& group = found->second;
        std::erase_if(group, [&](const ContractDef* def) {
            const ContractChallengeDef* challenge = challengeOf(*def);
            // A definition whose challenge is not found stays in the group, as there is nothing to
            // compare.
            return challenge != nullptr && excludedDefs.contains(challenge);
        });
        // A generator of its own per rarity, all from the same seed.
        core::CollectionsExtension::Shuffle(group, seed);
        // The first bound covers groups with fewer than two entries left.
        for (size_t i = 0; i < group.size() && i < kDailyPerRarity; ++i) {
            chosen.push_back(group[i]);
            if (const ContractChallengeDef* challenge = challengeOf(*group[i]))
                excludedDefs.insert(challenge);
        }
    }

    ContractList list;
    for (const ContractDef* def : chosen) {
        auto contract = std::make_shared<Contract>();
        contract->Id = def->Id;
        contract->ChallengeId = def->ChallengeId;
        contract->DayCreatingTimestamp = day;
        list.push_back(contract);
    }
    return list;
}

void ContractModule::Initialize() {
    // Expired contracts go first, so that their ids and challenges are free to be offered again in
    // the list made below.
    ClearExpiredContracts();
    ContractModuleState& s = Checked();
    const std::int64_t today = TodayStart();
    // Both values are starts of days, so the time of day plays no part: a list made for 86400 is
    // kept while today is 86400 and replaced once it is 172800.
    if (today - s.DayCreationTimestamp >= kSecondsPerDay) {
        s.TodayContracts = MakeContractsList(today);
        s.DayCreationTimestamp = today;
    }
    // Sent even when the list was kept, as expired slots may have been cleared.
    ContractsListUpdated->Schedule();
}

void ContractModule::HardRefreshContracts() {
    ClearExpiredContracts();
    ContractList& today = Today();
    // The new day value comes from the first entry, so an empty list cannot be refreshed.
    // DayCreationTimestamp is left alone, and the regular change of day still makes its own list.
    if (today.empty()) throw core::ArgumentOutOfRangeException("index");
    // The refreshed list counts as the next day's, so its contracts are told apart from today's.
    const std::int64_t day = NotNull(today.front()).DayCreatingTimestamp + 1;
    // `today` refers to the list replaced here and must not be used after this line.
    Checked().TodayContracts = MakeContractsList(day);
    ContractsListUpdated->Schedule();
}

// Lookups and the challenge start come before the slot is touched, so an unknown contract, a
// missing challenge or a refused start leaves the slot Empty.
void ContractModule::StartContract(std::int32_t slotId, const rt::Nullable<std::string>& contractId) {
    ContractSlot* slot = SlotAt(slotId);
    if (!slot || slot->SlotState != ContractSlotState::Empty) return;
    const ContractDef& def = DefOf(contractId);
    const ContractChallengeDef* challenge = nullptr;
    for (const auto& c : NotNull(_ContractChallengeDefs)) {
        if (NotNull(c).Id == def.ChallengeId) {
            challenge = c.get();
            break;
        }
    }
    if (!challenge) NoMatch();
    // False means that a state with this challenge id already exists, running or completed; one
    // challenge cannot serve two contracts at once.
    if (!NotNull(_ChallengesModule).StartChallenge(Key(challenge->Id))) return;

    // A fresh object, not the offered entry: progress is written to the slot's contract alone, and
    // clearing the slot leaves the day's list intact.
    auto contract = std::make_shared<Contract>();
    contract->Id = contractId;
    contract->ChallengeId = challenge->Id;
    const std::shared_ptr<Contract> offered = TodayEntry(contractId);
    // A contract that is not on the current list gets day 0.
    contract->DayCreatingTimestamp = offered ? offered->DayCreatingTimestamp : 0;
    slot->SlotState = ContractSlotState::Active;
    slot->Contract = contract;
    slot->ContractStartTimestamp = Now();
    ContractStarted->Schedule(slotId, contractId.ValueOr(std::string()));
}

void ContractModule::TakeContractReward(std::int32_t slotId) {
    ContractSlot* slot = SlotAt(slotId);
    if (!slot || slot->SlotState != ContractSlotState::Completed) return;
    // Keeps the contract alive past ClearSlot, since the last notice still reads its day.
    const std::shared_ptr<Contract> contract = slot->Contract;
    const ContractDef& def = DefOf(NotNull(contract).Id);
    NotNull(_SignalBus)
        .FireSignal(std::make_shared<ChangeItemCountSharedLogicSignal>(kRewardCurrency, def.Reward));
    const std::string id = contract->Id.ValueOr(std::string());
    RewardTaken->Schedule(id, kRewardCurrency, def.Reward);
    // The completed challenge state has to be removed too, or StartChallenge would refuse the same
    // challenge later.
    CancelChallengeOf(*contract);
    ClearSlot(*slot);
    // The client gets this notice after a taken reward as well as after a cancellation, so by
    // itself it does not mean that the player gave up.
    ContractCanceled->Schedule(slotId, id, contract->DayCreatingTimestamp);
}

void ContractModule::CancelContract(const rt::Nullable<std::string>& contractId) {
    ContractSlot* slot = nullptr;
    for (const auto& s : Slots()) {
        // Matches by contract id whatever the slot's state, so a completed contract can be
        // cancelled too, without its reward. An id that no slot holds throws.
        if (NotNull(s).Contract && s->Contract->Id == contractId) {
            slot = s.get();
            break;
        }
    }
    if (!slot) NoMatch();
    const std::shared_ptr<Contract> contract = slot->Contract;
    // Puts the offered entry back to not completed. It may be missing when the list has changed
    // since the contract was started.
    if (const std::shared_ptr<Contract> offered = TodayEntry(contractId)) {
        offered->Completed = false;
        offered->Progress = 0;
    }
    CancelChallengeOf(*contract);
    ClearSlot(*slot);
    ContractCanceled->Schedule(slot->SlotId, contractId.ValueOr(std::string()),
                               contract->DayCreatingTimestamp);
}

void ContractModule::UnlockSlot(std::int32_t slotId, bool isAdsSlot) {
    ContractSlot* slot = SlotAt(slotId);
    if (!slot) return;
    if (slot->SlotState != ContractSlotState::AvailableForBuy &&
        slot->SlotState != ContractSlotState::AvailableForAds)
        return;
    slot->SlotState = ContractSlotState::Empty;
    slot->Locked = false;
    // Decides what happens after the contract: with true the slot locks again when ClearSlot runs,
    // with false it stays open.
    slot->UnlockedByAd = isAdsSlot;
    SlotBought->Schedule(slotId);
}

// Runs inside the processor's operation, possibly while it walks its states, so it must not start
// or cancel challenges. Updates for challenges that no slot holds are ignored.
void ContractModule::OnChallengeUpdate(const std::shared_ptr<ChallengeState>& state) {
    if (!state) throw rt::NullReferenceException();
    for (const auto& slot : Slots()) {
        if (!NotNull(slot).Contract || slot->Contract->ChallengeId != state->Id) continue;
        slot->Contract->Progress = state->Progress;
        ContractProgressUpdated->Schedule(slot->SlotId, slot->Contract);
        return;
    }
}

// Raised before the update of the same challenge, so the client's completion notice is scheduled
// ahead of the one with the final progress.
void ContractModule::OnChallengeCompleted(const std::string& challengeId) {
    for (const auto& slot : Slots()) {
        if (!NotNull(slot).Contract || slot->Contract->ChallengeId != challengeId) continue;
        slot->SlotState = ContractSlotState::Completed;
        slot->Contract->Completed = true;
        // The entry may be absent if the list was replaced while the contract ran; the slot's own
        // flag is set either way.
        if (const std::shared_ptr<Contract> offered = TodayEntry(slot->Contract->Id))
            offered->Completed = true;
        ContractCompleted->Schedule(slot->SlotId, slot->Contract->Id.ValueOr(std::string()));
        return;
    }
}

ContractModule::SlotList ContractModule::CurrentSlotsCopy() {
    // The whole state is cloned, so the returned slots and their contracts are separate objects
    // that the client can keep without touching the live ones.
    const std::shared_ptr<ContractModuleState> copy = CloneMessagePackObject(State);
    return copy && copy->ContractSlots ? *copy->ContractSlots : SlotList{};
}

ContractModule::ContractList ContractModule::CurrentContractsCopy() {
    const std::shared_ptr<ContractModuleState> copy = CloneMessagePackObject(State);
    // A missing state or list reads as an empty list here, while the commands throw on it.
    return copy && copy->TodayContracts ? *copy->TodayContracts : ContractList{};
}

template const rt::Type& calls::ModuleClass<ContractModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::ContractModule)
