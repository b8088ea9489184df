/*
 * Turns modifier text into expression trees, and nodes and errors back into text.
 * parseExpressions() first lexes the whole text, then a Parser walks the token vector with one
 * index, looking at the next token through peek(). parsePrimary() and parseExpression() call each
 * other for parentheses and call arguments, and parseBinaryOp() joins operands by precedence.
 * Failures leave as ParseError, so a caller gets the full list of nodes or none. The descriptions
 * matter beyond logging, since node equality compares them.
 */
#include "Vitalune/Components/Transitions/ZephParser.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace {

using Kind = ZephToken::Kind;

// Callers pass unsigned char so that bytes from 0x80 up compare as large values; they match none
// of these tests, whatever the locale.
bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isNumberChar(unsigned char c) { return isDigit(c) || c == '.'; }
bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The length of the UTF-8 scalar value at `i`, or 1 for a byte that starts none.
std::size_t scalarLength(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) length = 2;
    else if (c >= 0xE0 && c <= 0xEF) length = 3;
    else if (c >= 0xF0 && c <= 0xF4) length = 4;
    else return 1;
    if (i + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if (c == 0xE0 && second < 0xA0) return 1; // overlong
    if (c == 0xED && second > 0x9F) return 1; // surrogate
    if (c == 0xF0 && second < 0x90) return 1; // overlong
    if (c == 0xF4 && second > 0x8F) return 1; // beyond U+10FFFF
    return length;
}

// An optional "-", digits with at most one ".", at least one digit, reading as a finite float.
std::optional<float> readNumber(std::string_view text) {
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    int digits = 0, points = 0;
    for (std::size_t k = i; k < text.size(); ++k) {
        if (text[k] == '.')
            ++points;
        else
            ++digits;
    }
    // Having no digit rules out "." and "-."; a second point rules out "1.2.3".
    if (digits == 0 || points > 1) return std::nullopt;
    float value = 0;
    const auto* first = text.data() + i;
    const auto* last = text.data() + text.size();
    // from_chars reads "5." only up to the point and ".5" whole; both are whole readings here.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    if (end != last && !(end + 1 == last && *end == '.')) return std::nullopt;
    // The sign was skipped before the conversion and is put back here, so "-0" keeps its negative
    // zero.
    return i == 1 ? -value : value;
}

// A 32-bit number as the platform writes it: the shortest text that reads back, with ".0" for
// whole numbers, and an exponent below 1e-4 and from 1e16 on ("1e+16", "1e-05").
std::string floatText(float value) {
    if (value == 0) return std::signbit(value) ? "-0.0" : "0.0";
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (error != std::errc()) return "nan";
    const std::string scientific(buffer, end);
    const auto e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const bool negative = mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    // The digits without their point, to be placed anew by the exponent: 12.5 comes as "1.25e+01",
    // giving digits "125" and exponent 1.
    std::string digits;
    for (const char c : mantissa)
        if (c != '.') digits += c;
    // Compared as a double, the float nearest 0.0001 lies just below 1e-4, so it prints as
    // "1e-04".
    const double magnitude = std::abs(static_cast<double>(value));
    std::string text;
    if (magnitude < 1e-4 || magnitude >= 1e16) {
        text = digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text += exp;
    } else if (exponent < 0) {
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        // `whole` is the number of digits before the point. 100 has the digit "1" and whole 3, so
        // two zeros are added for "100.0"; 12.5 has whole 2 and splits into "12" and "5".
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole)
            text = digits + std::string(whole - digits.size(), '0') + ".0";
        else
            text = digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return negative ? "-" + text : text;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

} // namespace

// what() gives this fixed sentence for every kind; the kind and the offending text come out
// through description().
ParseError::ParseError(Kind kind, std::string text)
    : std::runtime_error("modifier text does not parse"), kind_(kind), text_(std::move(text)) {}

std::string ParseError::description() const {
    switch (kind_) {
    case Kind::undefinedOperator: return "undefinedOperator(" + quoted(text_) + ")";
    case Kind::expectCharacter: return "expectCharacter(" + quoted(text_) + ")";
    case Kind::unexpectToken: return "unexpectToken";
    case Kind::expectExpression: return "expectExpression";
    case Kind::expectArgumentList: return "expectArgumentList";
    case Kind::expectFunctionName: return "expectFunctionName";
    case Kind::nestingTooDeep: return "nestingTooDeep";
    case Kind::invalidNumber: return "invalidNumber(" + quoted(text_) + ")";
    }
    return "";
}

std::string NumberNode::name() const { return floatText(value_); }
std::string NumberNode::description() const { return "NumberNode(value: " + floatText(value_) + ")"; }
std::string VariableNode::description() const { return "VariableNode(name: " + quoted(name_) + ")"; }
std::string BinaryOpNode::description() const {
    return "BinaryOpNode(name: " + quoted(op_) + ", lhs: " + lhs_->description() +
           ", rhs: " + rhs_->description() + ")";
}
std::string CallNode::description() const {
    std::string text = "CallNode(name: " + quoted(name_) + ", arguments: [";
    for (std::size_t i = 0; i < arguments_.size(); ++i) {
        if (i) text += ", ";
        text += arguments_[i]->description();
    }
    return text + "])";
}

std::vector<ZephToken> ZephLexer::tokenize(std::string_view text) {
    std::vector<ZephToken> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (isBlank(c)) {
            ++i;
            continue;
        }
        ZephToken token;
        token.begin = i;
        if (isLetter(c)) {
            std::size_t end = i + 1;
            while (end < text.size() &&
                   (isLetter(static_cast<unsigned char>(text[end])) ||
                    isDigit(static_cast<unsigned char>(text[end]))))
                ++end;
            token.kind = Kind::identifier;
            token.end = end;
        } else if (isNumberChar(c) ||
                   (c == '-' && i + 1 < text.size() &&
                    isNumberChar(static_cast<unsigned char>(text[i + 1])))) {
            // A minus directly before a digit or point belongs to the number, whatever precedes
            // it: "1-2" gives the numbers 1 and -2, while "1 - 2" gives 1, an operator and 2. The
            // run takes all digits and points, so "1.2.3" fails as a whole instead of splitting.
            std::size_t end = i + 1;
            while (end < text.size() && isNumberChar(static_cast<unsigned char>(text[end]))) ++end;
            token.kind = Kind::number;
            token.end = end;
            const auto number = readNumber(text.substr(i, end - i));
            if (!number)
                throw ParseError(ParseError::Kind::invalidNumber, std::string(text.substr(i, end - i)));
            token.number = *number;
        } else {
            token.kind = c == '(' ? Kind::parensOpen
                         : c == ')' ? Kind::parensClose
                         : c == ',' ? Kind::comma
                                    : Kind::other;
            // At least one byte long, so the scan moves on even over invalid UTF-8.
            token.end = i + scalarLength(text, i);
        }
        token.text = std::string(text.substr(token.begin, token.end - token.begin));
        i = token.end;
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// The pointer stays valid after index_ moves, because tokens_ is not changed while parsing;
// parsePrimary() reads token->number that way.
const ZephToken* Parser::peek() const {
    return index_ < tokens_.size() ? &tokens_[index_] : nullptr;
}

// Reads primaries, not expressions, so nodes simply follow each other: "fade arc(1)" gives two. An
// operator is combined only inside parentheses or call arguments: "(1 + 2)" is one node, but "1 +
// 2" throws expectExpression at the "+". Empty text gives an empty list.
ExprNodes Parser::parse() {
    ExprNodes nodes;
    while (peek()) nodes.push_back(parsePrimary(0));
    return nodes;
}

std::unique_ptr<ExprNode> Parser::parsePrimary(int depth) {
    // The top level is depth 0 and each parenthesis or argument list adds one, so 63 nested
    // parentheses pass and the 64th throws before the call stack grows further.
    if (depth >= maximumDepth) throw ParseError(ParseError::Kind::nestingTooDeep);
    const auto* token = peek();
    if (!token) throw ParseError(ParseError::Kind::expectExpression);
    switch (token->kind) {
    case Kind::parensOpen: {
        ++index_;
        auto inner = parseExpression(depth + 1);
        const auto* close = peek();
        if (!close || close->kind != Kind::parensClose)
            throw ParseError(ParseError::Kind::expectCharacter, ")");
        ++index_;
        return inner;
    }
    case Kind::number: {
        ++index_;
        return std::make_unique<NumberNode>(token->number);
    }
    case Kind::identifier: {
        std::string name = token->text;
        ++index_;
        const auto* open = peek();
        // Blanks are gone by now, so "fade ()" is a call just like "fade()".
        if (!open || open->kind != Kind::parensOpen) return std::make_unique<VariableNode>(std::move(name));
        ++index_;
        ExprNodes arguments;
        // The empty list is handled apart because parseExpression() would throw on ")"; for that
        // reason "f(1,)" fails with expectExpression.
        if (const auto* close = peek(); close && close->kind == Kind::parensClose) {
            ++index_;
            return std::make_unique<CallNode>(std::move(name), std::move(arguments));
        }
        for (;;) {
            arguments.push_back(parseExpression(depth + 1));
            const auto* next = peek();
            if (!next) throw ParseError(ParseError::Kind::expectArgumentList);
            if (next->kind == Kind::parensClose) {
                ++index_;
                break;
            }
            if (next->kind != Kind::comma) throw ParseError(ParseError::Kind::expectArgumentList);
            ++index_;
        }
        return std::make_unique<CallNode>(std::move(name), std::move(arguments));
    }
    default: throw ParseError(ParseError::Kind::expectExpression);
    }
}

int Parser::tokenPrecedence() const {
    const auto* token = peek();
    // -1 is below the starting precedence 0, so parseBinaryOp() stops and leaves the token, such
    // as a comma or ")", to its caller.
    if (!token || token->kind != Kind::other) return -1;
    if (token->text == "+" || token->text == "-") return 20;
    if (token->text == "*" || token->text == "/") return 40;
    throw ParseError(ParseError::Kind::undefinedOperator, token->text);
}

std::unique_ptr<ExprNode> Parser::parseExpression(int depth) {
    auto lhs = parsePrimary(depth);
    int height = 0;
    return parseBinaryOp(0, std::move(lhs), depth, height);
}

// `height` counts the operator levels built on the way, so a long chain fails like deep
// parentheses instead of growing a tree that is costly to describe and to destroy.
std::unique_ptr<ExprNode> Parser::parseBinaryOp(int precedence, std::unique_ptr<ExprNode> lhs,
                                                int depth, int& height) {
    for (;;) {
        const int tokenPrec = tokenPrecedence();
        if (tokenPrec < precedence) return lhs;
        std::string op = peek()->text;
        ++index_;
        auto rhs = parsePrimary(depth);
        int rhsHeight = 0;
        // Only a tighter operator takes the right operand away. In "(1 + 2 * 3 - 4)" the "*" (40)
        // beats "+" (20), so the nested call, with minimum 21, builds 2 * 3 and stops at "-"; the
        // loop then gives (1 + 2 * 3) - 4. Equal precedence stays in this loop and so groups to
        // the left.
        if (tokenPrec < tokenPrecedence())
            rhs = parseBinaryOp(tokenPrec + 1, std::move(rhs), depth, rhsHeight);
        height = std::max(height, rhsHeight) + 1;
        // Inside one pair of parentheses depth is 1, so a chain of 62 operators passes, and the
        // 63rd makes 1 + 63 = 64 and throws.
        if (depth + height >= maximumDepth) throw ParseError(ParseError::Kind::nestingTooDeep);
        lhs = std::make_unique<BinaryOpNode>(std::move(op), std::move(lhs), std::move(rhs));
    }
}

ExprNodes parseExpressions(std::string_view text) {
    // The whole text is lexed first, so an invalid number near the end is reported ahead of an
    // earlier syntax error.
    Parser parser(ZephLexer::tokenize(text));
    return parser.parse();
}

// Gives nothing for a node that is no call, an index past the last argument, or any other
// argument. The match is case-sensitive, and the number 1 does not count as true.
std::optional<bool> parseBoolArgument(const ExprNode& node, std::size_t index) {
    const auto* call = dynamic_cast<const CallNode*>(&node);
    if (!call || index >= call->arguments().size()) return std::nullopt;
    const auto* variable = dynamic_cast<const VariableNode*>(call->arguments()[index].get());
    if (!variable) return std::nullopt;
    if (variable->name() == "true") return true;
    if (variable->name() == "false") return false;
    return std::nullopt;
}

std::ostream& operator<<(std::ostream& out, const ExprNode& node) { return out << node.description(); }
