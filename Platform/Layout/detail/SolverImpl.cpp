#include "Layout/detail/SolverImpl.hpp"

#include "Layout/Errors.hpp"

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

namespace Layout::detail {

void SolverImpl::addConstraint(const Constraint& constraint) {
    if (constraints_.contains(constraint)) throw DuplicateConstraint(constraint);

    Tag tag;
    Row row = createRow(constraint, tag);
    Symbol subject = chooseSubject(row, tag);
    // A row of dummies alone is either redundant (constant 0) or a contradiction between required
    // equalities; a redundant row is still kept, under its own marker, so it can be removed.
    if (!subject.isValid() && allDummies(row)) {
        if (!nearZero(row.constant())) {
            releaseVariables(constraint);
            throw UnsatisfiableConstraint(constraint);
        }
        subject = tag.marker;
    }
    if (!subject.isValid()) {
        if (!addWithArtificialVariable(row)) {
            releaseVariables(constraint);
            throw UnsatisfiableConstraint(constraint);
        }
    } else {
        row.solveFor(subject);
        substitute(subject, row);
        rows_.insert(subject, std::move(row));
    }
    constraints_.tryEmplace(constraint, tag);
    // Re-optimising after every addition keeps the tableau optimal, so the next change starts
    // from a solution and stays small.
    optimizeUnlessBatched();
}

void SolverImpl::removeConstraint(const Constraint& constraint) {
    const Tag* found = constraints_.find(constraint);
    if (!found) throw UnknownConstraint(constraint);
    const Tag tag = *found;
    constraints_.erase(constraint);

    if (tag.marker.type == Symbol::Type::error)
        removeMarkerEffects(tag.marker, constraint.strength());
    if (tag.other.type == Symbol::Type::error)
        removeMarkerEffects(tag.other, constraint.strength());

    // The constraint is gone once its marker is basic and that row is dropped. A parametric
    // marker is first pivoted into the basis through the row that restricts it most tightly, so
    // the remaining rows stay feasible.
    if (!rows_.erase(tag.marker)) {
        const Symbol leaving = markerLeavingSymbol(tag.marker);
        if (leaving.isValid()) {
            Row row = rows_.take(leaving);
            row.solveFor(leaving, tag.marker);
            substitute(tag.marker, row);
        }
    }
    releaseVariables(constraint);
    optimizeUnlessBatched();
}

bool SolverImpl::hasConstraint(const Constraint& constraint) const noexcept {
    return constraints_.contains(constraint);
}

void SolverImpl::addEditVariable(const Variable& variable, double strength, double value) {
    if (edits_.contains(variable)) throw DuplicateEditVariable(variable);
    strength = strength::clip(strength);
    if (strength >= strength::required) throw BadRequiredStrength(variable);
    const Constraint constraint(Expression({Term(variable)}, -value), RelationalOperator::equal,
                                strength);
    addConstraint(constraint);
    edits_.tryEmplace(variable, EditInfo{*constraints_.find(constraint), constraint, value});
}

void SolverImpl::removeEditVariable(const Variable& variable) {
    const EditInfo* found = edits_.find(variable);
    if (!found) throw UnknownEditVariable(variable);
    const Constraint constraint = found->constraint;
    edits_.erase(variable);
    removeConstraint(constraint);
}

bool SolverImpl::hasEditVariable(const Variable& variable) const noexcept {
    return edits_.contains(variable);
}

void SolverImpl::suggestValue(const Variable& variable, double value) {
    EditInfo* found = edits_.find(variable);
    if (!found) throw UnknownEditVariable(variable);
    // The dual simplex below starts from an optimal basis.
    flushBatch();
    EditInfo& info = *found;
    const double delta = value - info.constant;
    info.constant = value;

    // A new suggestion moves only the edit row's constant. Where the edit's error symbols are
    // basic, one row changes; otherwise every row that mentions the positive error shifts.
    if (rows_.contains(info.tag.marker)) {
        if (rows_.addToConstant(info.tag.marker, -delta) < 0.0)
            infeasibleRows_.push_back(info.tag.marker);
        dualOptimize();
        return;
    }
    if (rows_.contains(info.tag.other)) {
        if (rows_.addToConstant(info.tag.other, delta) < 0.0)
            infeasibleRows_.push_back(info.tag.other);
        dualOptimize();
        return;
    }
    for (const Tableau::Slot slot : rows_.rowsWith(info.tag.marker)) {
        Row& row = rows_.rowAt(slot);
        const Symbol symbol = rows_.basicAt(slot);
        if (row.add(delta * row.coefficientFor(info.tag.marker)) < 0.0 && !symbol.isExternal())
            infeasibleRows_.push_back(symbol);
    }
    dualOptimize();
}

void SolverImpl::updateVariables() noexcept {
    assert(batches_ == 0 && "writing values back inside a batch");
    for (const auto& [key, info] : variables_) {
        const Row* row = rows_.find(info.symbol);
        Variable variable = key;
        variable.setValue(row ? row->constant() : 0.0);
    }
}

void SolverImpl::reset() noexcept {
    rows_.clear();
    objective_.clear();
    variables_.clear();
    constraints_.clear();
    edits_.clear();
    infeasibleRows_.clear();
    artificial_.reset();
    journal_.clear();
    journaling_ = false;
    // Nothing refers to an old symbol any more, so ids (and the column table) start over.
    lastId_ = 0;
    batches_ = 0;
    pending_ = false;
}

void SolverImpl::endBatch() {
    assert(batches_ > 0 && "ending a batch that was not begun");
    if (--batches_ == 0) flushBatch();
}

void SolverImpl::optimizeUnlessBatched() {
    if (batches_ > 0) {
        pending_ = true;
        if (++deferred_ < deferredChangesLimit) return;
    }
    pending_ = false;
    deferred_ = 0;
    optimize(objective_);
}

void SolverImpl::flushBatch() {
    if (!pending_) return;
    pending_ = false;
    deferred_ = 0;
    optimize(objective_);
}

Symbol SolverImpl::symbolFor(const Variable& variable) {
    auto [info, inserted] = variables_.tryEmplace(variable);
    if (inserted) info->symbol = makeSymbol(Symbol::Type::external);
    ++info->useCount;
    return info->symbol;
}

void SolverImpl::releaseVariables(const Constraint& constraint) {
    for (const auto& term : constraint.expression().terms) {
        VariableInfo* info = variables_.find(term.variable);
        if (!info || --info->useCount > 0) continue;
        // No constraint mentions the variable any more, so its column is free: drop its row if it
        // is basic (no other row refers to a basic symbol) and forget it.
        rows_.erase(info->symbol);
        variables_.erase(term.variable);
    }
}

Row SolverImpl::createRow(const Constraint& constraint, Tag& tag) {
    const Expression& expression = constraint.expression();
    Row row = rows_.makeRow(expression.constant);
    // Basic variables are replaced by their rows, so the new row mentions parametric symbols only.
    parametricTerms_.clear();
    for (const auto& term : expression.terms) {
        const Symbol symbol = symbolFor(term.variable);
        if (const Row* basic = rows_.find(symbol)) {
            row.insert(*basic, term.coefficient);
            continue;
        }
        row.insert(symbol, term.coefficient);
        parametricTerms_.push_back(symbol);
    }

    const double strength = constraint.strength();
    const bool required = constraint.isRequired();
    switch (constraint.op()) {
    case RelationalOperator::lessOrEqual:
    case RelationalOperator::greaterOrEqual: {
        // expression + slack = 0 with slack >= 0 (sign flipped for >=); a weaker inequality also
        // gets an error symbol that lets it give way at a cost.
        const double coefficient = constraint.op() == RelationalOperator::lessOrEqual ? 1.0 : -1.0;
        tag.marker = makeSymbol(Symbol::Type::slack);
        row.insert(tag.marker, coefficient);
        if (!required) {
            tag.other = makeSymbol(Symbol::Type::error);
            row.insert(tag.other, -coefficient);
            objective_.insert(tag.other, strength);
        }
        break;
    }
    case RelationalOperator::equal:
        if (!required) {
            // expression = plus - minus, both non-negative and both paid for in the objective.
            tag.marker = makeSymbol(Symbol::Type::error);
            tag.other = makeSymbol(Symbol::Type::error);
            row.insert(tag.marker, -1.0);
            row.insert(tag.other, 1.0);
            objective_.insert(tag.marker, strength);
            objective_.insert(tag.other, strength);
        } else {
            tag.marker = makeSymbol(Symbol::Type::dummy);
            row.insert(tag.marker);
        }
        break;
    }
    if (row.constant() < 0.0) row.reverseSign();
    return row;
}

Symbol SolverImpl::chooseSubject(const Row& row, const Tag& tag) const noexcept {
    // Any external symbol will do; the one the fewest rows mention makes the substitution that
    // follows the cheapest (a fresh variable costs none), which keeps rows short on screens
    // where every view is placed relative to the one before.
    // Only the constraint's own variables can be mentioned by no row yet (a variable brought in
    // by a basic row is in that row), so they are looked at first, and the row is scanned only
    // when none of them is unused.
    Symbol best;
    for (const Symbol symbol : parametricTerms_) {
        if (rows_.uses(symbol) != 0 || row.coefficientFor(symbol) == 0.0) continue;
        if (!best.isValid() || symbol < best) best = symbol;
    }
    if (best.isValid()) return best;
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    for (const auto& [symbol, coefficient] : row.cells()) {
        if (!symbol.isExternal()) continue;
        const std::size_t uses = rows_.uses(symbol);
        if (uses < fewest) {
            fewest = uses;
            best = symbol;
        }
        if (uses == 0) break;
    }
    if (best.isValid()) return best;
    // With a non-negative constant, solving for a restricted symbol with a negative coefficient
    // gives it a non-negative value, so the tableau stays feasible.
    if (tag.marker.isPivotable() && row.coefficientFor(tag.marker) < 0.0) return tag.marker;
    if (tag.other.isPivotable() && row.coefficientFor(tag.other) < 0.0) return tag.other;
    return Symbol{};
}

bool SolverImpl::allDummies(const Row& row) noexcept {
    for (const auto& [symbol, coefficient] : row.cells()) {
        if (!symbol.isDummy()) return false;
    }
    return true;
}

bool SolverImpl::addWithArtificialVariable(const Row& row) {
    // Phase one: the row enters under an artificial symbol, which is then minimised. Pivots only
    // rewrite the system into an equivalent one, so if the artificial symbol cannot reach zero
    // (the constraint contradicts the required ones), dropping its row leaves the constraints
    // as they were; taking the pivots back in reverse also restores the basis, and with it the
    // very solution the caller had.
    const Symbol art = makeSymbol(Symbol::Type::slack);
    rows_.insert(art, row);
    artificial_ = std::make_unique<Row>(row);
    journal_.clear();
    journaling_ = true;
    optimize(*artificial_);
    journaling_ = false;
    const bool success = nearZero(artificial_->constant());
    artificial_.reset();
    if (!success) {
        // The artificial symbol never left the basis (it would be zero then), so no other row
        // mentions it.
        rows_.erase(art);
        undoPivots();
        return false;
    }

    // The artificial symbol is 0 now; if it is still basic, pivot it out (or drop its empty row).
    if (rows_.contains(art)) {
        Row artRow = rows_.take(art);
        if (!artRow.cells().empty()) {
            Symbol entering;
            for (const auto& [symbol, coefficient] : artRow.cells()) {
                if (symbol.isPivotable()) {
                    entering = symbol;
                    break;
                }
            }
            if (!entering.isValid()) {
                // Dummies alone are left: a contradiction between required equalities.
                undoPivots();
                return false;
            }
            artRow.solveFor(art, entering);
            substitute(entering, artRow);
            rows_.insert(entering, std::move(artRow));
        }
    }
    journal_.clear();
    rows_.removeSymbol(art);
    objective_.remove(art);
    return true;
}

void SolverImpl::undoPivots() {
    // Each pivot left its leaving symbol in the row of its entering one, so the reverse pivot is
    // possible unless rounding dropped that cell. From there on the pivots stand, and the
    // objective is optimised again instead: the same optimum, if perhaps another vertex of it.
    bool restored = true;
    while (!journal_.empty()) {
        const Pivot p = journal_.back();
        journal_.pop_back();
        const Row* row = rows_.find(p.entering);
        if (!row || row->coefficientFor(p.leaving) == 0.0) {
            restored = false;
            break;
        }
        pivot(p.entering, p.leaving);
    }
    journal_.clear();
    infeasibleRows_.clear();
    if (!restored) optimizeUnlessBatched();
}

void SolverImpl::substitute(Symbol symbol, const Row& row) {
    rows_.substitute(symbol, row, infeasibleRows_);
    objective_.substitute(symbol, row);
    if (artificial_) artificial_->substitute(symbol, row);
}

void SolverImpl::pivot(Symbol leaving, Symbol entering) {
    const Row& row = rows_.pivot(leaving, entering, infeasibleRows_);
    objective_.substitute(entering, row);
    if (artificial_) artificial_->substitute(entering, row);
    if (journaling_) journal_.push_back({leaving, entering});
}

namespace {

// A negative coefficient this small against the objective's largest is rounding, not a direction.
template <typename Goal> bool isRoundingNoise(const Goal& objective, double coefficient) noexcept {
    return (coefficient < 0.0 ? -coefficient : coefficient) < 1.0e-9 * objective.scale();
}

} // namespace

template <typename Goal> void SolverImpl::optimize(Goal& objective) {
    // The steepest coefficient (per row it touches) usually reaches the optimum in far fewer
    // pivots than the lowest id, but it can cycle on degenerate rows (many here: equal widths,
    // chained tops). After a run of pivots that did not lower the objective, or once the pivots
    // outnumber the rows (rounding can fake a decrease), the lowest-id rule, which cannot cycle,
    // takes over for the rest of this call.
    constexpr int stallLimit = 32;
    int stalled = 0;
    std::size_t budget = 2 * rows_.size() + 64;
    for (;;) {
        const double before = objective.constant();
        if (budget > 0 && --budget == 0) stalled = stallLimit;
        const Symbol entering = enteringSymbol(objective, stalled >= stallLimit);
        if (!entering.isValid()) return;
        const Symbol leaving = leavingSymbol(entering);
        if (leaving.isValid()) {
            pivot(leaving, entering);
            if (stalled < stallLimit) stalled = objective.constant() < before ? 0 : stalled + 1;
            continue;
        }
        // Both objectives are sums of non-negative symbols, so no direction lowers them without
        // bound. A negative coefficient with nothing to stop it is rounding left over from
        // strengths around 1e6..1e9 and is dropped; a large one means a broken tableau.
        if (!isRoundingNoise(objective, objective.coefficientFor(entering)))
            throw InternalSolverError("the objective is unbounded");
        objective.remove(entering);
    }
}

void SolverImpl::dualOptimize() {
    while (!infeasibleRows_.empty()) {
        const Symbol leaving = infeasibleRows_.back();
        infeasibleRows_.pop_back();
        const Row* row = rows_.find(leaving);
        if (!row || row->constant() >= 0.0) continue;
        const Symbol entering = dualEnteringSymbol(*row);
        if (!entering.isValid()) {
            infeasibleRows_.clear();
            throw InternalSolverError("the dual simplex found no entering symbol");
        }
        pivot(leaving, entering);
    }
}

void SolverImpl::consider(EnteringChoice& choice, Symbol symbol, double coefficient,
                          bool lowestId) const noexcept {
    if (symbol.isDummy() || coefficient >= 0.0) return;
    if (lowestId) {
        if (!choice.symbol.isValid() || symbol < choice.symbol) choice.symbol = symbol;
        return;
    }
    // Per row that mentions the symbol: a pivot rewrites each of those rows, so a symbol that
    // lowers the objective almost as steeply through a few rows is the better buy. A long column
    // (the root's width on a tall screen) then enters only when nothing cheaper is left. Ties go
    // to the lowest id.
    const double score = coefficient / static_cast<double>(1 + rows_.uses(symbol));
    if (score < choice.score || (score == choice.score && symbol < choice.symbol)) {
        choice.score = score;
        choice.symbol = symbol;
    }
}

Symbol SolverImpl::enteringSymbol(const Row& artificial, bool lowestId) const noexcept {
    EnteringChoice choice;
    for (const auto& [symbol, coefficient] : artificial.cells()) {
        consider(choice, symbol, coefficient, lowestId);
        // Cells are in id order, so the first candidate is the lowest id.
        if (lowestId && choice.symbol.isValid()) break;
    }
    return choice.symbol;
}

Symbol SolverImpl::enteringSymbol(Objective& objective, bool lowestId) const {
    // The objective was optimal when its last optimisation ended, so only a coefficient that
    // changed since can be negative: the objective (a cell per error symbol, thousands on a tall
    // screen) is not scanned whole for every addition. A changed symbol stays listed for as long
    // as its coefficient is negative.
    std::vector<Symbol>& changed = objective.changed();
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    std::size_t kept = 0;
    for (const Symbol symbol : changed) {
        if (symbol.isDummy() || objective.coefficientFor(symbol) >= 0.0) continue;
        changed[kept++] = symbol;
    }
    changed.resize(kept);
    EnteringChoice choice;
    for (const Symbol symbol : changed) {
        consider(choice, symbol, objective.coefficientFor(symbol), lowestId);
        if (lowestId) break;
    }
    return choice.symbol;
}

Symbol SolverImpl::dualEnteringSymbol(const Row& row) const noexcept {
    Symbol entering;
    double best = std::numeric_limits<double>::max();
    for (const auto& [symbol, coefficient] : row.cells()) {
        if (coefficient <= 0.0 || symbol.isDummy()) continue;
        const double ratio = objective_.coefficientFor(symbol) / coefficient;
        if (ratio < best) {
            best = ratio;
            entering = symbol;
        }
    }
    return entering;
}

Symbol SolverImpl::leavingSymbol(Symbol entering) {
    Symbol leaving;
    double best = std::numeric_limits<double>::max();
    for (const Tableau::Slot slot : rows_.mayHave(entering)) {
        const Symbol symbol = rows_.basicAt(slot);
        const Row& row = rows_.rowAt(slot);
        if (!symbol.isValid() || symbol.isExternal()) continue;
        const double coefficient = row.coefficientFor(entering);
        if (coefficient >= 0.0) continue;
        const double ratio = -row.constant() / coefficient;
        // Ties go to the lowest id, so the choice does not depend on hash order.
        if (ratio < best || (ratio == best && symbol < leaving)) {
            best = ratio;
            leaving = symbol;
        }
    }
    return leaving;
}

Symbol SolverImpl::markerLeavingSymbol(Symbol marker) {
    const double max = std::numeric_limits<double>::max();
    double firstRatio = max;
    double secondRatio = max;
    Symbol first;
    Symbol second;
    Symbol third;
    for (const Tableau::Slot slot : rows_.rowsWith(marker)) {
        const Symbol symbol = rows_.basicAt(slot);
        const Row& row = rows_.rowAt(slot);
        const double coefficient = row.coefficientFor(marker);
        if (symbol.isExternal()) {
            if (!third.isValid() || symbol < third) third = symbol;
            continue;
        }
        if (coefficient < 0.0) {
            const double ratio = -row.constant() / coefficient;
            if (ratio < firstRatio || (ratio == firstRatio && symbol < first)) {
                firstRatio = ratio;
                first = symbol;
            }
            continue;
        }
        const double ratio = row.constant() / coefficient;
        if (ratio < secondRatio || (ratio == secondRatio && symbol < second)) {
            secondRatio = ratio;
            second = symbol;
        }
    }
    if (first.isValid()) return first;
    if (second.isValid()) return second;
    return third;
}

void SolverImpl::removeMarkerEffects(Symbol marker, double strength) {
    if (const Row* row = rows_.find(marker)) {
        objective_.insert(*row, -strength);
    } else {
        objective_.insert(marker, -strength);
    }
}

} // namespace Layout::detail
