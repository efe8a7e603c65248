/*
 * Parses a small expression language into a tree and evaluates that tree against given functions
 * and variables. The constructor does all the parsing: the text is split into tokens, then a
 * recursive-descent parser builds the nodes and collects the variable names. Bad syntax therefore
 * throws at construction, while unknown names and mismatched types throw std::invalid_argument at
 * evaluation. Evaluation only reads the tree, so one expression can be evaluated many times with
 * different variables. Binding runs from loosest to tightest: "||", "&&", "!", comparison,
 * operand.
 */
#include "shared-logic/expressions/Expression.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "runtime/Format.h"
#include "shared-logic/expressions/ExpressionSyntaxException.h"

namespace fox::shared {

enum class NodeKind { Literal, Variable, Call, Not, And, Or, Compare };
enum class CompareOp { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

// One tree node; Kind decides which other fields count. A default node is a literal holding
// nothing, which is why the parser sets only Value for constants.
struct ExpressionNode {
    NodeKind Kind = NodeKind::Literal;
    ExpressionValue Value;
    // The variable or function name, or the comparison operator.
    std::string Name;
    // A comparison's operator, read once from Name.
    CompareOp Op = CompareOp::GreaterOrEqual;
    // Not has one child, Compare two, And and Or at least two, and Call one per argument, possibly
    // none. EvaluateNode indexes the children without checking, so the parser must keep these
    // counts.
    std::vector<std::unique_ptr<ExpressionNode>> Children;
};

namespace {

enum class TokenKind { Number, String, Name, Operator, End };

// Value is filled for numbers and texts only. Position is the zero-based byte offset where the
// token starts, used in error messages.
struct Token {
    TokenKind Kind = TokenKind::End;
    std::string Text;
    ExpressionValue Value;
    std::size_t Position = 0;
};

// Ends parsing with a message such as "unterminated text at 4", where the number is a byte offset
// into the expression.
[[noreturn]] void Fail(const std::string& what, std::size_t position) {
    throw ExpressionSyntaxException(what + " at " + std::to_string(position));
}

// Accepts ASCII only, so names with other letters are rejected as unrecognised tokens. Digits may
// follow but not start a name.
bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Encodes one code point in one to three bytes. Three are enough because the caller reads exactly
// four hex digits, at most 0xFFFF. For example, 0xE9 becomes C3 A9 and 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Splits the whole text before parsing starts. The list always finishes with an End token, even
// for empty text, and the parser relies on it to look ahead without a bounds check.
std::vector<Token> Tokenize(const std::string& text) {
    std::vector<Token> tokens;
    std::size_t pos = 0;
    const std::size_t n = text.size();
    while (true) {
        while (pos < n && rt::IsSpace(text[pos])) ++pos;
        Token token;
        token.Position = pos;
        if (pos == n) {
            tokens.push_back(std::move(token));
            return tokens;
        }
        const char c = text[pos];
        // The grammar has no subtraction, so a minus before a digit always starts a negative number.
        if (IsDigit(c) || (c == '-' && pos + 1 < n && IsDigit(text[pos + 1]))) {
            std::size_t end = c == '-' ? pos + 1 : pos;
            while (end < n && IsDigit(text[end])) ++end;
            bool real = false;
            // A dot counts only with a digit after it: "1.5" becomes a double, but in "1." the
            // number ends at 1 and the dot is then an unrecognised token.
            if (end + 1 < n && text[end] == '.' && IsDigit(text[end + 1])) {
                real = true;
                ++end;
                while (end < n && IsDigit(text[end])) ++end;
            }
            const char* first = text.data() + pos;
            const char* last = text.data() + end;
            if (real) {
                double value = 0;
                auto [ptr, ec] = std::from_chars(first, last, value);
                if (ec != std::errc() || ptr != last) Fail("number out of range", pos);
                token.Value = value;
            } else {
                std::int64_t value = 0;
                // The minus is part of the parsed range, so the lowest 64-bit value is accepted.
                // 9223372036854775808 is one too large and fails instead of wrapping or turning
                // into a double.
                auto [ptr, ec] = std::from_chars(first, last, value);
                if (ec != std::errc() || ptr != last) Fail("number out of range", pos);
                token.Value = value;
            }
            token.Kind = TokenKind::Number;
            token.Text.assign(first, last);
            pos = end;
        } else if (c == '"') {
            std::string value;
            std::size_t i = pos + 1;
            while (true) {
                if (i >= n) Fail("unterminated text", pos);
                const char ch = text[i];
                if (ch == '"') break;
                if (ch != '\\') {
                    value += ch;
                    ++i;
                    continue;
                }
                // A backslash as the very last character has nothing to escape, so the text counts
                // as unterminated.
                if (i + 1 >= n) Fail("unterminated text", pos);
                const char e = text[i + 1];
                // Moves past the backslash and the escape letter, so i - 2 in the errors below is
                // the backslash's own position.
                i += 2;
                switch (e) {
                    case '"': value += '"'; break;
                    case '\\': value += '\\'; break;
                    case '/': value += '/'; break;
                    case 'b': value += '\b'; break;
                    case 'f': value += '\f'; break;
                    case 'n': value += '\n'; break;
                    case 'r': value += '\r'; break;
                    case 't': value += '\t'; break;
                    case 'u': {
                        std::uint32_t code = 0;
                        if (i + 4 > n) Fail("bad escape", i - 2);
                        auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + i + 4, code, 16);
                        if (ec != std::errc() || ptr != text.data() + i + 4) Fail("bad escape", i - 2);
                        // Surrogate halves make no character on their own.
                        if (code >= 0xD800 && code <= 0xDFFF) Fail("bad escape", i - 2);
                        AppendUtf8(value, code);
                        i += 4;
                        break;
                    }
                    default: Fail("bad escape", i - 2);
                }
            }
            token.Kind = TokenKind::String;
            token.Value = std::move(value);
            token.Text = "text";
            pos = i + 1;
        } else if (IsNameStart(c)) {
            std::size_t end = pos;
            while (end < n && (IsNameStart(text[end]) || IsDigit(text[end]))) ++end;
            token.Kind = TokenKind::Name;
            token.Text = text.substr(pos, end - pos);
            pos = end;
        } else {
            // Two-character operators are tried before single ones, so "<=" is not split into "<"
            // and "=". A lone "=", "&" or "|" matches neither set and fails.
            static const char* const two[] = {"==", "!=", "<=", ">=", "&&", "||"};
            token.Kind = TokenKind::Operator;
            for (const char* op : two)
                if (text.compare(pos, 2, op) == 0) token.Text = op;
            if (token.Text.empty()) {
                if (std::string_view("<>!(),").find(c) == std::string_view::npos)
                    Fail("unrecognised token", pos);
                token.Text = std::string(1, c);
            }
            pos += token.Text.size();
        }
        tokens.push_back(std::move(token));
    }
}

// Recursive-descent parser over the token list, with one method per binding level. The index moves
// past a token only after the token is known not to be End, so it never leaves the list.
class Parser {
public:
    Parser(const std::string& text, std::vector<std::string>& parameters)
        : tokens_(Tokenize(text)), _parameters(parameters) {}

    std::unique_ptr<ExpressionNode> Parse() {
        auto root = Or(0);
        // Tokens left after a complete expression are an error: "1 2" fails with "unexpected 2 at
        // 2".
        if (Peek().Kind != TokenKind::End) Fail("unexpected " + Peek().Text, Peek().Position);
        return root;
    }

private:
    const Token& Peek() const { return tokens_[_index]; }
    bool PeekOperator(std::string_view op) const {
        return Peek().Kind == TokenKind::Operator && Peek().Text == op;
    }
    // Consumes one token where an operand must stand. The reference stays valid through nested
    // parsing because the token list does not change after construction.
    const Token& Take() {
        const Token& token = tokens_[_index];
        if (token.Kind == TokenKind::End) Fail("expected a value", token.Position);
        ++_index;
        return token;
    }
    void Expect(std::string_view op) {
        if (!PeekOperator(op)) Fail("expected " + std::string(op), Peek().Position);
        ++_index;
    }
    // Bounds the recursion of both parsing and evaluation, so very deep nesting gives a syntax
    // error instead of exhausting the stack. Parentheses, call arguments and "!" each add one
    // level.
    static void CheckDepth(int depth, std::size_t position) {
        if (depth > Expression::MaxDepth) Fail("nesting too deep", position);
    }

    static CompareOp CompareOpOf(const std::string& op) {
        if (op == "==") return CompareOp::Equal;
        if (op == "!=") return CompareOp::NotEqual;
        if (op == "<") return CompareOp::Less;
        if (op == "<=") return CompareOp::LessOrEqual;
        if (op == ">") return CompareOp::Greater;
        // Reached for ">=", the last of the six operators that Unary passes in.
        return CompareOp::GreaterOrEqual;
    }

    static std::unique_ptr<ExpressionNode> Binary(NodeKind kind, std::string name,
                                                  std::unique_ptr<ExpressionNode> a,
                                                  std::unique_ptr<ExpressionNode> b) {
        auto node = std::make_unique<ExpressionNode>();
        node->Kind = kind;
        node->Name = std::move(name);
        // Reads the operator from node->Name because name has already been moved from.
        if (kind == NodeKind::Compare) node->Op = CompareOpOf(node->Name);
        node->Children.push_back(std::move(a));
        node->Children.push_back(std::move(b));
        return node;
    }

    // One node for a whole chain of "&&" (or "||"), so long chains nest no deeper than one operand.
    template <class F>
    std::unique_ptr<ExpressionNode> Chain(NodeKind kind, std::string_view op, F operand) {
        auto first = operand();
        // A single operand is returned unwrapped, so it keeps its own value and type: "5"
        // evaluates to the number 5, not to a boolean.
        if (!PeekOperator(op)) return first;
        auto node = std::make_unique<ExpressionNode>();
        node->Kind = kind;
        node->Children.push_back(std::move(first));
        while (PeekOperator(op)) {
            ++_index;
            node->Children.push_back(operand());
        }
        return node;
    }

    std::unique_ptr<ExpressionNode> Or(int depth) {
        CheckDepth(depth, Peek().Position);
        return Chain(NodeKind::Or, "||", [this, depth] { return And(depth); });
    }

    // Needs no depth check of its own: Or has just checked this same depth, and Unary checks each
    // level it adds.
    std::unique_ptr<ExpressionNode> And(int depth) {
        return Chain(NodeKind::And, "&&", [this, depth] { return Unary(depth); });
    }

    std::unique_ptr<ExpressionNode> Unary(int depth) {
        if (PeekOperator("!")) {
            CheckDepth(depth + 1, Peek().Position);
            ++_index;
            auto node = std::make_unique<ExpressionNode>();
            node->Kind = NodeKind::Not;
            // Recursing into Unary makes "!" cover a whole comparison, so "!a == b" means "!(a ==
            // b)", and "!!a" is allowed.
            node->Children.push_back(Unary(depth + 1));
            return node;
        }
        auto a = Operand(depth);
        static const char* const comparisons[] = {"==", "!=", "<", "<=", ">", ">="};
        for (const char* op : comparisons) {
            if (PeekOperator(op)) {
                ++_index;
                // The right side is a plain operand and nothing loops here, so "a < b < c" fails
                // at the second "<", and "a == !b" needs parentheses around "!b".
                return Binary(NodeKind::Compare, op, std::move(a), Operand(depth));
            }
        }
        return a;
    }

    std::unique_ptr<ExpressionNode> Operand(int depth) {
        const Token& token = Take();
        auto node = std::make_unique<ExpressionNode>();
        switch (token.Kind) {
            case TokenKind::Number:
            case TokenKind::String: node->Value = token.Value; return node;
            case TokenKind::Operator:
                if (token.Text != "(") Fail("unexpected " + token.Text, token.Position);
                // Parentheses leave no node of their own; the inner tree simply replaces the fresh
                // node.
                node = Or(depth + 1);
                Expect(")");
                return node;
            case TokenKind::Name:
            case TokenKind::End: break;
        }
        // Both words are reserved, so neither can name a variable or a function.
        if (token.Text == "true" || token.Text == "false") {
            node->Value = token.Text == "true";
            return node;
        }
        node->Name = token.Text;
        if (!PeekOperator("(")) {
            node->Kind = NodeKind::Variable;
            // Records each variable once, in order of first appearance: "b > 1 && a < b" gives b,
            // then a. Function names are not recorded.
            if (std::find(_parameters.begin(), _parameters.end(), node->Name) == _parameters.end())
                _parameters.push_back(node->Name);
            return node;
        }
        ++_index;
        node->Kind = NodeKind::Call;
        // An empty argument list is allowed, but after a comma another argument must follow, so
        // "f(1,)" fails at the closing parenthesis.
        if (!PeekOperator(")")) {
            node->Children.push_back(Or(depth + 1));
            while (PeekOperator(",")) {
                ++_index;
                node->Children.push_back(Or(depth + 1));
            }
        }
        Expect(")");
        return node;
    }

    std::vector<Token> tokens_;
    std::size_t _index = 0;
    std::vector<std::string>& _parameters;
};

// Depends on the order of the alternatives in ExpressionValue; reordering them would make error
// messages name the wrong kind.
const char* KindName(const ExpressionValue& value) {
    switch (value.index()) {
        case 0: return "nothing";
        case 1: return "a boolean";
        case 2:
        case 3: return "a number";
        default: return "a text";
    }
}

// Nothing counts as false, but numbers and texts are not converted: "1 && true" throws instead of
// treating 1 as true.
bool Truth(const ExpressionValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return false;
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    throw std::invalid_argument(std::string("Expected a boolean, got ") + KindName(value));
}

template <class T>
bool Ordered(CompareOp op, const T& a, const T& b) {
    switch (op) {
        case CompareOp::Equal: return a == b;
        case CompareOp::NotEqual: return a != b;
        case CompareOp::Less: return a < b;
        case CompareOp::LessOrEqual: return a <= b;
        case CompareOp::Greater: return a > b;
        case CompareOp::GreaterOrEqual: break;
    }
    return a >= b;
}

// Compares by kind: two integers, then any two numbers, then two texts, then, for "==" and "!="
// only, nothing and booleans. Other pairings throw. Texts are ordered byte by byte, so "10" sorts
// before "9".
bool Compare(const ExpressionNode& node, const ExpressionValue& a, const ExpressionValue& b) {
    const CompareOp op = node.Op;
    const bool equality = op == CompareOp::Equal || op == CompareOp::NotEqual;
    const auto* ia = std::get_if<std::int64_t>(&a);
    const auto* ib = std::get_if<std::int64_t>(&b);
    // Integers are compared exactly before any conversion: 9007199254740993 and 9007199254740992
    // differ here but would be equal as doubles.
    if (ia && ib) return Ordered(op, *ia, *ib);
    const bool na = ia || std::holds_alternative<double>(a);
    const bool nb = ib || std::holds_alternative<double>(b);
    if (na && nb) {
        // With at least one double, both sides become doubles, so 2 == 2.0 holds.
        const double da = ia ? static_cast<double>(*ia) : std::get<double>(a);
        const double db = ib ? static_cast<double>(*ib) : std::get<double>(b);
        return Ordered(op, da, db);
    }
    const auto* sa = std::get_if<std::string>(&a);
    const auto* sb = std::get_if<std::string>(&b);
    if (sa && sb) return Ordered(op, *sa, *sb);
    if (equality) {
        const bool noneA = std::holds_alternative<std::monostate>(a);
        const bool noneB = std::holds_alternative<std::monostate>(b);
        // Nothing equals only nothing. Against the number 0, "==" gives false and "!=" gives true,
        // with no exception.
        if (noneA || noneB) return (noneA && noneB) == (op == CompareOp::Equal);
        const auto* ba = std::get_if<bool>(&a);
        const auto* bb = std::get_if<bool>(&b);
        if (ba && bb) return Ordered(op, *ba, *bb);
    }
    throw std::invalid_argument(std::string("Operator ") + node.Name + " cannot compare " + KindName(a) +
                                " with " + KindName(b));
}

// Walks the tree recursively. And, Or, Not and Compare always yield a boolean, while literals,
// variables and calls pass their value through unchanged.
ExpressionValue EvaluateNode(const ExpressionNode& node, const ExpressionFunctions& functions,
                             const ExpressionVariables& variables) {
    switch (node.Kind) {
        case NodeKind::Literal: return node.Value;
        case NodeKind::Variable: {
            auto it = variables.find(node.Name);
            if (it == variables.end()) throw std::invalid_argument("Parameter was not defined: " + node.Name);
            return it->second;
        }
        case NodeKind::Call: {
            // Null entries in the list are skipped, and the first function with a matching name is
            // used.
            auto it = std::find_if(functions.begin(), functions.end(),
                                   [&node](const auto& f) { return f && f->Name() == node.Name; });
            if (it == functions.end()) throw std::invalid_argument("Function not found: " + node.Name);
            std::vector<ExpressionArgument> arguments;
            arguments.reserve(node.Children.size());
            // Arguments are passed unevaluated, so the function decides which of them to evaluate
            // and with which variables. They refer to nodes of this tree and must not outlive it.
            for (const auto& child : node.Children) arguments.emplace_back(*child, functions);
            return (*it)->Evaluate(arguments, ExpressionOptions::None);
        }
        case NodeKind::Not: return !Truth(EvaluateNode(*node.Children[0], functions, variables));
        // Stops at the first false operand, so in "false && f()" the function is not called and
        // errors in later operands do not surface. Or below stops likewise at the first true one.
        case NodeKind::And:
            for (const auto& child : node.Children)
                if (!Truth(EvaluateNode(*child, functions, variables))) return false;
            return true;
        case NodeKind::Or:
            for (const auto& child : node.Children)
                if (Truth(EvaluateNode(*child, functions, variables))) return true;
            return false;
        case NodeKind::Compare:
            // Both sides are evaluated in every case, but C++ leaves their order open, so
            // functions used here must not rely on the left side running first.
            return Compare(node, EvaluateNode(*node.Children[0], functions, variables),
                           EvaluateNode(*node.Children[1], functions, variables));
    }
    throw std::logic_error("Unknown expression node");
}

}  // namespace

ExpressionValue ExpressionArgument::Evaluate(const ExpressionVariables& variables) const {
    return EvaluateNode(*_node, *functions_, variables);
}

Expression::Expression(std::string text) : _text(std::move(text)) {
    // Assigned in the body, once all members exist, because the parser writes into _parameters
    // while it builds the tree.
    _root = Parser(_text, _parameters).Parse();
}

// Defined here, where ExpressionNode is a complete type, as deleting the owned tree requires.
Expression::~Expression() = default;

ExpressionValue Expression::Evaluate(const ExpressionFunctions& functions,
                                     const ExpressionVariables& variables) const {
    return EvaluateNode(*_root, functions, variables);
}

}  // namespace fox::shared
