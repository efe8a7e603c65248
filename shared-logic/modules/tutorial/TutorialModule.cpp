/*
 * Picks, starts and completes tutorials over one state record that holds the current id and the
 * completed ids. StartNextTutorial takes its choice from GetNextTutorialId, which filters the
 * table through IsAvailable. CompleteCurrentTutorial moves the current id to the completed list
 * and schedules OnTutorialComplete; it does not start the next one.
 */
#include "shared-logic/modules/tutorial/TutorialModule.h"

#include <algorithm>
#include <vector>

#include "shared-logic/rules/calls/ModuleClassOf.h"

namespace fox::shared {

void TutorialModule::OnInjected() {
    // Made here rather than at construction, so until injection the optional is empty and
    // CompleteCurrentTutorial skips the notice.
    OnTutorialComplete.emplace(ScheduledActionCaller());
}

TutorialModuleState& TutorialModule::Checked() const {
    if (!State) throw rt::NullReferenceException();
    return *State;
}

const rt::Nullable<std::string>& TutorialModule::CurrentTutorialId() const {
    return Checked().CurrentTutorialId;
}

bool TutorialModule::TutorialCompleted(const std::string& id) const {
    const TutorialModuleState& s = Checked();
    // A null list means nothing has been completed yet.
    if (!s.CompleteTutorials) return false;
    const auto& done = *s.CompleteTutorials;
    return std::find(done.begin(), done.end(), rt::Nullable<std::string>(id)) != done.end();
}

bool TutorialModule::IsAvailable(const TutorialDef& def) const {
    if (def.Id && TutorialCompleted(*def.Id)) return false;
    if (!_ExperienceModule || !_ProgressionModule) throw rt::NullReferenceException();
    const std::int32_t level = _ExperienceModule->Level();
    // Both bounds are inclusive: with MinLevel 3 and MaxLevel 5, levels 3, 4 and 5 pass, while 2
    // and 6 do not.
    if (level < def.MinLevel || level > def.MaxLevel) return false;
    // This condition holds only while the battle total is below 1; a single counted battle makes
    // the tutorial unavailable.
    if (def.CustomCondition == TutorialConditionType::InitialTutorial)
        return _ProgressionModule->BattleTotal() < 1;
    return true;
}

bool TutorialModule::CheckTutorialAvailable(const std::string& id) const {
    if (!_TutorialDefDict) return false;
    const std::shared_ptr<TutorialDef>* def = _TutorialDefDict->TryGetValue(id);
    return def != nullptr && *def && IsAvailable(**def);
}

rt::Nullable<std::string> TutorialModule::GetNextTutorialId() const {
    if (!_TutorialDefs) return nullptr;
    std::vector<const TutorialDef*> available;
    for (const auto& def : *_TutorialDefs) {
        if (!def) throw rt::NullReferenceException();
        if (IsAvailable(*def)) available.push_back(def.get());
    }
    // The sort must be stable to keep table order among equal priorities: for A(2), B(1), C(1) the
    // result is B, C, A, and B is chosen.
    std::stable_sort(available.begin(), available.end(),
                     [](const TutorialDef* a, const TutorialDef* b) { return a->Priority < b->Priority; });
    if (available.empty()) return nullptr;
    return available.front()->Id;
}

void TutorialModule::StartNextTutorial() {
    TutorialModuleState& s = Checked();
    // A current tutorial that is still in the table is kept, so repeated calls change nothing. An
    // id no longer in the table is replaced, possibly by null when none is available.
    if (s.CurrentTutorialId && _TutorialDefDict && _TutorialDefDict->ContainsKey(*s.CurrentTutorialId))
        return;
    s.CurrentTutorialId = GetNextTutorialId();
}

void TutorialModule::CompleteCurrentTutorial() {
    TutorialModuleState& s = Checked();
    if (!s.CurrentTutorialId || s.CurrentTutorialId->empty()) return;
    // A copy, because the field is cleared below while the id is still needed for the list and the
    // notice.
    const std::string id = *s.CurrentTutorialId;
    if (TutorialCompleted(id)) return;
    s.CurrentTutorialId = nullptr;
    // A new state has no list yet: the first completion makes it.
    if (!s.CompleteTutorials) s.CompleteTutorials.Emplace();
    s.CompleteTutorials->push_back(id);
    // Scheduled after the state is updated, so the id is already in the completed list by then.
    if (OnTutorialComplete) OnTutorialComplete->Schedule(id);
}

template const rt::Type& calls::ModuleClass<TutorialModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::TutorialModule)
