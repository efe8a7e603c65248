#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/di/DependencyTable.h"
#include "core/logging/ILogger.h"
#include "core/signals/SignalBus.h"
#include "runtime/Object.h"
#include "shared-logic/expressions/Expression.h"
#include "shared-logic/expressions/ExpressionFunction.h"
#include "shared-logic/expressions/ExpressionValue.h"

namespace fox::shared {

// Evaluates the expressions of the definitions (offer triggers and conditions) against named values
// that the rules supply through getters. Each text is parsed once and kept: the same few texts are
// checked on every matching signal. A text that does not parse is logged the first time only.
class ExpressionEvaluator : public rt::Object {
    FOX_CLASS(ExpressionEvaluator, "CorvidLib.SharedLogic.ExpressionEvaluator", rt::Object)
    FOX_DEPENDENCIES(ExpressionEvaluator, FOX_DEPENDENCY(_SignalBus), FOX_DEPENDENCY(_Logger))
public:
    using ValueGetter = std::function<ExpressionValue()>;

    // Adds each getter, replacing one of the same name.
    void AddValueGetters(const std::map<std::string, ValueGetter>& getters);

    // True when `expression` holds. A variable without getter, an argument error (an unknown
    // variable or function, operands of the wrong kinds) or a text that does not parse make it
    // false; a result that is not a boolean and anything else that fails pass through.
    bool CheckExpression(const std::string& expression, const ExpressionFunctions& functions = {});
    // For a caller that checks one text again and again: its parsed form, kept by the evaluator for
    // as long as the evaluator lives, or null when CheckExpression could not parse it (logged as
    // CheckExpression logs it). Check of that form answers what CheckExpression of the text does.
    const Expression* Prepare(const std::string& expression);
    bool Check(const Expression& parsed, const ExpressionFunctions& functions = {});

    // Evaluates `expression` with `functions` and no variables and returns what it gives; every
    // failure passes through.
    ExpressionValue UseFunc(const std::string& expression, const ExpressionFunctions& functions);

private:
    // The parsed form of a text (ExpressionSyntaxException when it has none).
    const Expression& Parsed(const std::string& text);
    void FillVariables(const Expression& expression, ExpressionVariables& variables);
    void LogWarning(const std::string& message);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<core::ILogger> _Logger;

    std::unordered_map<std::string, ValueGetter> valueGetters_;
    // Parsed texts; a text that failed keeps its error instead.
    struct CacheEntry {
        std::unique_ptr<Expression> expression;
        std::string error;
    };
    std::unordered_map<std::string, CacheEntry> _cache;
};

}  // namespace fox::shared
