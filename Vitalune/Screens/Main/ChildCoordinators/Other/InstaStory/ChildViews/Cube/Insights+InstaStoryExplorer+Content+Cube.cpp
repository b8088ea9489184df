/*
 * Pages sideways through a row of views and turns them like the faces of a cube while the offset
 * lies between two of them. The views sit in a stack between two empty spacers, so page p is child
 * p + 1, and coming to rest on a spacer means leaving the row at that end. Scrolling past the
 * first or last page reports how far it has been pulled; scrolling between pages rotates and
 * shades them. After a swipe the page is worked out from the offset, whereas scrolls started by
 * the paging methods set it beforehand.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/ChildViews/Cube/Insights+InstaStoryExplorer+Content+Cube.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Async.hpp"

#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CATransform3D.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIStackView.hpp"

#include <algorithm>
#include <cmath>

namespace InsightsView::InstaStoryExplorerParts {

namespace {

constexpr CGFloat radiansPerDegree = 0.017453292519943295;
// The cube's perspective entry.
constexpr CGFloat perspective = 0.002;

// NaN and infinity count as not whole, so an offset that makes no sense never passes for a resting
// page.
bool isWhole(CGFloat value) {
    return std::isfinite(value) && value == std::floor(value);
}

CGFloat area(const CGRect& rect) {
    // Rectangles that do not overlap intersect in an empty one, which counts as 0 here.
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

} // namespace

CubeView::CubeView(Passkey, const CGRect& frame)
    : OneTouchScrollView(frame), stackView_(Foundation::makeShared<UIStackView>()) {}

std::shared_ptr<CubeView> CubeView::make(const CGRect& frame) {
    auto cube = Foundation::makeShared<CubeView>(Passkey{}, frame);
    cube->setBackgroundColor(UIColor::clearColor());
    cube->setShowsHorizontalScrollIndicator(false);
    cube->setShowsVerticalScrollIndicator(false);
    cube->setPagingEnabled(true);
    cube->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    cube->setBounces(true);
    // The view is its own delegate. The handle is weak, so it does not keep itself alive, and it
    // needs the shared owner that exists only after construction.
    cube->setDelegate(std::weak_ptr<UIScrollViewDelegate>(cube));
    cube->stackView_->setAxis(UILayoutConstraintAxis::horizontal);
    cube->addSubview(cube->stackView_);
    const auto* pager = cube.get();
    // The right edge is left free: the width grows with the pages, and layoutSubviews copies it
    // into the content size.
    cube->stackView_->makeConstraints([pager](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.height().equalTo(const_cast<CubeView*>(pager)->heightAnchor());
    });
    return cube;
}

void CubeView::setup(const std::vector<std::shared_ptr<UIView>>& views,
                     std::optional<int> startIndex) {
    if (views.empty()) return;
    currentPage_ = startIndex.value_or(0);
    const auto addPage = [this](const std::shared_ptr<UIView>& page) {
        stackView_->addArrangedSubview(page);
        // Each page is as wide as the scroll view, which makes paging stop exactly on pages. Three
        // views give five children, the first and last being the spacers.
        page->makeConstraints(
            [this](ConstraintMaker& make) { make.width().equalTo(widthAnchor()); });
        childViews_.push_back(page);
    };
    addPage(Foundation::makeShared<UIView>());
    for (const auto& page : views) {
        page->layer()->setMasksToBounds(true);
        addPage(page);
        auto shading = Foundation::makeShared<UIView>();
        shading->setBackgroundColor(UIColor::blackColor());
        shading->setTag(shadingTag);
        // The shading covers the whole page, so it must let touches through to the content
        // beneath.
        shading->setUserInteractionEnabled(false);
        shading->layer()->setOpacity(0);
        page->addSubview(shading);
        shading->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    }
    addPage(Foundation::makeShared<UIView>());
}

CGRect CubeView::pageRect(int page) const {
    const CGRect f = frame();
    const UIEdgeInsets inset = adjustedContentInset();
    // The + 1 skips the leading spacer: with a width of 400, page 0 starts at 400 and page 1 at
    // 800.
    return {f.width() * (page + 1), inset.top, f.width(), f.height() - inset.top - inset.bottom};
}

void CubeView::layoutSubviews() {
    OneTouchScrollView::layoutSubviews();
    // The strip's size is the content's: the pages side by side.
    if (contentSize() != stackView_->frame().size) setContentSize(stackView_->frame().size);
}

bool CubeView::restsOnPage() const {
    const CGFloat width = frame().width();
    if (childViews_.empty()) return true;
    return width > 0 && isWhole(contentOffset().x / width);
}

void CubeView::draw(const CGRect& rect) {
    OneTouchScrollView::draw(rect);
    // The scroll to the start page waits for drawing because pageRect needs the view's real frame.
    // The flag keeps later redraws from pulling the user back, and it is not raised while there
    // are no pages, so a later draw can still do the jump.
    if (didOnce_ || stackView_->arrangedSubviews().empty()) return;
    didOnce_ = true;
    scrollToPage(currentPage_, false);
}

void CubeView::scrollToPage(int page, bool animated) {
    // Page -1 and the page just past the last one get through, as they name the two spacers;
    // anything further out is ignored. The index is announced before the scroll starts.
    if (page + 1 < 0 || page + 1 >= static_cast<int>(childViews_.size())) return;
    currentScreenIndexSubject.onNext(page);
    scrollRectToVisible(pageRect(page), animated);
}

void CubeView::finishEdgeLater() {
    // An animated scroll from code does not end in the deceleration callback, which reports the
    // edge after a swipe, so the signal is sent by delay instead.
    Async::main(0.5, [weak = std::weak_ptr<CubeView>(
                          std::static_pointer_cast<CubeView>(shared_from_this()))] {
        if (const auto self = weak.lock()) self->edgeFinishedSubject.onNext({});
    });
}

void CubeView::scrollToPreviousPage() {
    const CGFloat width = frame().width();
    // Calls made between two pages are ignored, so quick taps cannot pile up while a turn is still
    // running.
    if (!(width > 0) || !isWhole(contentOffset().x / width) || childViews_.empty()) return;
    if (currentPage_ - 1 < 0) {
        CGRect spacer = pageRect(currentPage_);
        spacer.origin.x = 0;
        scrollRectToVisible(spacer, true);
        finishEdgeLater();
        return;
    }
    --currentPage_;
    scrollToPage(currentPage_, true);
}

void CubeView::scrollToNextPage() {
    const CGFloat width = frame().width();
    if (!(width > 0) || !isWhole(contentOffset().x / width) || childViews_.empty()) return;
    // The child count less 3 is the last page. With three pages there are five children and the
    // last page is 2; stepping on from it sets currentPage_ to 4, the trailing spacer's child
    // index, so its x is width × 4.
    if (currentPage_ + 1 > static_cast<int>(childViews_.size()) - 3) {
        currentPage_ += 2;
        CGRect spacer = pageRect(currentPage_);
        spacer.origin.x = width * currentPage_;
        scrollRectToVisible(spacer, true);
        finishEdgeLater();
        return;
    }
    ++currentPage_;
    scrollToPage(currentPage_, true);
}

void CubeView::setAnchorPoint(UIView& view, CGPoint anchor) {
    CALayer& layer = *view.layer();
    const CGRect b = view.bounds();
    // A turned page is placed by its untransformed frame: its 3-D transform keeps the anchor
    // where it is, so the faces meet at their edges whatever their angle when the anchor moves.
    // Only a flat transform moves the points the rule compares.
    const CGAffineTransform t =
        layer.transform().isAffine() ? layer.affineTransform() : CGAffineTransform();
    const CGPoint next = CGPoint{b.width() * anchor.x, b.height() * anchor.y}.applying(t);
    const CGPoint old =
        CGPoint{b.width() * layer.anchorPoint().x, b.height() * layer.anchorPoint().y}.applying(t);
    const CGPoint position = layer.position();
    // A layer's position is where its anchor sits, so changing the anchor alone would shift the
    // view. Moving from 0.5 to 1 on a flat page 400 wide adds 200 to the position, and the page
    // stays put.
    layer.setPosition({position.x + next.x - old.x, position.y + next.y - old.y});
    layer.setAnchorPoint(anchor);
}

void CubeView::scrollViewDidScroll(UIScrollView&) {
    const CGSize content = contentSize();
    if ((content.width == 0 && content.height == 0) || childViews_.empty()) return;
    const CGFloat x = contentOffset().x;
    const CGFloat width = frame().width();
    const CGFloat boundsWidth = bounds().width();
    const CGFloat contentWidth = content.width;
    if (!(width > 0) || !(boundsWidth > 0)) return;
    // The leading spacer is in view. The first page lies flat and the pull is reported as a
    // fraction and a distance: with a width of 400, x = 300 gives 0.75 and 100. setup adds at
    // least three children, so child 1 exists.
    if (x < width) {
        childViews_[1]->layer()->setTransform(CATransform3DIdentity);
        edgeSwipeSubject.onNext({x * 100 / width / 100, width - x});
        return;
    }
    if (x > contentWidth - 2 * width) {
        childViews_[childViews_.size() - 2]->layer()->setTransform(CATransform3DIdentity);
        // The mirror case at the far end. With three pages 400 wide and currentPage_ at 2, x =
        // 1300 gives d = 500, hence a fraction of 0.75 and a distance of -100; the sign tells the
        // two ends apart.
        const CGFloat d = x - width * currentPage_;
        edgeSwipeSubject.onNext({1 - std::abs(1 - (d * 100 / width / 100)), width - d});
        return;
    }
    edgeSwipeSubject.onNext({1.0, 0.0});
    const CGFloat angle = x * maxAngle / boundsWidth;
    // Exactly on a page there is nothing to turn.
    if (std::fmod(angle, maxAngle) == 0) return;
    const CGRect visible{std::max<CGFloat>(0, std::min(x, contentWidth - boundsWidth)),
                         contentOffset().y + contentInset().top, width, frame().height()};
    for (std::size_t i = 0; i < childViews_.size(); ++i) {
        const auto& page = childViews_[i];
        auto transform = CATransform3DIdentity;
        transform.m34 = perspective;
        // Child i faces the viewer when x is i widths. Halfway between children 1 and 2 the angles
        // are +0.5 and -0.5 of maxAngle.
        transform = CATransform3DRotate(
            transform, (angle - static_cast<CGFloat>(i) * maxAngle) * radiansPerDegree, 0, 1, 0);
        page->layer()->setTransform(transform);
        // Pages left of the offset hinge on their right edge and the others on their left, so the
        // two visible faces share an edge.
        setAnchorPoint(*page, {x / width > static_cast<CGFloat>(i) ? 1.0 : 0.0, 0.5});
        const auto shading = page->viewWithTag(shadingTag);
        // The spacers have no shading view, so they are turned but not darkened.
        if (!shading) continue;
        page->bringSubviewToFront(shading);
        const CGRect pageFrame{width * static_cast<CGFloat>(i), 0, width, frame().height()};
        const CGFloat together = area(visible.unionWith(pageFrame));
        const CGFloat shared = area(visible.intersection(pageFrame));
        // The less a page is in view, the darker it gets. With a width of 400 and x = 600, page 1
        // overlaps by 200 of a joint 600, giving 1 - 1/3, about 0.67; a page fully in view gets 0.
        shading->layer()->setOpacity(together > 0 ? 1 - shared / together : 1);
    }
}

void CubeView::scrollViewDidEndDecelerating(UIScrollView&) {
    for (const auto& view : stackView_->arrangedSubviews())
        setAnchorPoint(*view, {0.5, 0.5});
    const CGFloat x = contentOffset().x;
    const CGFloat width = frame().width();
    // Offset 0 is the leading spacer, and the content width less one page is the trailing one;
    // resting on either reports the edge. Any other offset is a page: x = 800 at a width of 400
    // gives 800 / 400 - 1 = 1.
    if (x != 0 && x != contentSize().width - width && width > 0) {
        currentPage_ = static_cast<int>(x / width) - 1;
        currentScreenIndexSubject.onNext(currentPage_);
        return;
    }
    edgeFinishedSubject.onNext({});
}

// Runs after animated scrolls started from code, not after swipes. It leaves currentPage_ alone,
// since the paging methods set it before they scroll.
void CubeView::scrollViewDidEndScrollingAnimation(UIScrollView&) {
    // Flat first, so the anchor moves back under an unturned page and every page rests exactly
    // where its frame says.
    for (const auto& view : stackView_->arrangedSubviews()) {
        view->layer()->setTransform(CATransform3DIdentity);
        setAnchorPoint(*view, {0.5, 0.5});
    }
}

} // namespace InsightsView::InstaStoryExplorerParts
