/*
 * Reduces a point's network descriptor to a flat state record and keeps a printable account of the
 * point and the players on it. Classify picks the state from the descriptor's concrete type.
 * PointStatusSummary takes events one at a time through ModifyWithEvent, and ToString renders what
 * they left behind. A population correction takes over the next ToString call, after which the
 * regular status text returns.
 */
#include "battle/common/modes/ControlPointModel.h"

#include <algorithm>

#include "match-network/protocol/controlpoints/AttackedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/CapturedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/NeutralStateDescriptor.h"
#include "match-network/protocol/controlpoints/OwnedByTeamStateDescriptor.h"

namespace fox::battle::modes {

const char* PointStateName(PointState state) {
    switch (state) {
        case PointState::Neutral: return "Neutral";
        case PointState::InCapture: return "InCapture";
        case PointState::Captured: return "Captured";
        case PointState::Attacked: return "Attacked";
    }
    return "Unknown";
}

// Null gives Neutral with Present false; a descriptor that matches none of the three casts also
// stays Neutral, but with Present true.
DescriptorInfo Classify(const matchnet::protocol::IControlPointStateDescriptor* d) {
    DescriptorInfo info;
    if (!d) return info;
    info.Present = true;
    if (const auto* o = dynamic_cast<const matchnet::protocol::OwnedByTeamStateDescriptor*>(d)) {
        info.State = PointState::InCapture;
        info.Holder = o->OwnerTeamId;
    } else if (const auto* c = dynamic_cast<const matchnet::protocol::CapturedByTeamStateDescriptor*>(d)) {
        info.State = PointState::Captured;
        info.Holder = c->CapturedTeamId;
    } else if (const auto* a = dynamic_cast<const matchnet::protocol::AttackedByTeamStateDescriptor*>(d)) {
        info.State = PointState::Attacked;
        // The holder remains the team that had captured the point: team 2 attacking team 1's point
        // gives Holder 1 and Attacker 2.
        info.Holder = a->CapturedTeamId;
        info.Attacker = a->AttackedTeamId;
    }
    return info;
}

void PointStatusSummary::ModifyWithEvent(const ICPEvent* e) {
    if (const auto* entered = dynamic_cast<const CPEntered*>(e)) {
        PlayersOnPoint[entered->TeamEntered].push_back(entered->PlayerId);
    } else if (const auto* left = dynamic_cast<const CPLeaved*>(e)) {
        // Looked up with find, since operator[] would add an empty list for a team that never
        // entered. An unlisted player is ignored, and one leave removes one entry, so an id
        // entered twice stays listed once.
        auto it = PlayersOnPoint.find(left->TeamLeaved);
        if (it != PlayersOnPoint.end()) {
            auto at = std::find(it->second.begin(), it->second.end(), left->PlayerId);
            if (at != it->second.end()) it->second.erase(at);
        }
    } else if (const auto* changed = dynamic_cast<const CPStateChanged*>(e)) {
        State = changed->NewState;
    } else if (const auto* corrected = dynamic_cast<const CPPopulationCorrected*>(e)) {
        ShowAlternative = true;
        // Assigned, not appended, so a newer correction replaces one that was not yet printed.
        AlternativeMessage = "Snapshot info was incorrect: \nAdded to point: ";
        for (std::int32_t id : corrected->AddedIds) AlternativeMessage += " " + std::to_string(id);
        AlternativeMessage += " \nRemoved from point: ";
        for (std::int32_t id : corrected->RemovedIds) AlternativeMessage += " " + std::to_string(id);
        AlternativeMessage += " \n \n";
    }
}

std::string PointStatusSummary::ToString() {
    if (ShowAlternative) {
        ShowAlternative = false;
        return AlternativeMessage;
    }
    std::string text = std::string("Point status: ") + PointStateName(State);
    bool any = false;
    for (const auto& [team, ids] : PlayersOnPoint) {
        // A team keeps its list after its last player leaves, so an empty list must not count as
        // players present.
        if (ids.empty()) continue;
        any = true;
        text += "\n with players from team " + std::to_string(team) + ":";
        for (std::int32_t id : ids) text += " " + std::to_string(id);
    }
    if (!any) text += " without any players";
    return text + "\n \n";
}

}  // namespace fox::battle::modes

FOX_TYPE(fox::battle::modes::ControlPointViewData)
