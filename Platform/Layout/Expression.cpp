#include "Layout/Expression.hpp"

#include "Layout/detail/Row.hpp"

#include <algorithm>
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
    // Each variable keeps the place of its first term. A layout's expressions hold a few dozen
    // terms at most, where comparing with the terms merged so far costs less than hashing; long
    // ones are merged through an index.
    constexpr std::size_t scanLimit = 48;
    std::vector<Term> merged;
    merged.reserve(terms.size());
    if (terms.size() <= scanLimit) {
        for (const auto& term : terms) {
            const auto same = std::find_if(merged.begin(), merged.end(), [&](const Term& t) {
                return t.variable.equals(term.variable);
            });
            if (same == merged.end())
                merged.push_back(term);
            else
                same->coefficient += term.coefficient;
        }
    } else {
        std::unordered_map<Variable, std::size_t, VariableHash, VariableEqual> index;
        for (const auto& term : terms) {
            const auto [it, inserted] = index.try_emplace(term.variable, merged.size());
            if (inserted)
                merged.push_back(term);
            else
                merged[it->second].coefficient += term.coefficient;
        }
    }
    std::erase_if(merged, [](const Term& term) { return detail::nearZero(term.coefficient); });
    return Expression(std::move(merged), constant);
}

std::ostream& operator<<(std::ostream& os, const Expression& expression) {
    for (const auto& term : expression.terms) {
        os << term.coefficient << '*'
           << (term.variable.name().empty() ? "<unnamed>" : term.variable.name()) << " + ";
    }
    return os << expression.constant;
}

} // namespace Layout
