#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/di/ObjectPtr.h"
#include "runtime/Object.h"
#include "shared-logic/definitions/records/ItemPackDef.h"
#include "shared-logic/definitions/records/ItemShopOfferDef.h"
#include "shared-logic/expressions/ExpressionEvaluator.h"
#include "shared-logic/expressions/ExpressionFunction.h"

namespace fox::shared {

// One offer waiting for one kind of event: the offer, its pack, and the check of an arriving signal
// against the arguments that the offer's trigger named (an item id, a currency id, or none).
class OfferModelController : public rt::Object {
    FOX_CLASS(OfferModelController, "CorvidLib.SharedLogic.Modules.OfferModelController", rt::Object)
public:
    using Arguments = std::optional<std::vector<std::string>>;
    using CheckSignal = std::function<bool(const core::ObjectPtr& signal, const Arguments& args)>;

    // `evaluator` may be null: the offer is then never available.
    OfferModelController(std::shared_ptr<ItemShopOfferDef> offerDef, std::shared_ptr<ItemPackDef> packDef,
                         std::shared_ptr<ExpressionEvaluator> evaluator,
                         ExpressionFunctions executableFunctions, CheckSignal checkSignalFunc, Arguments args)
        : _OfferDef(std::move(offerDef)),
          _PackDef(std::move(packDef)),
          _ExpressionEvaluator(std::move(evaluator)),
          _ExecutableFunctions(std::move(executableFunctions)),
          _CheckSignalFunc(std::move(checkSignalFunc)),
          _Args(std::move(args)) {}

    // The stored check called with the signal and the stored arguments.
    bool IsTriggered(const core::ObjectPtr& signal) const { return _CheckSignalFunc(signal, _Args); }
    // The offer's condition holds now (false when it cannot be evaluated).
    bool IsOfferAvailable() const {
        if (!_ExpressionEvaluator) return false;
        // The condition is parsed once and its parsed form kept: the text is not looked up on every
        // signal. One that does not parse goes the whole way each time, as it did.
        if (!condition_ || condition_->Text() != ConditionText())
            condition_ = _ExpressionEvaluator->Prepare(ConditionText());
        if (!condition_) return _ExpressionEvaluator->CheckExpression(ConditionText(), _ExecutableFunctions);
        return _ExpressionEvaluator->Check(*condition_, _ExecutableFunctions);
    }

    // The empty text when the definition has none.
    const std::string& OfferId() const { return TextOf(_OfferDef->Id); }
    std::int32_t Priority() const { return _OfferDef->Priority; }
    const std::string& Group() const { return TextOf(_OfferDef->Group); }
    const std::shared_ptr<ItemShopOfferDef>& OfferDef() const { return _OfferDef; }
    const std::shared_ptr<ItemPackDef>& PackDef() const { return _PackDef; }

private:
    const std::string& ConditionText() const { return TextOf(_OfferDef->Condition); }
    static const std::string& TextOf(const rt::Nullable<std::string>& text) {
        static const std::string none;
        return text.IsNull() ? none : *text;
    }

    std::shared_ptr<ItemShopOfferDef> _OfferDef;
    std::shared_ptr<ItemPackDef> _PackDef;
    std::shared_ptr<ExpressionEvaluator> _ExpressionEvaluator;
    ExpressionFunctions _ExecutableFunctions;
    CheckSignal _CheckSignalFunc;
    Arguments _Args;
    // The parsed condition; the evaluator keeps it.
    mutable const Expression* condition_ = nullptr;
};

}  // namespace fox::shared
