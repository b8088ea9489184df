#pragma once
// The constraint layout of one view tree, owned by the tree's root view. It keeps one solver
// across passes: constraints that come or go (or change constant or priority), views that join
// and views that leave are taken out and put in one by one, each pass's changes optimised once;
// it starts over only when a view moves to another container or changes how it is placed.
// Frames of views the solver does not move, intrinsic sizes and inset guides are edit variables,
// so a pass where only they changed is a few suggestions. Should a required constraint pull a
// held frame away, the frames are held by required constraints instead until the constraints
// change again, so that the contradicting constraint is the one reported and dropped. Main queue
// only.
//
// Unknowns are relative: each item's x and y are measured in its container's bounds space, so an
// attribute in the root's space is the sum of the x (or y) of the item and of its containers,
// less the bounds origins (content offsets) of the containers a constraint reaches out of: a
// constraint between a container and what it holds stays in the container's content.
// A scroll view's right and bottom edges, to what it holds, are its content's far edges: the
// content pinned there sets its content size, axis by axis, and is free to be taller or shorter
// than the scroll view (its width, height and centre are its frame's).
// Views that keep their frames (translatesAutoresizingMaskIntoConstraints, or no constraint names
// them directly) hold their four unknowns at the frame; a built-in guide's unknowns are its
// insets from its owner's bounds.

#include "CoreGraphics/CGGeometry.hpp"
#include "Layout/Constraint.hpp"
#include "Layout/Solver.hpp"
#include "Layout/Variable.hpp"

#include <memory>
#include <optional>
#include <utility>
#include <unordered_map>
#include <vector>

class NSLayoutConstraint;
class UIView;
enum class NSLayoutAttribute;

namespace detail {

class LayoutItem;

class LayoutEngine {
public:
    // Whether the root keeps its size (a tree's own layout) or is sized by its content (fitting).
    enum class RootSize { held, free };

    explicit LayoutEngine(RootSize rootSize = RootSize::held);
    ~LayoutEngine();
    LayoutEngine(const LayoutEngine&) = delete;
    LayoutEngine& operator=(const LayoutEngine&) = delete;

    void setNeedsRebuild(bool needs = true) { rebuildNeeded_ = needs; }
    [[nodiscard]] bool needsRebuild() const { return rebuildNeeded_; }
    // Set when a constraint's constant or priority changed, cleared when a pass reads the
    // constraints: a change made after that (by a layoutSubviews()) is still to be solved.
    void setNeedsSolve() { solveNeeded_ = true; }
    [[nodiscard]] bool needsSolve() const { return solveNeeded_; }

    // Solves the tree under `root` and writes the frames of the views it places. Writes only
    // frames that changed.
    void update(UIView& root);

    // The root's size from the last solve (for a free root).
    [[nodiscard]] CGSize solvedRootSize() const;

    // How many full solver rebuilds and passes ran (for tests of the incremental paths).
    [[nodiscard]] unsigned rebuildCount() const { return rebuilds_; }
    [[nodiscard]] unsigned passCount() const { return passes_; }
    // Calls made to the solver (a pass with nothing new to solve makes none).
    [[nodiscard]] std::uint64_t solverCallCount() const { return solver_.callCount(); }

private:
    enum class Role { root, fixed, solved, freeGuide, insetGuide };
    struct Participant;
    struct Entry;

    // Brings the solver up to date with the tree's constraints: only the changes, or (`full`, or
    // when items moved, went or changed roles) everything from scratch.
    void rebuild(UIView& root, bool full);
    void collect(UIView& view, std::vector<NSLayoutConstraint*>& out);
    void addConstraint(Entry& entry);
    void addIntrinsic(Participant& p);
    // Takes out of the solver what a participant that left holds there.
    void release(Participant& p);
    // Takes out what a container that left holds for what it holds: its bounds origin and its
    // content size.
    void releaseContainer(Participant& p);
    [[nodiscard]] Participant* containerOf(const Participant& p);
    // What is taken off an item's position in a constraint with `other` (none for a constraint
    // on one item): the bounds origins of the containers that hold the item but not `other`.
    [[nodiscard]] std::pair<Layout::Expression, Layout::Expression>
    crossingShift(const Participant& item, const Participant* other);
    // The size an edge or centre of `item` adds to its position, in a constraint with `other`:
    // its frame's, or for a scroll view's right or bottom edge to what it holds, its content's.
    [[nodiscard]] Layout::Expression extentOf(Participant& item, const Participant* other,
                                              NSLayoutAttribute attribute);
    // Writes a scroll view's solved content size, when constraints decide it.
    void applyContentSize(Participant& p);
    [[nodiscard]] bool suggestInputs();
    [[nodiscard]] bool refreshAfterSolve();
    void apply();
    // Whether a held frame or inset was moved by the solver: a required constraint contradicts it.
    [[nodiscard]] bool holdsGiveWay() const;

    Layout::Solver solver_;
    std::vector<std::unique_ptr<Participant>> participants_;
    std::unordered_map<const LayoutItem*, std::size_t> index_;
    std::vector<Entry> entries_;
    unsigned stamp_ = 0;
    unsigned rebuilds_ = 0;
    unsigned passes_ = 0;
    RootSize rootSize_;
    bool strictHolds_ = false;
    bool rebuildNeeded_ = true;
    bool solveNeeded_ = false;
};

} // namespace detail
