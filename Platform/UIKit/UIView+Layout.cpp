// The constraint side of UIView: anchors, the constraint maker, content sizes and priorities,
// and the layout pass.

#include "UIKit/UIView.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIWindow.hpp"
#include "UIKit/detail/LayoutEngine.hpp"

#include <algorithm>
#include <cassert>
#include <functional>
#include <utility>
#include <vector>

std::weak_ptr<detail::LayoutItem> UIView::weakLayoutItem() {
    auto self = weak_from_this().lock();
    if (!self) return {};
    return std::shared_ptr<detail::LayoutItem>(self, static_cast<detail::LayoutItem*>(this));
}

NSLayoutAnchor UIView::anchor(NSLayoutAttribute attribute) {
    return NSLayoutAnchor(weakLayoutItem(), attribute);
}

NSLayoutXAxisAnchor UIView::leftAnchor() {
    return anchor(NSLayoutAttribute::left);
}
NSLayoutXAxisAnchor UIView::rightAnchor() {
    return anchor(NSLayoutAttribute::right);
}
NSLayoutXAxisAnchor UIView::leadingAnchor() {
    return anchor(NSLayoutAttribute::leading);
}
NSLayoutXAxisAnchor UIView::trailingAnchor() {
    return anchor(NSLayoutAttribute::trailing);
}
NSLayoutXAxisAnchor UIView::centerXAnchor() {
    return anchor(NSLayoutAttribute::centerX);
}
NSLayoutYAxisAnchor UIView::topAnchor() {
    return anchor(NSLayoutAttribute::top);
}
NSLayoutYAxisAnchor UIView::bottomAnchor() {
    return anchor(NSLayoutAttribute::bottom);
}
NSLayoutYAxisAnchor UIView::centerYAnchor() {
    return anchor(NSLayoutAttribute::centerY);
}
NSLayoutDimension UIView::widthAnchor() {
    return anchor(NSLayoutAttribute::width);
}
NSLayoutDimension UIView::heightAnchor() {
    return anchor(NSLayoutAttribute::height);
}

void UIView::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
    if (translates == autoresizing_) return;
    autoresizing_ = translates;
    setNeedsUpdateConstraints();
}

// ---- The constraint maker

void UIView::makeConstraints(const ConstraintBlock& block) {
    ConstraintMaker maker;
    block(maker);
    setTranslatesAutoresizingMaskIntoConstraints(false);
    for (const auto& description : maker.descriptions())
        for (auto& c : description.makeConstraints(*this)) {
            c->setActive(true);
            makerConstraints_.push_back(std::move(c));
        }
}

void UIView::remakeConstraints(const ConstraintBlock& block) {
    removeConstraints();
    makeConstraints(block);
}

namespace {

bool sameShape(const NSLayoutConstraint& a, const NSLayoutConstraint& b) {
    return a.firstAttribute() == b.firstAttribute() && a.relation() == b.relation() &&
           a.secondItemPointer() == b.secondItemPointer() &&
           a.secondAttribute() == b.secondAttribute() && a.multiplier() == b.multiplier();
}

} // namespace

void UIView::updateConstraints(const ConstraintBlock& block) {
    ConstraintMaker maker;
    block(maker);
    setTranslatesAutoresizingMaskIntoConstraints(false);
    for (const auto& description : maker.descriptions())
        for (auto& c : description.makeConstraints(*this)) {
            const auto existing =
                std::find_if(makerConstraints_.begin(), makerConstraints_.end(),
                             [&](const auto& old) { return sameShape(*old, *c); });
            if (existing != makerConstraints_.end()) {
                (*existing)->setConstant(c->constant());
                (*existing)->setPriority(c->priority());
                continue;
            }
            c->setActive(true);
            makerConstraints_.push_back(std::move(c));
        }
}

void UIView::removeConstraints() {
    const auto made = std::move(makerConstraints_);
    makerConstraints_.clear();
    for (const auto& c : made)
        c->setActive(false);
}

// ---- Content size

CGSize UIView::intrinsicContentSize() const {
    return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
}

CGSize UIView::intrinsicContentSize(CGFloat layoutWidth) const {
    (void)layoutWidth;
    return intrinsicContentSize();
}

void UIView::invalidateIntrinsicContentSize() {
    intrinsicSizeInvalid_ = true;
    setNeedsLayout();
}

CGSize UIView::sizeThatFits(const CGSize& size) const {
    (void)size;
    return bounds().size;
}

void UIView::sizeToFit() {
    const CGRect old = frame();
    const CGSize fitted = sizeThatFits(bounds().size);
    setFrame(CGRect(old.origin, fitted));
}

namespace {

// What a fitting pass changes in a subtree that its tree's own layout owns: the views' frames,
// the solved values of their unknowns and their marks of intrinsic sizes not yet taken up.
struct FittedSubtree {
    struct View {
        UIView* view;
        CGRect bounds;
        CGPoint center;
    };
    std::vector<View> views;
    std::vector<std::pair<Layout::Variable, double>> values;

    void keepValues(detail::LayoutItem& item) {
        if (!item.hasVariables()) return;
        auto& v = item.variables();
        for (const auto* variable : {&v.x, &v.y, &v.width, &v.height})
            values.emplace_back(*variable, variable->value());
    }
    void putBack() {
        for (const auto& [variable, value] : values)
            Layout::Variable(variable).setValue(value);
        for (const auto& kept : views) {
            if (kept.view->bounds() != kept.bounds) kept.view->setBounds(kept.bounds);
            if (kept.view->center() != kept.center) kept.view->setCenter(kept.center);
        }
    }
};

} // namespace

CGSize UIView::systemLayoutSizeFitting(const CGSize& target) {
    return systemLayoutSizeFitting(target, UILayoutPriorityLevel::fittingSizeLevel,
                                   UILayoutPriorityLevel::fittingSizeLevel);
}

CGSize UIView::systemLayoutSizeFitting(const CGSize& target, UILayoutPriority horizontal,
                                       UILayoutPriority vertical) {
    // Lay the subtree out on its own with the view's size free, held as weakly as possible near
    // `target`; constraints to views outside the subtree do not take part. What the pass moves
    // is put back afterwards, so the view's frame, its tree's layout and the solve its tree
    // keeps are left as they were: a tree that needed no new solve before needs none after.
    const auto keep = weak_from_this().lock();
    // Generated constraints (stack views) are brought up to date first: a change of them is one
    // the tree's own layout has to solve as well.
    const std::function<void(UIView&)> prepare = [&](UIView& view) {
        view.updateGeneratedConstraints();
        for (const auto& subview : std::vector(view.subviews()))
            prepare(*subview);
    };
    prepare(*this);
    UIView* root = treeRoot();
    const bool treeWasSolved = root->engine_ && !root->engine_->needsRebuild();
    FittedSubtree fitted;
    std::vector<std::pair<UIView*, bool>> intrinsicMarks;
    const std::function<void(UIView&)> note = [&](UIView& view) {
        fitted.views.push_back({&view, view.bounds(), view.center()});
        fitted.keepValues(view);
        for (const auto& guide : view.layoutGuides())
            fitted.keepValues(*guide);
        for (auto* guide : {view.safeAreaGuide_.get(), view.marginsGuide_.get()})
            if (guide) fitted.keepValues(*guide);
        intrinsicMarks.emplace_back(&view, view.intrinsicSizeInvalid_);
        for (const auto& subview : view.subviews())
            note(*subview);
    };
    note(*this);
    auto w = widthAnchor().constraintEqualToConstant(target.width);
    auto h = heightAnchor().constraintEqualToConstant(target.height);
    w->setPriority(horizontal);
    h->setPriority(vertical);
    NSLayoutConstraint::activate({w, h});
    CGSize result;
    {
        detail::LayoutEngine engine(detail::LayoutEngine::RootSize::free);
        engine.update(*this);
        result = engine.solvedRootSize();
    }
    NSLayoutConstraint::deactivate({w, h});
    fitted.putBack();
    for (const auto& [view, invalid] : intrinsicMarks)
        view->intrinsicSizeInvalid_ = invalid;
    if (treeWasSolved) root->engine_->setNeedsRebuild(false);
    return result;
}

UILayoutPriority UIView::contentHuggingPriority(UILayoutConstraintAxis axis) const {
    return axis == UILayoutConstraintAxis::horizontal ? huggingH_ : huggingV_;
}

void UIView::setContentHuggingPriority(UILayoutPriority priority, UILayoutConstraintAxis axis) {
    (axis == UILayoutConstraintAxis::horizontal ? huggingH_ : huggingV_) = priority;
    setNeedsUpdateConstraints();
}

UILayoutPriority UIView::contentCompressionResistancePriority(UILayoutConstraintAxis axis) const {
    return axis == UILayoutConstraintAxis::horizontal ? compressionH_ : compressionV_;
}

void UIView::setContentCompressionResistancePriority(UILayoutPriority priority,
                                                     UILayoutConstraintAxis axis) {
    (axis == UILayoutConstraintAxis::horizontal ? compressionH_ : compressionV_) = priority;
    setNeedsUpdateConstraints();
}

// ---- Layout passes

detail::LayoutEngine& UIView::layoutEngine() {
    if (!engine_) engine_ = std::make_unique<detail::LayoutEngine>();
    return *engine_;
}

void UIView::setNeedsLayout() {
    if (dying_) return;
    if (!needsLayout_) {
        needsLayout_ = true;
    }
    scheduleWindowPass();
}

void UIView::setNeedsUpdateConstraints() {
    if (dying_) return;
    // A tree whose root is being destroyed is never laid out again: no engine is made for it.
    if (UIView* root = treeRoot(); !root->dying_) root->layoutEngine().setNeedsRebuild();
    setNeedsLayout();
}

void UIView::setNeedsConstraintSolve() {
    if (dying_) return;
    if (UIView* root = treeRoot(); !root->dying_) root->layoutEngine().setNeedsSolve();
    setNeedsLayout();
}

void UIView::scheduleWindowPass() {
    if (const auto w = window()) w->schedulePasses();
}

void UIView::layoutSubtreeIfNeeded() {
    if (needsLayout_) {
        needsLayout_ = false;
        layoutSubviews();
    }
    for (const auto& subview : std::vector(subviews_))
        subview->layoutSubtreeIfNeeded();
    // A mask view sits outside the subview tree; it is laid out with the view it masks.
    if (const auto mask = mask_) mask->layoutSubtreeIfNeeded();
}

bool UIView::subtreeNeedsLayout() {
    if (needsLayout_) return true;
    for (const auto& subview : subviews_)
        if (subview->subtreeNeedsLayout()) return true;
    return mask_ && mask_->subtreeNeedsLayout();
}

void UIView::layoutAndDisplayIfNeeded() {
    // A draw that keeps changing the layout gets this many passes, then waits for the next turn.
    constexpr int maximumRounds = 4;
    const auto keep = weak_from_this().lock();
    for (int round = 0; round < maximumRounds; ++round) {
        layoutIfNeeded();
        displayIfNeeded();
        const auto& engine = treeRoot()->layoutEngine();
        if (!subtreeNeedsLayout() && !engine.needsRebuild() && !engine.needsSolve()) break;
    }
}

void UIView::layoutIfNeeded() {
    assert(Foundation::isMainThread() && "layout runs on the main queue");
    // Keep the tree alive while its hooks run.
    const auto keep = weak_from_this().lock();
    // A layoutSubviews() that changes constraints (their constants included) gets its changes
    // solved in the same pass, in a few rounds at most; a pass with no change solves at most once.
    for (int round = 0; round < 3; ++round) {
        UIView* root = treeRoot();
        root->layoutEngine().update(*root);
        UIView* top = nullptr;
        for (UIView* v = this; v; v = v->superviewRaw_)
            if (v->needsLayout_) top = v;
        (top ? top : this)->layoutSubtreeIfNeeded();
        const auto& engine = treeRoot()->layoutEngine();
        if (!engine.needsRebuild() && !engine.needsSolve()) break;
    }
}
