/*
 * Turns expression texts into answers in two stages: a text is parsed once into a cache, then
 * evaluated against values that the registered getters deliver afresh for each check.
 * CheckExpression is Prepare followed by Check; these turn the expected failures into null or
 * false, while UseFunc lets them escape. A getter must be added before a check that reads its
 * name, or that check answers false.
 */
#include "shared-logic/expressions/ExpressionEvaluator.h"

#include <stdexcept>

#include "core/logging/LogManager.h"
#include "shared-logic/expressions/ExpressionSyntaxException.h"

namespace fox::shared {

void ExpressionEvaluator::AddValueGetters(const std::map<std::string, ValueGetter>& getters) {
    for (const auto& [name, getter] : getters) valueGetters_[name] = getter;
}

// Failures are cached too: emplace runs after the catch, so a bad text is stored with its error
// and later calls reach the throw without parsing or logging again. The Expression sits behind a
// unique_ptr, so the returned reference stays valid when the map grows.
const Expression& ExpressionEvaluator::Parsed(const std::string& text) {
    auto it = _cache.find(text);
    if (it == _cache.end()) {
        CacheEntry entry;
        try {
            entry.expression = std::make_unique<Expression>(text);
        } catch (const ExpressionSyntaxException& e) {
            entry.error = e.what();
            LogWarning("Can't parse expression -=" + text + "=-: " + entry.error);
        }
        it = _cache.emplace(text, std::move(entry)).first;
    }
    if (!it->second.expression) throw ExpressionSyntaxException(it->second.error);
    return *it->second.expression;
}

// Getters run up front, once per name, so a missing one fails the whole check even if it belongs
// to an operand that "||" would have skipped.
void ExpressionEvaluator::FillVariables(const Expression& expression, ExpressionVariables& variables) {
    for (const std::string& name : expression.Parameters()) {
        auto getter = valueGetters_.find(name);
        if (getter == valueGetters_.end())
            throw std::out_of_range("Don't have key -=" + name + "=- in GetValueMap. Add Func for get value");
        variables[name] = getter->second();
    }
}

bool ExpressionEvaluator::CheckExpression(const std::string& expression,
                                          const ExpressionFunctions& functions) {
    const Expression* parsed = Prepare(expression);
    return parsed && Check(*parsed, functions);
}

const Expression* ExpressionEvaluator::Prepare(const std::string& expression) {
    try {
        return &Parsed(expression);
    } catch (const std::out_of_range&) {
        return nullptr;
    } catch (const std::invalid_argument&) {
        return nullptr;
    } catch (const ExpressionSyntaxException&) {
        return nullptr;
    }
}

bool ExpressionEvaluator::Check(const Expression& parsed, const ExpressionFunctions& functions) {
    ExpressionValue result;
    try {
        // This check's own: a function may check another expression, which fills its own.
        ExpressionVariables variables;
        FillVariables(parsed, variables);
        // Mostly the values the functions already hold: comparing costs less than copying.
        for (const auto& function : functions)
            if (function && function->Variables != variables) function->Variables = variables;
        result = parsed.Evaluate(functions, variables);
    } catch (const std::out_of_range&) {
        return false;
    } catch (const std::invalid_argument&) {
        return false;
    } catch (const ExpressionSyntaxException&) {
        return false;
    }
    if (const bool* value = std::get_if<bool>(&result)) return *value;
    // Thrown outside the try block, so a text like "1" raises this error instead of counting as
    // false.
    throw std::runtime_error("The expression -=" + parsed.Text() + "=- gives no boolean");
}

ExpressionValue ExpressionEvaluator::UseFunc(const std::string& expression,
                                             const ExpressionFunctions& functions) {
    const Expression& parsed = Parsed(expression);
    // The functions are shared objects and may still hold values from an earlier Check, which this
    // evaluation must not see.
    for (const auto& function : functions)
        if (function) function->Variables.clear();
    return parsed.Evaluate(functions, {});
}

void ExpressionEvaluator::LogWarning(const std::string& message) {
    if (_Logger)
        _Logger->LogWarning(message);
    else
        core::LogManager::GetLogger<ExpressionEvaluator>()->warn("{}", message);
}

}  // namespace fox::shared

FOX_TYPE(fox::shared::ExpressionEvaluator)
