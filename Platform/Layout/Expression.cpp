#include "Layout/Expression.hpp"

#include "Layout/detail/Row.hpp"

#include <ostream>
#include <unordered_map>

namespace Layout {

double Expression::value() const noexcept {
    double result = constant;
    for (const auto& term : terms)
        result += term.value();
    return result;
}

Expression Expression::reduced() const {
    std::unordered_map<Variable, std::size_t, VariableHash, VariableEqual> index;
    std::vector<Term> merged;
    merged.reserve(terms.size());
    for (const auto& term : terms) {
        const auto [it, inserted] = index.try_emplace(term.variable, merged.size());
        if (inserted)
            merged.push_back(term);
        else
            merged[it->second].coefficient += term.coefficient;
    }
    std::vector<Term> result;
    result.reserve(merged.size());
    for (auto& term : merged) {
        if (!detail::nearZero(term.coefficient)) result.push_back(std::move(term));
    }
    return Expression(std::move(result), constant);
}

std::ostream& operator<<(std::ostream& os, const Expression& expression) {
    for (const auto& term : expression.terms) {
        os << term.coefficient << '*'
           << (term.variable.name().empty() ? "<unnamed>" : term.variable.name()) << " + ";
    }
    return os << expression.constant;
}

} // namespace Layout
