/*
 * Turns a match's report into experience, soft currency and keys, and keeps a key storage that two
 * timers fill up to a limit. OnInjected prepares the definition lookup, the storage settings and
 * the scheduled actions, and then subscribes the handlers, which do the rest when their signals
 * arrive. The handlers share State, where a timer is just an optional due time in ticks, compared
 * with the timestamp of the command being run. Changes go out as signals on the bus and as
 * scheduled actions.
 */
#include "shared-logic/modules/keys/KeysModule.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Format.h"
#include "runtime/Nullable.h"
#include "runtime/TimeSpan.h"
#include "shared-logic/base/EnumNames.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/keys/AchievementAddedSignal.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"
#include "shared-logic/signals/AddAchievementKeysSharedLogicSignal.h"
#include "shared-logic/signals/AddExperienceSharedLogicSignal.h"
#include "shared-logic/signals/AutoAddStorageKeysSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/RefillStorageKeysSharedLogicSignal.h"
#include "shared-logic/signals/RequestMissedAutoKeysSharedLogicSignal.h"

namespace fox::shared {

KeysModule::~KeysModule() = default;

// Covers only achievements earned through points. Match result, place and new league have no point
// type and are added by OnAddAchievementKeys itself. A point not listed here gives nullopt, and
// that handler passes over it.
std::optional<AchievementKeysType> KeysModule::AchievementKeyByPointType(shared::protocol::PointType point) {
    using P = shared::protocol::PointType;
    using A = AchievementKeysType;
    switch (point) {
        // The names differ between the two enums for these four and for FirstBlood, so the mapping
        // cannot be made by name.
        case P::Butcher: return A::Monster20;
        case P::Ruthless: return A::Monster15;
        case P::Inexorable: return A::Monster10;
        case P::Berserk: return A::Monster5;
        case P::Incredible: return A::Incredible;
        case P::Kill5InRow: return A::Kill5InRow;
        case P::Kill4InRow: return A::Kill4InRow;
        case P::Kill3InRow: return A::Kill3InRow;
        case P::Kill2InRow: return A::Kill2InRow;
        case P::FirstBlood: return A::FirstKill;
        case P::Punisher: return A::Punisher;
        case P::StealthMaster: return A::StealthMaster;
        case P::Suicide: return A::Suicide;
        case P::WildWest: return A::WildWest;
        case P::HeadShot: return A::HeadShot;
        case P::BoomDestroyer: return A::BoomDestroyer;
        case P::BoomMaster: return A::BoomMaster;
        case P::Assist: return A::Assist;
        case P::Bully: return A::Bully;
        case P::CriticalAssist: return A::CriticalAssist;
        case P::Daddy: return A::Daddy;
        case P::Daemon: return A::Daemon;
        case P::KingsKiller: return A::KingsKiller;
        case P::Merciless: return A::Merciless;
        case P::Revenge: return A::Revenge;
        case P::Sniper: return A::Sniper;
        case P::Defender: return A::Defender;
        case P::Attacker: return A::Attacker;
        default: return std::nullopt;
    }
}

// Handlers call this before anything else, so without a state they throw before changing or
// sending anything. The method is const yet gives write access, because State is a pointer.
KeysModuleState& KeysModule::Checked() const {
    if (!State) throw rt::NullReferenceException();
    return *State;
}

// Throws at the first use rather than at the start, when OnInjected found no storage row.
const KeysStorageDef& KeysModule::Settings() const {
    if (!keysStorageSettings_) throw std::out_of_range("KeysModule: there is no KeysStorageDef row");
    return *keysStorageSettings_;
}

// Must run before MakeDefaultState, which reads the storage row chosen here, and before any
// handler.
void KeysModule::OnInjected() {
    // The handlers and timer methods use these six actions without a check, so they are built
    // before the subscriptions below.
    OnRefilTimerStarted.emplace(ScheduledActionCaller());
    OnAutoAddTimerStarted.emplace(ScheduledActionCaller());
    OnStorageIsFull.emplace(ScheduledActionCaller());
    OnStorageFilled.emplace(ScheduledActionCaller());
    KeysAdded.emplace(ScheduledActionCaller());
    PlaceInMatchAdded.emplace(ScheduledActionCaller());

    achievementKeysDefByType_.Clear();
    if (_AchievementKeysDefs) {
        for (const std::shared_ptr<AchievementKeysDef>& def : *_AchievementKeysDefs) {
            if (!def) throw rt::NullReferenceException();
            // Rows naming no known achievement are left out; a later row of a type wins.
            const std::optional<AchievementKeysType> type =
                ParseEnumName<AchievementKeysType>(def->Achievement.ValueOr(std::string()));
            if (!type) continue;
            // The parsed type is also written into the row itself, so it changes the record that
            // the definition list points to.
            def->Type = *type;
            achievementKeysDefByType_[*type] = def;
        }
    }
    // Rules without a storage table still start (a game may have no keys); the storage then fails
    // when it is used.
    keysStorageSettings_ =
        _KeysStorageDefs && !_KeysStorageDefs->empty() ? _KeysStorageDefs->front() : nullptr;

    // Without a bus no handler is subscribed, though the lookup and settings are ready.
    // OnAddAchievementKeys relies on this and uses the bus unchecked.
    if (!_SignalBus) return;
    // Drops the links of an earlier call, so that a repeated one does not leave each handler
    // subscribed twice.
    _links.Reset();
    // The signal type follows from the handler's parameter; the three handlers below take none, so
    // theirs has to be named.
    _links += _SignalBus->Subscribe<&KeysModule::OnAddAchievementKeys>(this);
    _links +=
        _SignalBus->Subscribe<RefillStorageKeysSharedLogicSignal, &KeysModule::OnRefillStorageKeys>(this);
    _links +=
        _SignalBus->Subscribe<AutoAddStorageKeysSharedLogicSignal, &KeysModule::OnAutoAddStorageKeys>(this);
    _links +=
        _SignalBus->Subscribe<RequestMissedAutoKeysSharedLogicSignal, &KeysModule::OnRequestMissedAutoKeys>(
            this);
}

// A new player starts with a full storage, or with 0 keys if there is no storage table.
void KeysModule::MakeDefaultState() {
    State = std::make_shared<KeysModuleState>();
    State->StorageKeysAmount = keysStorageSettings_ ? keysStorageSettings_->KeysLimit : 0;
    Log("Default KeysModuleState created!");
}

rt::Bytes KeysModule::SerializedState() {
    return platform::LZ4MessagePackSerializer::Serialize(State);
}

// Data that decodes to null gives the default state. Data that makes the decoder throw is logged,
// and the State held before the call stays in place.
void KeysModule::SerializedState(const rt::Bytes& value) {
    try {
        State = platform::LZ4MessagePackSerializer::Deserialize<KeysModuleState>(value);
        if (!State) MakeDefaultState();
    } catch (const std::exception& e) {
        Log("Something wrong with KeysModuleState because of: {0}", e.what());
    }
}

// Returns the first match and skips null entries. A missing keys item is an exception, so callers
// never get null.
std::shared_ptr<shared::protocol::Item> KeysModule::InventoryKeys() const {
    if (!_InventoryModule) throw rt::NullReferenceException();
    for (const auto& item : _InventoryModule->Inventory()->Items())
        if (item && inventory::DefIdOf(*item) == "CURRENCY_KEYS") return item;
    throw std::out_of_range("The inventory has no CURRENCY_KEYS item");
}

// Sets the due time to the command's time plus RefillTime seconds, or clears it when the storage
// is at its limit. The action is scheduled in both cases, so listeners must expect an unset time.
// The seconds are widened first to multiply in 64 bits.
void KeysModule::StartRefillTimer() {
    KeysModuleState& s = Checked();
    const KeysStorageDef& settings = Settings();
    if (s.StorageKeysAmount < settings.KeysLimit)
        s.RefillKeysTime =
            CommandTimestamp().Ticks() + std::int64_t{settings.RefillTime} * rt::TimeSpan::TicksPerSecond;
    else
        s.RefillKeysTime.reset();
    OnRefilTimerStarted->Schedule();
}

// The same rule for the auto-add timer, with its own period and action.
void KeysModule::StartAutoAddTimer() {
    KeysModuleState& s = Checked();
    const KeysStorageDef& settings = Settings();
    if (s.StorageKeysAmount < settings.KeysLimit)
        s.AutoAddKeysTime =
            CommandTimestamp().Ticks() + std::int64_t{settings.AutoAddTime} * rt::TimeSpan::TicksPerSecond;
    else
        s.AutoAddKeysTime.reset();
    OnAutoAddTimerStarted->Schedule();
}

// Stops both timers at once, as a full storage needs neither. Unlike the two methods above it
// schedules no action.
void KeysModule::ClearTimers() {
    KeysModuleState& s = Checked();
    s.RefillKeysTime.reset();
    s.AutoAddKeysTime.reset();
}

// True once the due time is reached, or when it is less than the threshold away. With a threshold
// of 50 and a due time of 1000, 960 passes (d is -40) and 950 does not (d is -50). With no time
// set d is 0, so the second test decides, and 0 passes it for any positive threshold.
bool KeysModule::IsDue(const std::optional<std::int64_t>& time, const char* receiveFormat,
                       const char* refuseFormat) {
    const rt::DateTime now = CommandTimestamp();
    std::optional<std::int64_t> delta;
    if (time) delta = now.Ticks() - *time;
    Log(receiveFormat, now, time, delta, DefaultTimeTreshold);
    const std::int64_t d = delta.value_or(0);
    if ((delta && d >= 0) || (d > -DefaultTimeTreshold && d < DefaultTimeTreshold)) return true;
    // The time and now change places against the first message, so the two formats number their
    // arguments differently.
    Log(refuseFormat, time, now, delta, DefaultTimeTreshold);
    return false;
}

// Collects the report first and pays afterwards, so the place check can still reject the whole
// signal with nothing granted.
void KeysModule::OnAddAchievementKeys(const AddAchievementKeysSharedLogicSignal& signal) {
    KeysModuleState& s = Checked();
    std::vector<AchievementKeysData> report;
    // Adds a line without looking for an existing one, which suits types that
    // AchievementKeyByPointType does not return.
    auto append = [&report](AchievementKeysType type) {
        AchievementKeysData line;
        line.Type = type;
        line.Count = 1;
        report.push_back(line);
    };

    if (!signal.Points.IsNull()) {
        // Equal achievements share one line: HeadShot, Assist, HeadShot gives HeadShot with Count
        // 2 and Assist with Count 1.
        for (shared::protocol::PointType point : *signal.Points) {
            const std::optional<AchievementKeysType> type = AchievementKeyByPointType(point);
            if (!type) continue;
            auto line = std::find_if(report.begin(), report.end(),
                                     [&type](const AchievementKeysData& l) { return l.Type == *type; });
            if (line == report.end()) {
                AchievementKeysData added;
                added.Type = *type;
                // Takes the iterator that insert returns, since growing the vector makes the old
                // one invalid.
                line = report.insert(report.end(), added);
            }
            line->Count += 1;
        }
    }

    switch (signal.MatchResult) {
        case MatchResult::Win: append(AchievementKeysType::Victory); break;
        case MatchResult::Lose: append(AchievementKeysType::Battle); break;
        case MatchResult::Draw: append(AchievementKeysType::Draw); break;
        // Leaving adds no result line, but the place below is still checked and paid.
        case MatchResult::Leave: break;
    }

    // Only five places pay: any other fails the whole report before anything is granted.
    if (signal.PlaceInTeam < 1 || signal.PlaceInTeam > 5)
        throw std::out_of_range(rt::Format(
            "AddAchievementKeysSharedLogicSignal: place in team {0} is not 1 to 5", signal.PlaceInTeam));
    const std::string place = "Place" + std::to_string(signal.PlaceInTeam);
    // Relies on the five place values being consecutive in the enum: place 3 is Place1 plus 2.
    append(static_cast<AchievementKeysType>(static_cast<int>(AchievementKeysType::Place1) +
                                            signal.PlaceInTeam - 1));
    PlaceInMatchAdded->Schedule(place);

    if (signal.IsNewLeague) append(AchievementKeysType::NewRankLevel);

    std::int64_t keys = 0;
    std::int64_t soft = 0;
    std::int64_t experience = 0;
    for (AchievementKeysData& line : report) {
        // A type without a definition row keeps zero amounts: it pays nothing but stays in the
        // report.
        if (const std::shared_ptr<AchievementKeysDef>* def =
                achievementKeysDefByType_.TryGetValue(line.Type)) {
            line.Keys = (*def)->KeysAmount;
            line.Soft = (*def)->SoftAmount;
            line.Exp = (*def)->ExpAmount;
        }
        keys += std::int64_t{line.Count} * line.Keys;
        soft += std::int64_t{line.Count} * line.Soft;
        experience += std::int64_t{line.Count} * line.Exp;
    }
    const auto earned = static_cast<std::int32_t>(keys);

    _SignalBus->FireSignal(
        std::make_shared<AddExperienceSharedLogicSignal>(static_cast<std::int32_t>(experience)));
    _SignalBus->FireSignal(
        std::make_shared<ChangeItemCountSharedLogicSignal>("CURRENCY_SOFT", static_cast<std::int32_t>(soft)));

    // Each earned key is matched by one from the bonus store while that lasts. With 10 earned and
    // 4 in store, 14 are paid and 0 remain; with 25 in store, 20 are paid and 15 remain.
    const std::int32_t bonus = std::min(earned, s.BonusStorageKeysAmount);
    s.BonusStorageKeysAmount -= bonus;
    _SignalBus->FireSignal(
        std::make_shared<ChangeItemCountSharedLogicSignal>("CURRENCY_KEYS", earned + bonus));

    // A timer already running keeps its due time, so frequent matches do not push it back.
    if (!s.AutoAddKeysTime) StartAutoAddTimer();
    if (!s.RefillKeysTime) StartRefillTimer();

    // Has to come before the next line, which moves the report away.
    KeysAdded->Schedule(report, earned, bonus);
    _SignalBus->FireSignal(std::make_shared<AchievementAddedSignal>(std::move(report)));
}

void KeysModule::OnRefillStorageKeys() {
    KeysModuleState& s = Checked();
    if (!IsDue(s.RefillKeysTime,
               "Receive RefillStorageKeysSharedLogicSignal at {0} when add keys time is {1} delta is {2} "
               "default "
               "treshold {3}",
               "<color=red>Cant refill storage keys because of State.RefillKeysTime {0} CommandTimestamp {1} "
               "delta "
               "is {2} treshold {3}</color>"))
        return;
    // A refill goes straight to the limit whatever was there, so the auto-add timer is cleared as
    // well.
    s.StorageKeysAmount = Settings().KeysLimit;
    ClearTimers();
    OnStorageIsFull->Schedule();
}

void KeysModule::OnAutoAddStorageKeys() {
    KeysModuleState& s = Checked();
    if (!IsDue(s.AutoAddKeysTime,
               "Receive AutoAddStorageKeysSharedLogicSignal at {0} when add keys time is {1} delta is {2} "
               "default "
               "treshold {3}",
               "Cant auto add Storage keys because of State.AutoAddKeysTime {0} CommandTimestamp {1} delta "
               "is {2} "
               "treshold {3}"))
        return;
    const KeysStorageDef& settings = Settings();
    // With a limit of 20 and an amount of 5, 10 becomes 15 and the timer starts again, while 18
    // becomes 23 and is cut to 20 below. The log line shows the figure before the cut.
    s.StorageKeysAmount += settings.AutoAddKeysAmount;
    OnStorageFilled->Schedule();
    Log("Auto add keys to storage for {0} now keys is {1}", settings.AutoAddKeysAmount, s.StorageKeysAmount);
    if (s.StorageKeysAmount < settings.KeysLimit) {
        StartAutoAddTimer();
        return;
    }
    s.StorageKeysAmount = settings.KeysLimit;
    ClearTimers();
    // Comes on top of OnStorageFilled, which is scheduled for every auto-add, full or not.
    OnStorageIsFull->Schedule();
}

// Catches up on auto-adds whose time has passed. It changes State only and schedules no action,
// even when the storage becomes full.
void KeysModule::OnRequestMissedAutoKeys() {
    KeysModuleState& s = Checked();
    if (!s.AutoAddKeysTime) {
        Log("State.AutoAddKeysTime == null. return");
        return;
    }
    const std::int64_t now = CommandTimestamp().Ticks();
    const std::int64_t delta = now - *s.AutoAddKeysTime;
    if (delta <= 0) {
        Log("Delta is {0}. return", delta);
        return;
    }
    const KeysStorageDef& settings = Settings();
    const std::int64_t period = std::int64_t{settings.AutoAddTime} * rt::TimeSpan::TicksPerSecond;
    // Whole periods only: 150 seconds late with a period of 60 counts 2. The zero check avoids a
    // division by zero.
    const std::int64_t count = period == 0 ? 0 : delta / period;
    // One key per whole period missed, whatever the timer's own amount.
    s.StorageKeysAmount = static_cast<std::int32_t>(
        std::min<std::int64_t>(settings.KeysLimit, std::int64_t{s.StorageKeysAmount} + count));
    Log("{0} keys can be added to storage", count);
    if (s.StorageKeysAmount == settings.KeysLimit) {
        Log("Storage is full. null all timers.");
        ClearTimers();
        return;
    }
    s.AutoAddKeysTime = now + (delta - count * period);
    Log("NextAutoAdd time is {0}", *s.AutoAddKeysTime);
}

template const rt::Type& calls::ModuleClass<KeysModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::KeysModule)
