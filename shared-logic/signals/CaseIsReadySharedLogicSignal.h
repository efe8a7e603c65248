/*
 * Carries the data of a completed case as a signal, by shared pointer.
 */
#pragma once

#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/records/CompleteCaseData.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// An opened case (routed only).
class CaseIsReadySharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(CaseIsReadySharedLogicSignal, "CaseIsReadySharedLogicSignal", rt::Object, ISharedLogicSignal)
public:
    // Null until set. Copying the pointer does not copy the data, so a change made through one
    // holder shows in the others.
    std::shared_ptr<shared::CompleteCaseData> CompleteCaseData;
    FOX_SIGNAL(CaseIsReadySharedLogicSignal, FOX_KEY(0, CompleteCaseData))
};

}  // namespace fox::shared
