/*
 * Tracks started challenges by id and moves them towards the goals in their definitions. The
 * definitions are gathered once from the container's tables and kept for the processor's lifetime,
 * while progress lives in the module state shared with the owner. Each public operation loads the
 * definitions first, then edits the state map, then raises its events, so handlers see the change
 * already made. The template bodies live here and are instantiated at the end for the enumeration
 * pair in use.
 */
#include "shared-logic/modules/challenges/ChallengeProcessor.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/utils/NotSupportedException.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Definitions.h"

namespace fox::shared {

template <class TC, class TP>
ChallengeProcessor<TC, TP>::ChallengeProcessor(core::Container* container,
                                               std::shared_ptr<ChallengeModuleState> state)
    : State(std::move(state)), Container(container) {}

namespace {

// Lists are not covariant here: each table of challenge definitions is read through its own record
// type. A new challenge table adds its record type to Readers().
template <class Def, class R>
void AddRecords(const rt::Object& list, rt::Dictionary<std::string, std::shared_ptr<Def>>& defs) {
    // The dynamic_cast to a reference throws std::bad_cast when the list is not of R records, so a
    // wrongly paired reader fails here and does not read foreign memory.
    for (const std::shared_ptr<R>& record : dynamic_cast<const DefsList<R>&>(list)) {
        if (!record) throw rt::NullReferenceException();
        if (record->Id.IsNull()) throw std::invalid_argument("Value cannot be null. (Parameter 'key')");
        defs.Add(*record->Id, record);
    }
}

// Ties a record type to the function that can read its table. ElementType is a function returning
// the type object, and a table finds its reader by comparing the addresses of those objects.
template <class Def>
struct TableReader {
    const rt::Type& (*ElementType)();
    void (*Add)(const rt::Object& list, rt::Dictionary<std::string, std::shared_ptr<Def>>& defs);
};

template <class Def>
std::vector<TableReader<Def>> Readers() {
    std::vector<TableReader<Def>> readers;
    // Decided at compile time: for a Def that is not a base of ContractChallengeDef the line is
    // discarded, so AddRecords is not instantiated with a pointer conversion that could not
    // compile.
    if constexpr (std::is_base_of_v<Def, ContractChallengeDef>)
        readers.push_back({&rt::TypeOf<ContractChallengeDef>, &AddRecords<Def, ContractChallengeDef>});
    return readers;
}

}  // namespace

template <class TC, class TP>
typename ChallengeProcessor<TC, TP>::DefMap ChallengeProcessor<TC, TP>::GetChallengesDefs(
    core::Container& container) {
    // The tables are the page-bound list fields of the definitions type, the same for every instance.
    static const Definitions shape;
    static const std::vector<TableReader<Def>> readers = Readers<Def>();
    DefMap defs;
    for (const DefinitionsField& field : shape.Fields()) {
        if (field.IsMap || field.PageName == nullptr) continue;
        // Takes the tables whose records are challenge definitions of this Def or derived from it;
        // other tables are passed over.
        if (!rt::TypeOf<Def>().IsAssignableFrom(field.ElementType())) continue;
        auto reader = std::find_if(readers.begin(), readers.end(), [&field](const TableReader<Def>& r) {
            return &r.ElementType() == &field.ElementType();
        });
        // A challenge table without a reader stops the load, since skipping it would only show up
        // later as missing definitions.
        if (reader == readers.end())
            throw std::logic_error("No reader for the challenge table " + std::string(field.FieldName));
        const core::ObjectPtr list = container.Resolve(field.FieldType());
        if (!list) throw rt::NullReferenceException();
        reader->Add(*list, defs);
    }
    return defs;
}

// The first line of each public operation. Later calls reuse the map, so lists registered in the
// container afterwards are not picked up by this processor.
template <class TC, class TP>
void ChallengeProcessor<TC, TP>::EnsureDefinitions() {
    if (_Initialized) return;
    if (!Container) throw rt::NullReferenceException();
    // Marked only once loaded: a failed load (a repeated id) is tried again by the next operation.
    _ChallengeDefs = GetChallengesDefs(*Container);
    _Initialized = true;
}

template <class TC, class TP>
ChallengeModuleState::StateMap& ChallengeProcessor<TC, TP>::States() {
    if (!State || !State->ChallengesStates) throw rt::NullReferenceException();
    return *State->ChallengesStates;
}

// The test for an existing state comes before the definition lookup, so a repeated start returns
// false even if the id has no definition. A completed challenge must be cancelled before its id
// can start again.
template <class TC, class TP>
bool ChallengeProcessor<TC, TP>::StartChallenge(const std::string& id) {
    EnsureDefinitions();
    ChallengeModuleState::StateMap& states = States();
    if (states.contains(id)) return false;
    if (!_ChallengeDefs.ContainsKey(id)) throw std::runtime_error("no def for challenge " + id + " found");
    auto state = std::make_shared<ChallengeState>();
    state->Id = id;
    states.emplace(id, state);
    ChallengeStarted.Invoke(id);
    return true;
}

template <class TC, class TP>
bool ChallengeProcessor<TC, TP>::CancelChallenge(const std::string& id) {
    EnsureDefinitions();
    // Erases running and completed states alike; ContractModule relies on this to free a challenge
    // id after its reward is taken.
    if (States().erase(id) == 0) return false;
    ChallengeCanceled.Invoke(id);
    return true;
}

template <class TC, class TP>
void ChallengeProcessor<TC, TP>::AddProgress(const Event& event) {
    EnsureDefinitions();
    for (auto& [id, state] : States()) {
        if (!state) throw rt::NullReferenceException();
        // Skipping finished challenges before the lookup means that they need no definition any
        // more, and that further events cannot complete them twice.
        if (state->Completed) continue;
        const std::shared_ptr<Def>& def = _ChallengeDefs.at(id);
        if (!def) throw rt::NullReferenceException();
        if (def->ChallengeType != event.ChallengeType) continue;
        // The zero value of the parameter type means no condition: such a definition counts each
        // event of its challenge type, whatever the parameters.
        if (def->ParameterType != TP{}) {
            // No map reads as the empty text; a map without the entry gives no value at all.
            rt::Nullable<std::string> value;
            if (!event.Parameters) {
                value = std::string();
            } else if (const rt::Nullable<std::string>* entry =
                           event.Parameters->TryGetValue(def->ParameterType)) {
                value = *entry;
            }
            if (!(value == def->ParameterValue)) continue;
        }
        switch (def->CollectType) {
            case CollectType::Max:
                // Max keeps the best single amount. At progress 7 an amount of 5 is skipped
                // without an update event, and 9 sets the progress to 9.
                if (state->Progress >= event.Amount) continue;
                state->Progress = event.Amount;
                break;
            case CollectType::Sum:
                // Wraps as the original's unchecked addition does.
                state->Progress = static_cast<std::int32_t>(static_cast<std::uint32_t>(state->Progress) +
                                                            static_cast<std::uint32_t>(event.Amount));
                break;
            default: throw core::NotSupportedException();
        }
        // Progress is capped at the goal: with goal 10, progress 8 and a Sum amount of 5, 13
        // becomes 10 and the challenge completes. Completion is raised before the update, which
        // then carries the final values.
        if (state->Progress >= def->CollectAmount) {
            state->Progress = def->CollectAmount;
            state->Completed = true;
            ChallengeCompleted.Invoke(id);
        }
        ChallengeUpdated.Invoke(state);
    }
}

template <class TC, class TP>
void ChallengeProcessor<TC, TP>::ForceCompleteChallenge(const std::string& id) {
    EnsureDefinitions();
    ChallengeModuleState::StateMap& states = States();
    auto it = states.find(id);
    if (it == states.end()) return;
    if (!it->second) throw rt::NullReferenceException();
    if (it->second->Completed) return;
    const std::shared_ptr<Def>& def = _ChallengeDefs.at(id);
    if (!def) throw rt::NullReferenceException();
    // Holds its own reference to the state, because a completion handler may cancel the challenge
    // and erase the map entry before the update is raised.
    const std::shared_ptr<ChallengeState> state = it->second;
    state->Progress = def->CollectAmount;
    state->Completed = true;
    ChallengeCompleted.Invoke(id);
    ChallengeUpdated.Invoke(state);
}

// Pairs with the extern template in the header. Another pair of enumerations needs its own
// instantiation here, or its members will not link.
template class ChallengeProcessor<ChallengeType, ChallengeParameterType>;

}  // namespace fox::shared
