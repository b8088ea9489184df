// The modifier-string language that screens write: any text gives top-level nodes or exactly one
// parse error, no node holds a number that is not finite, and every node describes itself (the
// description recurses over a tree whose depth the parser bounds).

#include "FuzzSupport.hpp"

#include "Vitalune/Components/Transitions/ZephParser.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool finiteNumbers(const ExprNode& node, int depth) {
    if (depth > 2 * Parser::maximumDepth + 2) return false;
    if (const auto* number = dynamic_cast<const NumberNode*>(&node)) return std::isfinite(number->value());
    if (const auto* binary = dynamic_cast<const BinaryOpNode*>(&node))
        return finiteNumbers(binary->lhs(), depth + 1) && finiteNumbers(binary->rhs(), depth + 1);
    if (const auto* call = dynamic_cast<const CallNode*>(&node)) {
        for (const auto& argument : call->arguments())
            if (!finiteNumbers(*argument, depth + 1)) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ExprNodes nodes;
    try {
        nodes = parseExpressions(text);
    } catch (const ParseError& error) {
        FuzzSupport::check(!error.description().empty(), "an error describes itself");
        return 0;
    }
    for (const auto& node : nodes) {
        FuzzSupport::check(finiteNumbers(*node, 0), "numbers are finite and the tree is shallow");
        FuzzSupport::check(!node->description().empty(), "a node describes itself");
    }
    return 0;
}
