#pragma once

#include <memory>
#include <span>
#include <vector>

#include "runtime/Type.h"
#include "shared-logic/rules/TypeFinder.h"
#include "shared-logic/signals/ParseResult.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

class ISharedLogicSignal;

// One rules signal class as the console and the promo codes see it.
struct SharedLogicSignalClass {
    NamedClass Class;
    std::vector<SignalConstructor> Constructors;
};

// Every rules signal class of the program, in declaration order: the list stands in for the
// original's scan of its classes, so a new signal adds one line to it. Building the list also makes
// every signal readable in the serializer's text mode.
class SharedLogicSignals {
public:
    static std::span<const SharedLogicSignalClass> All();
    // The classes alone, for TypeFinder::FindPossibleSignals.
    static std::span<const NamedClass> Classes();
    // Null for a class that is not a rules signal.
    static const SharedLogicSignalClass* Find(const rt::Type& type);
    // A signal of `type` from its first constructor that the values fit; null when none fits or the
    // class is not a rules signal.
    static std::shared_ptr<ISharedLogicSignal> Create(const rt::Type& type,
                                                      std::span<const ParseValue> values);
};

}  // namespace fox::shared
