#include "UIKit/UIStackView.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UILayoutGuide.hpp"

#include <algorithm>

namespace {

using A = NSLayoutAttribute;
using R = NSLayoutRelation;

// Holds content-hugging of the stack to its arranged views: just below the fitting level, so
// anything else decides first.
constexpr UILayoutPriority wrapPriority = UILayoutPriorityLevel::fittingSizeLevel - 1;

std::shared_ptr<detail::LayoutItem> itemOf(detail::LayoutItem& item) {
    return item.weakLayoutItem().lock();
}

} // namespace

UIStackView::UIStackView() : UIStackView(CGRect::zero()) {}

UIStackView::UIStackView(const CGRect& frame) : UIView(frame) {}

UIStackView::UIStackView(const std::vector<std::shared_ptr<UIView>>& arrangedSubviews)
    : UIView(CGRect::zero()) {
    // Subviews need this stack view to be owned; they are attached on first use instead.
    arranged_ = arrangedSubviews;
}

UIStackView::~UIStackView() {
    for (const auto& c : generated_)
        c->setActive(false);
}

void UIStackView::invalidateArrangement() {
    dirty_ = true;
    setNeedsUpdateConstraints();
}

void UIStackView::setAxis(UILayoutConstraintAxis axis) {
    if (axis == axis_) return;
    axis_ = axis;
    invalidateArrangement();
}

void UIStackView::setDistribution(Distribution distribution) {
    if (distribution == distribution_) return;
    distribution_ = distribution;
    invalidateArrangement();
}

void UIStackView::setAlignment(Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    invalidateArrangement();
}

void UIStackView::setSpacing(CGFloat spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    invalidateArrangement();
}

void UIStackView::setCustomSpacing(CGFloat spacing, const std::shared_ptr<UIView>& afterView) {
    if (!afterView) return;
    customSpacing_[afterView.get()] = spacing;
    invalidateArrangement();
}

CGFloat UIStackView::customSpacing(const std::shared_ptr<UIView>& afterView) const {
    return spacingAfter(afterView.get());
}

CGFloat UIStackView::spacingAfter(const UIView* view) const {
    const auto it = customSpacing_.find(view);
    return it == customSpacing_.end() ? spacing_ : it->second;
}

void UIStackView::setLayoutMarginsRelativeArrangement(bool relative) {
    if (relative == marginsRelative_) return;
    marginsRelative_ = relative;
    invalidateArrangement();
}

void UIStackView::layoutMarginsDidChange() {
    if (marginsRelative_) invalidateArrangement();
}

void UIStackView::addArrangedSubview(const std::shared_ptr<UIView>& view) {
    insertArrangedSubview(view, arranged_.size());
}

void UIStackView::insertArrangedSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
    if (!view) return;
    std::erase(arranged_, view);
    index = std::min(index, arranged_.size());
    arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(index), view);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    if (view->superviewPointer() != this) addSubview(view);
    invalidateArrangement();
}

void UIStackView::removeArrangedSubview(const std::shared_ptr<UIView>& view) {
    const auto before = arranged_.size();
    std::erase(arranged_, view);
    if (arranged_.size() != before) invalidateArrangement();
}

void UIStackView::willRemoveSubview(UIView& subview) {
    UIView::willRemoveSubview(subview);
    const auto before = arranged_.size();
    std::erase_if(arranged_, [&](const auto& v) { return v.get() == &subview; });
    if (arranged_.size() != before) {
        customSpacing_.erase(&subview);
        invalidateArrangement();
    }
}

void UIStackView::updateGeneratedConstraints() {
    // Arranged views given at construction join the tree once the stack view is owned.
    for (const auto& view : std::vector(arranged_))
        if (view->superviewPointer() != this) {
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
            addSubview(view);
            dirty_ = true;
        }
    std::vector<bool> visibility;
    visibility.reserve(arranged_.size());
    for (const auto& view : arranged_)
        visibility.push_back(!view->isHidden());
    if (!dirty_ && visibility == visibility_) return;
    visibility_ = std::move(visibility);
    dirty_ = false;
    generate();
}

void UIStackView::generate() {
    for (const auto& c : generated_)
        c->setActive(false);
    generated_.clear();
    for (const auto& guide : spacers_)
        removeLayoutGuide(guide);
    spacers_.clear();
    setNeedsUpdateConstraints();

    std::vector<UIView*> visible;
    for (std::size_t i = 0; i < arranged_.size(); ++i)
        if (visibility_[i]) visible.push_back(arranged_[i].get());
    if (visible.empty()) return;

    const bool horizontal = axis_ == UILayoutConstraintAxis::horizontal;
    const A lead = horizontal ? A::leading : A::top;
    const A trail = horizontal ? A::trailing : A::bottom;
    const A size = horizontal ? A::width : A::height;
    const A middle = horizontal ? A::centerX : A::centerY;
    const A crossLead = horizontal ? A::top : A::leading;
    const A crossTrail = horizontal ? A::bottom : A::trailing;
    const A crossMiddle = horizontal ? A::centerY : A::centerX;
    const UIEdgeInsets m = marginsRelative_ ? layoutMargins() : UIEdgeInsets::zero();
    const CGFloat leadInset = horizontal ? m.left : m.top;
    const CGFloat trailInset = horizontal ? m.right : m.bottom;
    const CGFloat crossLeadInset = horizontal ? m.top : m.left;
    const CGFloat crossTrailInset = horizontal ? m.bottom : m.right;

    const auto stack = itemOf(*this);
    const auto add = [&](detail::LayoutItem& a, A attrA, R relation,
                         const std::shared_ptr<detail::LayoutItem>& b, A attrB, CGFloat constant,
                         UILayoutPriority priority = UILayoutPriorityLevel::required,
                         CGFloat multiplier = 1) {
        auto c =
            NSLayoutConstraint::make(itemOf(a), attrA, relation, b, attrB, multiplier, constant);
        c->setIdentifier("UISV-arrangement");
        c->setPriority(priority);
        c->setActive(true);
        generated_.push_back(std::move(c));
    };

    // Main axis: from the leading edge to the trailing edge.
    add(*visible.front(), lead, R::equal, stack, lead, leadInset);
    add(*visible.back(), trail, R::equal, stack, trail, -trailInset);
    const bool spaced = distribution_ == Distribution::equalSpacing ||
                        distribution_ == Distribution::equalCentering;
    std::shared_ptr<UILayoutGuide> firstSpacer;
    for (std::size_t i = 1; i < visible.size(); ++i) {
        UIView& previous = *visible[i - 1];
        UIView& current = *visible[i];
        const CGFloat gap = spacingAfter(&previous);
        if (!spaced) {
            add(current, lead, R::equal, itemOf(previous), trail, gap);
            continue;
        }
        // Equal gaps (or equal distances between centres) through a spacer guide per gap.
        add(current, lead, R::greaterThanOrEqual, itemOf(previous), trail, gap);
        auto spacer = Foundation::makeShared<UILayoutGuide>();
        spacer->setIdentifier("UISV-distributing");
        addLayoutGuide(spacer);
        spacers_.push_back(spacer);
        const bool centres = distribution_ == Distribution::equalCentering;
        add(*spacer, lead, R::equal, itemOf(previous), centres ? middle : trail, 0);
        add(*spacer, trail, R::equal, itemOf(current), centres ? middle : lead, 0);
        if (firstSpacer)
            add(*spacer, size, R::equal, firstSpacer, size, 0, UILayoutPriorityLevel::required - 1);
        else
            firstSpacer = spacer;
    }
    if (distribution_ == Distribution::fillEqually)
        for (std::size_t i = 1; i < visible.size(); ++i)
            add(*visible[i], size, R::equal, itemOf(*visible.front()), size, 0);
    if (distribution_ == Distribution::fillProportionally) {
        // Sizes in proportion to the views' intrinsic sizes along the axis.
        const auto natural = [&](const UIView* v) {
            const CGSize s = v->intrinsicContentSize();
            return horizontal ? s.width : s.height;
        };
        const CGFloat base = natural(visible.front());
        if (base > 0)
            for (std::size_t i = 1; i < visible.size(); ++i)
                if (const CGFloat n = natural(visible[i]); n > 0)
                    add(*visible[i], size, R::equal, itemOf(*visible.front()), size, 0,
                        UILayoutPriorityLevel::required - 1, n / base);
    }

    // Cross axis.
    for (UIView* view : visible) {
        switch (alignment_) {
        case Alignment::fill:
            add(*view, crossLead, R::equal, stack, crossLead, crossLeadInset);
            add(*view, crossTrail, R::equal, stack, crossTrail, -crossTrailInset);
            break;
        case Alignment::leading:
        case Alignment::firstBaseline:
            add(*view, crossLead, R::equal, stack, crossLead, crossLeadInset);
            add(*view, crossTrail, R::lessThanOrEqual, stack, crossTrail, -crossTrailInset);
            add(*view, crossTrail, R::equal, stack, crossTrail, -crossTrailInset, wrapPriority);
            break;
        case Alignment::center:
            add(*view, crossMiddle, R::equal, stack, crossMiddle,
                (crossLeadInset - crossTrailInset) / 2);
            add(*view, crossLead, R::greaterThanOrEqual, stack, crossLead, crossLeadInset);
            add(*view, crossTrail, R::lessThanOrEqual, stack, crossTrail, -crossTrailInset);
            add(*view, crossLead, R::equal, stack, crossLead, crossLeadInset, wrapPriority);
            break;
        case Alignment::trailing:
        case Alignment::lastBaseline:
            add(*view, crossTrail, R::equal, stack, crossTrail, -crossTrailInset);
            add(*view, crossLead, R::greaterThanOrEqual, stack, crossLead, crossLeadInset);
            add(*view, crossLead, R::equal, stack, crossLead, crossLeadInset, wrapPriority);
            break;
        }
    }
}
