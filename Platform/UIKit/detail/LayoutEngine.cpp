#include "UIKit/detail/LayoutEngine.hpp"

#include "Foundation/Console.hpp"
#include "Layout/Errors.hpp"
#include "Layout/Strength.hpp"
#include "Layout/Symbolics.hpp"
#include "UIKit/NSLayoutConstraint.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/detail/LayoutItem.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

namespace detail {

namespace {

// Held frames, guide insets and intrinsic sizes hold just below required: stronger than any
// priority a constraint can have short of required.
constexpr double heldStrength = Layout::strength::create(1000.0, 0.0, 0.0);
// More solves than this per pass (for text re-measured at its solved width, or guides whose
// insets follow their owner's new frame) stop with what the last one gave.
constexpr int maxSolvesPerPass = 4;
// A scroll view's content that its constraints leave undecided takes the scroll view's frame:
// weaker than any priority, so hugging and every constraint decide first.
constexpr double contentFallbackStrength = Layout::strength::create(0.0, 0.0, 1.0);

// Marks views seen by a rebuild. Unique across engines, so a view moved between trees is never
// mistaken for a member of the wrong one.
unsigned nextStamp() {
    static unsigned stamp = 0;
    return ++stamp;
}

// Priorities below required share the solver's middle band, a thousand times weaker per point
// than a held frame: many constraints that pull a little together cannot move a frame code set.
double strengthOf(UILayoutPriority priority) {
    if (priority >= UILayoutPriorityLevel::required) return Layout::strength::required;
    return Layout::strength::create(0.0, static_cast<double>(priority), 0.0);
}

// Solver output carries rounding noise; frames are kept to a millionth of a point.
double snapped(double value) {
    return std::round(value * 1e6) / 1e6;
}

bool differs(double a, double b) {
    return std::isnan(a) || std::isnan(b) || std::abs(a - b) > 1e-9;
}

// Changes to the solver inside one rebuild are optimised once, when the rebuild ends (or leaves
// by an exception).
class SolverBatch {
public:
    explicit SolverBatch(Layout::Solver& solver) : solver_(solver) { solver_.beginBatch(); }
    ~SolverBatch() {
        if (!open_) return;
        try {
            solver_.endBatch();
        } catch (const Layout::LayoutError&) {
            // Already leaving by an exception; the solver is rebuilt on the next pass.
        }
    }
    SolverBatch(const SolverBatch&) = delete;
    SolverBatch& operator=(const SolverBatch&) = delete;

    void end() {
        open_ = false;
        solver_.endBatch();
    }

private:
    Layout::Solver& solver_;
    bool open_ = true;
};

// A solver unknown made when it is first used: most items never need the unknowns of an
// intrinsic size or of a bounds origin.
class LazyVariable {
public:
    explicit LazyVariable(const char* name) : name_(name) {}
    [[nodiscard]] const Layout::Variable& get() {
        if (!variable_) variable_.emplace(name_);
        return *variable_;
    }

private:
    const char* name_;
    std::optional<Layout::Variable> variable_;
};

} // namespace

struct LayoutEngine::Participant {
    LayoutItem* item = nullptr;
    // Tells whether `item` is still alive before it is looked at again.
    std::weak_ptr<LayoutItem> weak;
    // The container the item had when it joined.
    const UIView* container = nullptr;
    UIView* view = nullptr;
    UILayoutGuide* guide = nullptr;
    Role role = Role::fixed;
    Layout::Expression absX;
    Layout::Expression absY;
    Layout::Expression width;
    Layout::Expression height;
    // The item's x, y, width and height unknowns, kept so that they can leave the solver after
    // the item is gone.
    Layout::Variable unknowns[4];
    // The content hugging and compression constraints the solver accepted.
    std::vector<Layout::Constraint> contentConstraints;
    // The values fixed views, the root and inset guides hold their four unknowns at: edit
    // variables just below required, or required constraints once a required constraint was
    // found pulling against one (so that it is the one reported and dropped).
    double held[4] = {NAN, NAN, NAN, NAN};
    std::optional<Layout::Constraint> holds[4];
    bool editing[4] = {false, false, false, false};
    // Intrinsic size of a solved view, per axis.
    bool hasIntrinsicWidth = false;
    bool hasIntrinsicHeight = false;
    bool dependsOnWidth = false;
    LazyVariable intrinsicWidth{"intrinsicWidth"};
    LazyVariable intrinsicHeight{"intrinsicHeight"};
    double suggestedWidth = NAN;
    double suggestedHeight = NAN;
    // The origin of a container's bounds (a scroll view's content offset), for constraints that
    // reach from a view inside it to one outside: edit variables held at the bounds' origin, made
    // when a constraint first crosses the container.
    bool hasOrigin = false;
    LazyVariable originX{"originX"};
    LazyVariable originY{"originY"};
    double heldOrigin[2] = {NAN, NAN};
    // The content size of a scroll view, per axis, for the edges of what it holds pinned to its
    // right or bottom: made when a constraint first pins one there, and written to that axis of
    // its content size (an axis no constraint reaches keeps the size its code sets).
    bool hasContentWidth = false;
    bool hasContentHeight = false;
    LazyVariable contentWidth{"contentWidth"};
    LazyVariable contentHeight{"contentHeight"};
    std::vector<Layout::Constraint> contentAreaConstraints;
};

struct LayoutEngine::Entry {
    std::shared_ptr<NSLayoutConstraint> source;
    unsigned version = 0;
    std::optional<Layout::Constraint> built;
};

LayoutEngine::LayoutEngine(RootSize rootSize) : rootSize_(rootSize) {}
LayoutEngine::~LayoutEngine() = default;

void LayoutEngine::collect(UIView& view, std::vector<NSLayoutConstraint*>& out) {
    view.layoutStamp_ = stamp_;
    for (const auto& c : view.heldConstraints())
        out.push_back(c.get());
    for (const auto& guide : view.layoutGuides())
        for (const auto& c : guide->heldConstraints())
            out.push_back(c.get());
    for (const auto* guide : {view.safeAreaGuide_.get(), view.marginsGuide_.get()})
        if (guide)
            for (const auto& c : guide->heldConstraints())
                out.push_back(c.get());
    for (const auto& subview : view.subviews())
        collect(*subview, out);
}

void LayoutEngine::rebuild(UIView& root, bool full) {
    stamp_ = nextStamp();
    rebuildNeeded_ = false;

    std::vector<NSLayoutConstraint*> all;
    collect(root, all);

    const auto inTree = [&](const LayoutItem* item) {
        const UIView* owner = item ? item->layoutOwnerView() : nullptr;
        return owner && owner->layoutStamp_ == stamp_;
    };
    // What this rebuild uses and names is marked with its stamp, unique across engines: the
    // constraints used, the items they name, and (below) the entries already in the solver.
    std::vector<NSLayoutConstraint*> used;
    for (auto* c : all) {
        if (!c->isActive() || !inTree(c->firstItemPointer())) continue;
        if (c->secondAttribute() != NSLayoutAttribute::notAnAttribute &&
            !inTree(c->secondItemPointer()))
            continue;
        used.push_back(c);
        c->usedStamp_ = stamp_;
        c->firstItemPointer()->namedStamp_ = stamp_;
        if (c->secondItemPointer()) c->secondItemPointer()->namedStamp_ = stamp_;
    }
    const auto isUsed = [&](const Entry& entry) { return entry.source->usedStamp_ == stamp_; };

    const auto roleOf = [&](const LayoutItem* item) {
        if (item == &root) return Role::root;
        if (const auto* view = dynamic_cast<const UIView*>(item))
            return (!view->translatesAutoresizingMaskIntoConstraints() &&
                    item->namedStamp_ == stamp_)
                       ? Role::solved
                       : Role::fixed;
        const auto* guide = static_cast<const UILayoutGuide*>(item);
        return guide->kind() == UILayoutGuide::Kind::free ? Role::freeGuide : Role::insetGuide;
    };

    // Constraints come and go far more often than views change how they are placed: when every
    // item the solver knows is still in the tree in the same place and role, only the changed
    // constraints are taken out and put in.
    // Items that left the tree (or were destroyed) leave the solver with their constraints, one by
    // one, so a pop or a dismissal costs what its views added.
    // A view that starts or stops being placed by constraints (a view made with a frame that is
    // given constraints later) keeps its unknowns and how they add up: only what holds them
    // changes, so it too is brought up to date in place.
    const auto gone = [&](const Participant& p) { return p.weak.expired() || !inTree(p.item); };
    const auto placedInPlace = [](Role was, Role now) {
        return (was == Role::fixed || was == Role::solved) &&
               (now == Role::fixed || now == Role::solved);
    };
    const auto stillValid = [&] {
        if (participants_.empty() || participants_.front()->item != &root) return false;
        for (std::size_t i = 1; i < participants_.size(); ++i) {
            const Participant& p = *participants_[i];
            if (gone(p)) continue;
            if (p.item->layoutContainer() != p.container) return false;
            if (const Role role = roleOf(p.item); role != p.role && !placedInPlace(p.role, role))
                return false;
        }
        return true;
    };
    // When most of what the solver holds leaves (a screen replaced by another), starting over
    // costs less than taking it out piece by piece: only what stays is put in again.
    const auto leaving = static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [&](const Entry& entry) { return !isUsed(entry); }));
    const bool mostlyLeaving = leaving > 2 * (entries_.size() - leaving);
    const bool incremental = !full && !mostlyLeaving && stillValid();
    if (!incremental) {
        ++rebuilds_;
        solver_.reset();
        participants_.clear();
        index_.clear();
        entries_.clear();
        // The root first, then every item named, each after its containers.
        index_.emplace(&root, participants_.size());
        auto p = std::make_unique<Participant>();
        p->item = &root;
        p->view = &root;
        p->role = Role::root;
        auto& vars = root.variables();
        p->width = vars.width;
        p->height = vars.height;
        p->unknowns[0] = vars.x;
        p->unknowns[1] = vars.y;
        p->unknowns[2] = vars.width;
        p->unknowns[3] = vars.height;
        participants_.push_back(std::move(p));
    }
    SolverBatch batch(solver_);

    std::function<std::size_t(LayoutItem*)> make = [&](LayoutItem* item) -> std::size_t {
        if (const auto found = index_.find(item); found != index_.end()) return found->second;
        const std::size_t container = make(item->layoutContainer());
        const Participant& parent = *participants_[container];
        auto p = std::make_unique<Participant>();
        p->item = item;
        p->weak = item->weakLayoutItem();
        p->container = item->layoutContainer();
        p->view = dynamic_cast<UIView*>(item);
        p->guide = p->view ? nullptr : static_cast<UILayoutGuide*>(item);
        p->role = roleOf(item);
        auto& vars = item->variables();
        p->unknowns[0] = vars.x;
        p->unknowns[1] = vars.y;
        p->unknowns[2] = vars.width;
        p->unknowns[3] = vars.height;
        if (p->role == Role::insetGuide) {
            // x, y, width and height hold the left, top, right and bottom insets.
            p->absX = parent.absX + vars.x;
            p->absY = parent.absY + vars.y;
            p->width = parent.width - vars.x - vars.width;
            p->height = parent.height - vars.y - vars.height;
        } else {
            p->absX = parent.absX + vars.x;
            p->absY = parent.absY + vars.y;
            p->width = vars.width;
            p->height = vars.height;
        }
        index_.emplace(item, participants_.size());
        participants_.push_back(std::move(p));
        return participants_.size() - 1;
    };

    // Entries that are no longer used leave the solver; new ones join it.
    std::erase_if(entries_, [&](Entry& entry) {
        if (isUsed(entry)) {
            entry.source->presentStamp_ = stamp_;
            return false;
        }
        if (entry.built) solver_.removeConstraint(*entry.built);
        return true;
    });
    if (incremental) {
        const bool anyGone = std::any_of(participants_.begin() + 1, participants_.end(),
                                         [&](const auto& p) { return gone(*p); });
        if (anyGone) {
            std::erase_if(participants_, [&](const std::unique_ptr<Participant>& p) {
                if (p->role == Role::root || !gone(*p)) return false;
                release(*p);
                releaseContainer(*p);
                return true;
            });
            index_.clear();
            for (std::size_t i = 0; i < participants_.size(); ++i)
                index_.emplace(participants_[i]->item, i);
        }
    }
    std::vector<Participant*> replaced;
    if (incremental) {
        for (std::size_t i = 1; i < participants_.size(); ++i) {
            Participant& p = *participants_[i];
            const Role role = roleOf(p.item);
            if (role == p.role) continue;
            release(p);
            p.role = role;
            for (int slot = 0; slot < 4; ++slot) {
                p.held[slot] = NAN;
                p.holds[slot].reset();
                p.editing[slot] = false;
            }
            p.contentConstraints.clear();
            p.hasIntrinsicWidth = p.hasIntrinsicHeight = false;
            p.suggestedWidth = p.suggestedHeight = NAN;
            if (role == Role::solved) replaced.push_back(&p);
        }
    }
    const std::size_t known = incremental ? participants_.size() : 0;
    const std::size_t firstNew = entries_.size();
    for (auto* c : used) {
        if (c->presentStamp_ == stamp_) continue;
        make(c->firstItemPointer());
        if (c->secondItemPointer()) make(c->secondItemPointer());
        Entry entry;
        entry.source = c->shared_from_this();
        // It joins the solver below, once, with its constant of now. suggestInputs() must not take
        // it for a changed constant as well: the copy it added would stay in the solver and hold
        // the view against every later change.
        entry.version = c->version();
        entries_.push_back(std::move(entry));
    }

    for (std::size_t i = known; i < participants_.size(); ++i) {
        auto& p = participants_[i];
        if (p->role == Role::solved || (p->role == Role::root && rootSize_ == RootSize::free))
            addIntrinsic(*p);
    }
    for (Participant* p : replaced)
        addIntrinsic(*p);
    (void)suggestInputs();
    for (std::size_t i = firstNew; i < entries_.size(); ++i)
        addConstraint(entries_[i]);
    batch.end();
}

void LayoutEngine::release(Participant& p) {
    // Only what the participant itself holds: the constraints naming it are entries, and those
    // left already.
    for (int slot = 0; slot < 4; ++slot) {
        if (p.editing[slot]) solver_.removeEditVariable(p.unknowns[slot]);
        if (p.holds[slot]) solver_.removeConstraint(*p.holds[slot]);
    }
    for (const auto& c : p.contentConstraints)
        solver_.removeConstraint(c);
    if (p.hasIntrinsicWidth) solver_.removeEditVariable(p.intrinsicWidth.get());
    if (p.hasIntrinsicHeight) solver_.removeEditVariable(p.intrinsicHeight.get());
}

void LayoutEngine::releaseContainer(Participant& p) {
    for (const auto& c : p.contentAreaConstraints)
        solver_.removeConstraint(c);
    p.contentAreaConstraints.clear();
    p.hasContentWidth = p.hasContentHeight = false;
    if (!p.hasOrigin) return;
    solver_.removeEditVariable(p.originX.get());
    solver_.removeEditVariable(p.originY.get());
    p.hasOrigin = false;
}

LayoutEngine::Participant* LayoutEngine::containerOf(const Participant& p) {
    if (!p.container) return nullptr;
    const auto found = index_.find(p.container);
    return found == index_.end() ? nullptr : participants_[found->second].get();
}

std::pair<Layout::Expression, Layout::Expression>
LayoutEngine::crossingShift(const Participant& item, const Participant* other) {
    // Items side by side in one container, or an item and its own container, have no container
    // between them (most constraints).
    if (!other || item.container == other->container || item.container == other->item)
        return {Layout::Expression(0.0), Layout::Expression(0.0)};
    // The lowest item that holds both (or is one of them): below it, each item's position is in
    // the bounds space of its containers, so the origins of the containers between the item and
    // that common one are taken off. An inset guide sits on its owner's frame, not its bounds.
    // Containers are a few levels deep: a list beats a hash set made for every constraint.
    std::vector<const Participant*> aboveOther;
    for (const Participant* c = other; c; c = containerOf(*c))
        aboveOther.push_back(c);
    const auto holdsOther = [&](const Participant* c) {
        return std::find(aboveOther.begin(), aboveOther.end(), c) != aboveOther.end();
    };
    const Participant* common = &item;
    while (common && !holdsOther(common))
        common = containerOf(*common);
    Layout::Expression x(0.0);
    Layout::Expression y(0.0);
    if (common == &item) return {x, y};
    bool skip = item.role == Role::insetGuide;
    for (Participant* c = containerOf(item); c && c != common; c = containerOf(*c)) {
        if (std::exchange(skip, false) || !c->view) continue;
        if (!c->hasOrigin) {
            const CGPoint origin = c->view->bounds().origin;
            solver_.addEditVariable(c->originX.get(), heldStrength, origin.x);
            solver_.addEditVariable(c->originY.get(), heldStrength, origin.y);
            c->heldOrigin[0] = origin.x;
            c->heldOrigin[1] = origin.y;
            c->hasOrigin = true;
        }
        x = x + c->originX.get();
        y = y + c->originY.get();
    }
    return {x, y};
}

void LayoutEngine::addIntrinsic(Participant& p) {
    UIView& view = *p.view;
    view.intrinsicSizeInvalid_ = false;
    p.dependsOnWidth = view.intrinsicSizeDependsOnWidth();
    const CGSize size = view.intrinsicContentSize();
    p.hasIntrinsicWidth = size.width != UIViewNoIntrinsicMetric;
    p.hasIntrinsicHeight = size.height != UIViewNoIntrinsicMetric;
    p.suggestedWidth = size.width;
    p.suggestedHeight = size.height;
    const auto add = [&](bool has, LazyVariable& unknown, const Layout::Expression& dim,
                         double value, UILayoutConstraintAxis axis) {
        if (!has) return;
        const Layout::Variable& measure = unknown.get();
        solver_.addEditVariable(measure, heldStrength, value);
        const double hug = strengthOf(view.contentHuggingPriority(axis));
        const double resist = strengthOf(view.contentCompressionResistancePriority(axis));
        using Layout::RelationalOperator;
        const Layout::Expression excess = dim - measure;
        const Layout::Constraint hugs(excess, RelationalOperator::lessOrEqual, hug);
        const Layout::Constraint resists(excess, RelationalOperator::greaterOrEqual, resist);
        for (const auto& c : {hugs, resists}) {
            try {
                solver_.addConstraint(c);
                p.contentConstraints.push_back(c);
            } catch (const Layout::LayoutError&) {
                // A content priority of 1000 against required constraints: the content gives
                // way.
            }
        }
    };
    add(p.hasIntrinsicWidth, p.intrinsicWidth, p.width, size.width,
        UILayoutConstraintAxis::horizontal);
    add(p.hasIntrinsicHeight, p.intrinsicHeight, p.height, size.height,
        UILayoutConstraintAxis::vertical);
}

namespace {

// Appends to `out` the terms of an item's attribute: its position (less `shift`) and, for an
// edge or centre past it, its size. Each coefficient is scaled as the expression operators would
// scale it, in their order (a centre's half size, then `scale`, then `sign`), so the terms are
// the ones `attribute * scale * sign` would give.
void appendAttribute(std::vector<Layout::Term>& out, const Layout::Expression& position,
                     const Layout::Expression& shift, const Layout::Expression& size,
                     NSLayoutAttribute attribute, double scale, double sign) {
    using A = NSLayoutAttribute;
    const auto append = [&](const Layout::Expression& e, double k) {
        for (const auto& term : e.terms) {
            double c = term.coefficient * k;
            if (scale != 1.0) c *= scale;
            if (sign != 1.0) c *= sign;
            out.emplace_back(term.variable, c);
        }
    };
    const auto appendPosition = [&] {
        append(position, 1.0);
        append(shift, -1.0);
    };
    switch (attribute) {
    case A::left:
    case A::leading:
    case A::top:
        appendPosition();
        return;
    case A::right:
    case A::trailing:
    case A::bottom:
        appendPosition();
        append(size, 1.0);
        return;
    case A::centerX:
    case A::centerY:
        appendPosition();
        append(size, 0.5);
        return;
    case A::width:
    case A::height:
        append(size, 1.0);
        return;
    case A::notAnAttribute:
        return;
    }
}

bool isVertical(NSLayoutAttribute attribute) {
    using A = NSLayoutAttribute;
    return attribute == A::top || attribute == A::bottom || attribute == A::centerY ||
           attribute == A::height;
}

} // namespace

Layout::Expression LayoutEngine::extentOf(Participant& item, const Participant* other,
                                          NSLayoutAttribute attribute) {
    using A = NSLayoutAttribute;
    const bool vertical = isVertical(attribute);
    const Layout::Expression& frame = vertical ? item.height : item.width;
    // A scroll view's right and bottom edges, to what it holds, are its content's: what is pinned
    // there decides the content size. Its size and centre stay its frame's.
    const bool farEdge = attribute == A::right || attribute == A::trailing || attribute == A::bottom;
    if (!farEdge || !other || !item.view || item.role == Role::insetGuide ||
        !dynamic_cast<const UIScrollView*>(item.view))
        return frame;
    bool holdsOther = false;
    for (const Participant* c = containerOf(*other); c && !holdsOther; c = containerOf(*c))
        holdsOther = c == &item;
    if (!holdsOther) return frame;
    bool& has = vertical ? item.hasContentHeight : item.hasContentWidth;
    LazyVariable& content = vertical ? item.contentHeight : item.contentWidth;
    if (!has) {
        has = true;
        Layout::Constraint fallback(Layout::Expression(content.get()) - frame,
                                    Layout::RelationalOperator::equal, contentFallbackStrength);
        solver_.addConstraint(fallback);
        item.contentAreaConstraints.push_back(std::move(fallback));
    }
    return Layout::Expression(content.get());
}

void LayoutEngine::addConstraint(Entry& entry) {
    const NSLayoutConstraint& c = *entry.source;
    entry.version = c.version();
    entry.built.reset();
    Participant& first = *participants_[index_.at(c.firstItemPointer())];
    Participant* secondItem = c.secondAttribute() != NSLayoutAttribute::notAnAttribute
                                        ? participants_[index_.at(c.secondItemPointer())].get()
                                        : nullptr;
    // `first.attribute - (second.attribute * multiplier + constant)`, built in one list of terms.
    std::vector<Layout::Term> terms;
    const auto [firstShiftX, firstShiftY] = crossingShift(first, secondItem);
    const bool firstVertical = isVertical(c.firstAttribute());
    appendAttribute(terms, firstVertical ? first.absY : first.absX,
                    firstVertical ? firstShiftY : firstShiftX,
                    extentOf(first, secondItem, c.firstAttribute()),
                    c.firstAttribute(), 1.0, 1.0);
    double rhsConstant = c.constant();
    if (secondItem) {
        Participant& second = *secondItem;
        const auto [shiftX, shiftY] = crossingShift(second, &first);
        const bool vertical = isVertical(c.secondAttribute());
        appendAttribute(terms, vertical ? second.absY : second.absX, vertical ? shiftY : shiftX,
                        extentOf(second, &first, c.secondAttribute()),
                        c.secondAttribute(), c.multiplier(), -1.0);
        rhsConstant = 0.0 * c.multiplier() + c.constant();
    }
    const Layout::Expression difference(std::move(terms), 0.0 + rhsConstant * -1.0);
    const double strength = strengthOf(c.priority());
    std::optional<Layout::Constraint> built;
    switch (c.relation()) {
    case NSLayoutRelation::equal:
        built.emplace(difference, Layout::RelationalOperator::equal, strength);
        break;
    case NSLayoutRelation::lessThanOrEqual:
        built.emplace(difference, Layout::RelationalOperator::lessOrEqual, strength);
        break;
    case NSLayoutRelation::greaterThanOrEqual:
        built.emplace(difference, Layout::RelationalOperator::greaterOrEqual, strength);
        break;
    }
    try {
        solver_.addConstraint(*built);
        entry.built = std::move(built);
    } catch (const Layout::LayoutError& error) {
        if (entry.source->conflictReported()) return;
        entry.source->setConflictReported();
        std::ostringstream line;
        const auto* second = c.secondItemPointer();
        line << "Unable to satisfy constraint " << c << " between " << first.item->layoutClassName()
             << " and " << (second ? second->layoutClassName() : first.item->layoutClassName())
             << "; dropping it";
        Foundation::print(line.str());
    }
}

bool LayoutEngine::suggestInputs() {
    bool changed = false;
    const auto hold = [&](Participant& p, int slot, const Layout::Variable& v, double value) {
        if (!differs(p.held[slot], value)) return;
        p.held[slot] = value;
        changed = true;
        if (!strictHolds_) {
            // Fast path: an edit variable just below required, so a new frame is a suggestion.
            if (!p.editing[slot]) {
                solver_.addEditVariable(v, heldStrength, value);
                p.editing[slot] = true;
                return;
            }
            solver_.suggestValue(v, value);
            return;
        }
        if (p.holds[slot]) solver_.removeConstraint(*p.holds[slot]);
        p.holds[slot].reset();
        Layout::Constraint held = Layout::Expression(v) == Layout::Expression(value);
        try {
            solver_.addConstraint(held);
            p.holds[slot] = std::move(held);
        } catch (const Layout::UnsatisfiableConstraint&) {
            // A required constraint contradicts the new frame: start over with the frames
            // first, so that the constraint is the one reported and dropped.
            rebuildNeeded_ = true;
        }
    };
    for (auto& pp : participants_) {
        Participant& p = *pp;
        switch (p.role) {
        case Role::root: {
            if (rootSize_ == RootSize::free) break;
            auto& vars = p.item->variables();
            const CGSize size = p.view->bounds().size;
            hold(p, 2, vars.width, size.width);
            hold(p, 3, vars.height, size.height);
            break;
        }
        case Role::fixed: {
            auto& vars = p.item->variables();
            const CGSize size = p.view->bounds().size;
            const CGPoint center = p.view->center();
            hold(p, 0, vars.x, center.x - size.width / 2);
            hold(p, 1, vars.y, center.y - size.height / 2);
            hold(p, 2, vars.width, size.width);
            hold(p, 3, vars.height, size.height);
            break;
        }
        case Role::insetGuide: {
            auto& vars = p.item->variables();
            const UIView* owner = p.guide->layoutOwnerView();
            const UIEdgeInsets insets = p.guide->kind() == UILayoutGuide::Kind::safeArea
                                            ? owner->safeAreaInsets()
                                            : owner->layoutMargins();
            hold(p, 0, vars.x, insets.left);
            hold(p, 1, vars.y, insets.top);
            hold(p, 2, vars.width, insets.right);
            hold(p, 3, vars.height, insets.bottom);
            break;
        }
        case Role::solved: {
            UIView& view = *p.view;
            if (!view.intrinsicSizeInvalid_) break;
            view.intrinsicSizeInvalid_ = false;
            CGSize size = view.intrinsicContentSize();
            if (p.dependsOnWidth && p.item->hasVariables() && p.hasIntrinsicHeight) {
                const double solvedWidth = p.item->variables().width.value();
                if (solvedWidth > 0) size.height = view.intrinsicContentSize(solvedWidth).height;
            }
            if ((size.width != UIViewNoIntrinsicMetric) != p.hasIntrinsicWidth ||
                (size.height != UIViewNoIntrinsicMetric) != p.hasIntrinsicHeight) {
                rebuildNeeded_ = true;
                return true;
            }
            if (p.hasIntrinsicWidth && differs(p.suggestedWidth, size.width)) {
                p.suggestedWidth = size.width;
                solver_.suggestValue(p.intrinsicWidth.get(), size.width);
                changed = true;
            }
            if (p.hasIntrinsicHeight && differs(p.suggestedHeight, size.height)) {
                p.suggestedHeight = size.height;
                solver_.suggestValue(p.intrinsicHeight.get(), size.height);
                changed = true;
            }
            break;
        }
        case Role::freeGuide:
            break;
        }
    }
    for (auto& pp : participants_) {
        Participant& p = *pp;
        if (!p.hasOrigin) continue;
        const CGPoint origin = p.view->bounds().origin;
        if (differs(p.heldOrigin[0], origin.x)) {
            p.heldOrigin[0] = origin.x;
            solver_.suggestValue(p.originX.get(), origin.x);
            changed = true;
        }
        if (differs(p.heldOrigin[1], origin.y)) {
            p.heldOrigin[1] = origin.y;
            solver_.suggestValue(p.originY.get(), origin.y);
            changed = true;
        }
    }
    for (auto& entry : entries_) {
        if (entry.version == entry.source->version()) continue;
        if (entry.built) solver_.removeConstraint(*entry.built);
        addConstraint(entry);
        changed = true;
    }
    return changed;
}

bool LayoutEngine::refreshAfterSolve() {
    // Text that wraps is as tall as it is at the width it was given.
    bool changed = false;
    for (auto& pp : participants_) {
        Participant& p = *pp;
        if (p.role != Role::solved || !p.dependsOnWidth || !p.hasIntrinsicHeight) continue;
        const double width = p.item->variables().width.value();
        const double height = p.view->intrinsicContentSize(width).height;
        if (!differs(p.suggestedHeight, height)) continue;
        p.suggestedHeight = height;
        solver_.suggestValue(p.intrinsicHeight.get(), height);
        changed = true;
    }
    return changed;
}

void LayoutEngine::applyContentSize(Participant& p) {
    if (!p.hasContentWidth && !p.hasContentHeight) return;
    auto& scroll = static_cast<UIScrollView&>(*p.view);
    CGSize size = scroll.contentSize();
    if (p.hasContentWidth) size.width = std::max(0.0, snapped(p.contentWidth.get().value()));
    if (p.hasContentHeight) size.height = std::max(0.0, snapped(p.contentHeight.get().value()));
    if (scroll.contentSize() != size) scroll.setContentSize(size);
}

void LayoutEngine::apply() {
    for (auto& pp : participants_) {
        Participant& p = *pp;
        if (p.role != Role::solved && p.role != Role::freeGuide) {
            if (p.view) applyContentSize(p);
            continue;
        }
        const auto& vars = p.item->variables();
        const double x = snapped(vars.x.value());
        const double y = snapped(vars.y.value());
        const double w = std::max(0.0, snapped(vars.width.value()));
        const double h = std::max(0.0, snapped(vars.height.value()));
        if (p.guide) {
            p.guide->setSolvedFrame(CGRect(x, y, w, h));
            continue;
        }
        UIView& view = *p.view;
        applyContentSize(p);
        const CGRect bounds = view.bounds();
        if (bounds.size != CGSize{w, h}) view.setBounds(CGRect(bounds.origin, CGSize{w, h}));
        const CGPoint center{x + w / 2, y + h / 2};
        if (view.center() != center) view.setCenter(center);
    }
}

bool LayoutEngine::holdsGiveWay() const {
    for (const auto& pp : participants_) {
        const Participant& p = *pp;
        if (p.role == Role::solved || p.role == Role::freeGuide) continue;
        const auto& vars = p.item->variables();
        const Layout::Variable* slots[4] = {&vars.x, &vars.y, &vars.width, &vars.height};
        for (int slot = 0; slot < 4; ++slot)
            if (p.editing[slot] && std::abs(slots[slot]->value() - p.held[slot]) > 1e-6) {
                return true;
            }
    }
    return false;
}

CGSize LayoutEngine::solvedRootSize() const {
    if (participants_.empty()) return {};
    const auto& vars = participants_.front()->item->variables();
    return {std::max(0.0, snapped(vars.width.value())),
            std::max(0.0, snapped(vars.height.value()))};
}

void LayoutEngine::update(UIView& root) {
    ++passes_;
    // Views may bring their own constraints up to date first (stack views).
    std::function<void(UIView&)> prepare = [&](UIView& view) {
        view.updateGeneratedConstraints();
        for (const auto& subview : std::vector(view.subviews()))
            prepare(*subview);
    };
    prepare(root);
    solveNeeded_ = false;

    bool changed = false;
    if (rebuildNeeded_) {
        // After a change of constraints, frames are held softly again until a conflict shows.
        const bool wasStrict = std::exchange(strictHolds_, false);
        rebuild(root, wasStrict);
        changed = true;
    }
    if (suggestInputs()) changed = true;
    if (rebuildNeeded_) {
        rebuild(root, true);
        changed = true;
    }
    if (!changed) return;
    for (int solve = 0; solve < maxSolvesPerPass; ++solve) {
        solver_.updateVariables();
        if (!strictHolds_ && holdsGiveWay()) {
            strictHolds_ = true;
            rebuild(root, true);
            solver_.updateVariables();
        }
        if (solve + 1 < maxSolvesPerPass && refreshAfterSolve()) continue;
        apply();
        // Inset guides follow the frames just written (a safe area depends on where its view
        // ended up); another solve settles them.
        if (solve + 1 < maxSolvesPerPass && suggestInputs() && !rebuildNeeded_) continue;
        break;
    }
}

} // namespace detail
