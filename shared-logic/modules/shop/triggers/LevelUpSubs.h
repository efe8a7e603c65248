/*
 * Declares the trigger function for level-ups, which takes its bus through the constructor
 * inherited from ISubscribable and adds only a name and an evaluation.
 */
#pragma once

#include <string>
#include <vector>

#include "shared-logic/modules/shop/triggers/ISubscribable.h"

namespace fox::shared {

// OnLevelUp(): the offer waits for every LevelUpSharedSignal.
class LevelUpSubs : public ISubscribable {
public:
    using ISubscribable::ISubscribable;

    const std::string& Name() const override;
    ExpressionValue Evaluate(const std::vector<ExpressionArgument>& parameters,
                             ExpressionOptions options) override;
};

}  // namespace fox::shared
