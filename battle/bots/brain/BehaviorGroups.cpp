/*
 * Runs child behaviours in order, either as a selector that ends at the first Success or as a
 * sequence that ends at the first Failure. Both keep the child that answered Running in _Index and
 * resume there on the next Execute; any other outcome rewinds to the first child. An empty
 * selector fails and an empty sequence succeeds.
 */
#include "battle/bots/brain/IBehavior.h"

namespace fox::battle::ai {

BehaviorResult BehaviorSelectorGroup::Execute(BlackBoard& blackBoard, BotControlDataGroup& data,
                                              EventPool* eventPool) {
    // If child 0 fails and child 1 is Running, _Index becomes 1 and the next call starts at child
    // 1, without asking child 0 again.
    for (std::size_t i = _Index; i < Behaviors.size(); ++i) {
        switch (Behaviors[i]->Execute(blackBoard, data, eventPool)) {
            case BehaviorResult::Running: _Index = i; return _MyResult = BehaviorResult::Running;
            case BehaviorResult::Success: _Index = 0; return _MyResult = BehaviorResult::Success;
            default: break;
        }
    }
    _Index = 0;
    return _MyResult = BehaviorResult::Failure;
}

void BehaviorSelectorGroup::Reset(BlackBoard& blackBoard, BotControlDataGroup& data) {
    _Index = 0;
    // Reaches children that never ran too, so a child's Reset must cope with that.
    for (auto& b : Behaviors) b->Reset(blackBoard, data);
}

BehaviorResult BehaviorSequenceGroup::Execute(BlackBoard& blackBoard, BotControlDataGroup& data,
                                              EventPool* eventPool) {
    for (std::size_t i = _Index; i < Behaviors.size(); ++i) {
        switch (Behaviors[i]->Execute(blackBoard, data, eventPool)) {
            case BehaviorResult::Failure: _Index = 0; return _MyResult = BehaviorResult::Failure;
            case BehaviorResult::Running: _Index = i; return _MyResult = BehaviorResult::Running;
            // None passes here just like Success.
            default: break;
        }
    }
    _Index = 0;
    return _MyResult = BehaviorResult::Success;
}

void BehaviorSequenceGroup::Reset(BlackBoard& blackBoard, BotControlDataGroup& data) {
    _Index = 0;
    for (auto& b : Behaviors) b->Reset(blackBoard, data);
}

}  // namespace fox::battle::ai
