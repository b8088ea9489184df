#pragma once
// The part of a view or a layout guide that the constraint layout works on: the constraints it
// holds and the solver's unknowns for its frame. Owned by the view or guide it is a base of; used
// on the main queue only.

#include "Layout/Variable.hpp"

#include <memory>
#include <string>
#include <vector>

class NSLayoutConstraint;
class UIView;

namespace detail {

// The solver's unknowns of one item: its frame in the coordinate space of its container.
struct LayoutVariables {
    Layout::Variable x{"x"};
    Layout::Variable y{"y"};
    Layout::Variable width{"width"};
    Layout::Variable height{"height"};
};

class LayoutItem {
public:
    LayoutItem() = default;
    LayoutItem(const LayoutItem&) = delete;
    LayoutItem& operator=(const LayoutItem&) = delete;
    // Deactivates every constraint that names this item.
    virtual ~LayoutItem();

    // The view whose bounds this item's frame is measured in (a view's superview, a guide's
    // owning view); null at the top of a tree.
    [[nodiscard]] virtual UIView* layoutContainer() const = 0;
    // A weak handle on this item, so that constraints do not keep it alive.
    [[nodiscard]] virtual std::weak_ptr<LayoutItem> weakLayoutItem() = 0;
    // The class name shown in layout warnings.
    [[nodiscard]] virtual std::string layoutClassName() const = 0;
    // The view this item is or belongs to (itself for a view, the owner for a guide).
    [[nodiscard]] virtual UIView* layoutOwnerView() const = 0;

    // The active constraints whose first item is this one; they live as long as they are held.
    [[nodiscard]] const std::vector<std::shared_ptr<NSLayoutConstraint>>& heldConstraints() const {
        return held_;
    }

    // For NSLayoutConstraint's activation and for the layout engine.
    void holdConstraint(std::shared_ptr<NSLayoutConstraint> constraint);
    void releaseConstraint(const NSLayoutConstraint* constraint);
    void addReferencingConstraint(NSLayoutConstraint* constraint);
    void removeReferencingConstraint(const NSLayoutConstraint* constraint);
    [[nodiscard]] LayoutVariables& variables();
    [[nodiscard]] bool hasVariables() const { return variables_ != nullptr; }
    // Marks the layout of the tree this item is in as needing a new solve (the set of
    // constraints changed).
    void setNeedsConstraintUpdate() const;
    // Marks the tree for a layout pass that solves again (a constant or priority changed).
    void setNeedsLayoutPass() const;

protected:
    // Deactivates every constraint that names this item; called by subclasses' destructors while
    // they can still name themselves.
    void deactivateAllConstraints() noexcept;

private:
    friend class LayoutEngine;

    std::vector<std::shared_ptr<NSLayoutConstraint>> held_;
    // Active constraints of other items whose second item is this one.
    std::vector<NSLayoutConstraint*> referencing_;
    std::unique_ptr<LayoutVariables> variables_;
    // The last layout rebuild that found a constraint naming this item.
    unsigned namedStamp_ = 0;
};

} // namespace detail
