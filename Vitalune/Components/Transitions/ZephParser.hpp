#pragma once
// The modifier-string language: a lexer, a recursive-descent parser with precedence climbing
// ("*" "/" bind tighter than "+" "-"), the parse errors and the expression nodes. Screens write
// modifiers and animation names in it; the text is not the program's own, so the scanner is an
// index over the text (linear in its length, no regular expressions) and the tree's depth is
// bounded. Pure; any thread.

#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct ZephToken {
    enum class Kind { identifier, number, parensOpen, parensClose, comma, other };
    Kind kind = Kind::other;
    std::string text;
    // Byte offsets into the text.
    std::size_t begin = 0;
    std::size_t end = 0;
    float number = 0; // for a number
};

class ParseError : public std::runtime_error {
public:
    enum class Kind {
        undefinedOperator,
        expectCharacter,
        unexpectToken,
        expectExpression,
        expectArgumentList,
        expectFunctionName,
        // Parentheses, call arguments or operator chains deeper than maximumDepth.
        nestingTooDeep,
        // A number-like text that does not read wholly as a finite 32-bit number.
        invalidNumber
    };
    ParseError(Kind kind, std::string text = {});
    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] const std::string& text() const { return text_; }
    // undefinedOperator("%"), expectCharacter(")"), expectExpression, invalidNumber("1.2.3"), ...
    [[nodiscard]] std::string description() const;

private:
    Kind kind_;
    std::string text_;
};

class ExprNode {
public:
    virtual ~ExprNode() = default;
    // The identifier, the function's name, the operator, or a number's text ("1.0").
    [[nodiscard]] virtual std::string name() const = 0;
    [[nodiscard]] virtual std::string description() const = 0;
    // Two nodes are equal when their descriptions are.
    bool operator==(const ExprNode& other) const { return description() == other.description(); }
};

class NumberNode final : public ExprNode {
public:
    explicit NumberNode(float value) : value_(value) {}
    [[nodiscard]] float value() const { return value_; }
    [[nodiscard]] std::string name() const override;
    [[nodiscard]] std::string description() const override;

private:
    float value_;
};

class VariableNode final : public ExprNode {
public:
    explicit VariableNode(std::string name) : name_(std::move(name)) {}
    [[nodiscard]] std::string name() const override { return name_; }
    [[nodiscard]] std::string description() const override;

private:
    std::string name_;
};

class BinaryOpNode final : public ExprNode {
public:
    BinaryOpNode(std::string op, std::unique_ptr<ExprNode> lhs, std::unique_ptr<ExprNode> rhs)
        : op_(std::move(op)), lhs_(std::move(lhs)), rhs_(std::move(rhs)) {}
    [[nodiscard]] std::string name() const override { return op_; }
    [[nodiscard]] std::string description() const override;
    [[nodiscard]] const ExprNode& lhs() const { return *lhs_; }
    [[nodiscard]] const ExprNode& rhs() const { return *rhs_; }

private:
    std::string op_;
    std::unique_ptr<ExprNode> lhs_;
    std::unique_ptr<ExprNode> rhs_;
};

class CallNode final : public ExprNode {
public:
    CallNode(std::string name, std::vector<std::unique_ptr<ExprNode>> arguments)
        : name_(std::move(name)), arguments_(std::move(arguments)) {}
    [[nodiscard]] std::string name() const override { return name_; }
    [[nodiscard]] std::string description() const override;
    [[nodiscard]] const std::vector<std::unique_ptr<ExprNode>>& arguments() const {
        return arguments_;
    }

private:
    std::string name_;
    std::vector<std::unique_ptr<ExprNode>> arguments_;
};

using ExprNodes = std::vector<std::unique_ptr<ExprNode>>;

namespace ZephLexer {

// Blanks (space, tab, line feed) are dropped; a carriage return is not a blank. Each byte of
// invalid UTF-8 is one `other` token. Throws ParseError (invalidNumber).
[[nodiscard]] std::vector<ZephToken> tokenize(std::string_view text);

} // namespace ZephLexer

class Parser {
public:
    static constexpr int maximumDepth = 64;

    explicit Parser(std::vector<ZephToken> tokens) : tokens_(std::move(tokens)) {}
    // The top-level nodes, in order. Throws ParseError.
    [[nodiscard]] ExprNodes parse();

private:
    [[nodiscard]] const ZephToken* peek() const;
    [[nodiscard]] std::unique_ptr<ExprNode> parsePrimary(int depth);
    [[nodiscard]] std::unique_ptr<ExprNode> parseExpression(int depth);
    [[nodiscard]] std::unique_ptr<ExprNode> parseBinaryOp(int precedence,
                                                          std::unique_ptr<ExprNode> lhs, int depth,
                                                          int& height);
    // The next token's precedence as an operator; -1 when it ends the expression.
    [[nodiscard]] int tokenPrecedence() const;

    std::vector<ZephToken> tokens_;
    std::size_t index_ = 0;
};

// The text as nodes; throws ParseError.
[[nodiscard]] ExprNodes parseExpressions(std::string_view text);
// Argument `index` of a call node when it is the identifier "true" or "false".
[[nodiscard]] std::optional<bool> parseBoolArgument(const ExprNode& node, std::size_t index);

std::ostream& operator<<(std::ostream& out, const ExprNode& node);
