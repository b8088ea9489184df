/*
 * Moves the course picture between the card on the screen below and the header of the course page.
 * One instance serves one direction, fixed at construction, and animateTransition branches on it
 * to present or dismiss. Both paths place viewImageView at its starting frame, run one key frame
 * towards the other end and, in the completion block, take the picture out of the hierarchy and
 * report to the context. Presenting leaves the view underneath hidden and dismissing shows it
 * again, so the two directions depend on each other.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/Insights+CourseViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Reusable/NukeImageView.hpp"

#include "Foundation/URL.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIView.hpp"

namespace InsightsViewController {

namespace {

using Key = UITransitionContextViewControllerKey;

// Aspect fill with clipping keeps the picture covering its frame without distortion while the
// frame changes proportions in flight; the background colour shows until an image is there.
std::shared_ptr<NukeImageView> flyingPicture() {
    auto view = Foundation::makeShared<NukeImageView>();
    view->setContentMode(UIViewContentMode::scaleAspectFill);
    view->setClipsToBounds(true);
    view->setBackgroundColor(UIColor::make("#AAB7C2"));
    return view;
}

std::optional<Foundation::URL> thumbnail(const Course& course) {
    if (!course._thumbnail_url) return std::nullopt;
    return Foundation::URL::make(*course._thumbnail_url);
}

} // namespace

CourseViewController::Animator::Animator(bool presenting, Course course,
                                         std::shared_ptr<UIImage> image, CGRect frame)
    : isPresenting(presenting), item(std::move(course)), sourceImage(std::move(image)),
      sourceImageViewFrame(frame), viewImageView(flyingPicture()) {}

Foundation::TimeInterval CourseViewController::Animator::transitionDuration(
    const std::shared_ptr<UIViewControllerContextTransitioning>&) {
    return duration;
}

void CourseViewController::Animator::animateTransition(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    if (isPresenting) {
        present(context);
        return;
    }
    dismiss(context);
}

void CourseViewController::Animator::present(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    const auto from = context->viewController(Key::from);
    const auto page =
        std::dynamic_pointer_cast<CourseViewController>(context->viewController(Key::to));
    // Without both controllers there is nothing to animate, yet the context still has to be
    // completed, because UIKit keeps the transition open until completeTransition is called.
    if (!from || !page) {
        context->completeTransition(true);
        return;
    }
    const auto view = page->rootView();
    const auto header = view->headerView->imageView;
    header->setImage(sourceImage);
    viewImageView->setFrame(sourceImageViewFrame);
    // With the card's image at hand, the header and the flying picture share it at once. Otherwise
    // the thumbnail is loaded into the flying picture and its callback passes the image to the
    // header, held weakly as the page may be gone when the load ends.
    if (sourceImage) {
        viewImageView->setImage(sourceImage);
    } else {
        std::weak_ptr<NukeImageView> weakHeader = header;
        viewImageView->setImage(thumbnail(item),
                                [weakHeader](const std::shared_ptr<UIImage>& image) {
                                    if (const auto target = weakHeader.lock())
                                        target->setImage(image);
                                });
    }
    // The page goes in transparent and below the picture, so the fade reveals it while the picture
    // travels on top.
    view->setAlpha(0);
    context->containerView()->addSubview(view);
    context->containerView()->addSubview(viewImageView);
    // Layout runs before the header frame is read, as a pending layout pass could still change it.
    view->layoutIfNeeded();
    const auto target = header->frame();
    const CGFloat width = from->view()->frame().width();
    std::weak_ptr<Animator> weak = shared_from_this();
    std::weak_ptr<UIView> weakView = view;
    UIView::animateKeyframes(
        duration, 0, {},
        [weak, weakView, target, width] {
            UIView::addKeyframe(0, 0.6, [weak, weakView, target, width] {
                const auto self = weak.lock();
                const auto page = weakView.lock();
                if (!self || !page) return;
                self->viewImageView->setFrame({0, target.minY(), width, target.height()});
                self->viewImageView->layer()->setCornerRadius(0);
                self->viewImageView->setAlpha(0);
                self->viewImageView->layoutIfNeeded();
                page->setAlpha(1);
            });
        },
        // The transition keeps no animator, so the end finds the picture itself.
        [picture = std::weak_ptr<NukeImageView>(viewImageView), context, from](bool finished) {
            if (const auto fromView = context->view(UITransitionContextViewKey::from))
                fromView->removeFromSuperview();
            if (const auto flying = picture.lock()) flying->removeFromSuperview();
            // The page is presented over full screen, which leaves the presenting view in place,
            // so it is hidden by hand here; dismiss undoes this before it animates.
            from->view()->setHidden(true);
            context->completeTransition(finished);
        });
}

void CourseViewController::Animator::dismiss(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    const auto page =
        std::dynamic_pointer_cast<CourseViewController>(context->viewController(Key::from));
    const auto to = context->viewController(Key::to);
    if (!page || !to) {
        context->completeTransition(true);
        return;
    }
    to->view()->setHidden(false);
    const auto view = page->rootView();
    const auto header = view->headerView->imageView;
    // The way back uses whatever image the header holds now, which covers a thumbnail that was
    // loaded after the page opened.
    viewImageView->setImage(header->image());
    viewImageView->setFrame(
        {0, header->frame().minY(), view->frame().width(), header->frame().height()});
    view->setHidden(true);
    to->view()->addSubview(viewImageView);
    std::weak_ptr<Animator> weak = shared_from_this();
    UIView::animateKeyframes(
        duration, 0, {},
        [weak] {
            UIView::addKeyframe(0, 0.6, [weak] {
                const auto self = weak.lock();
                if (!self) return;
                self->viewImageView->setFrame(self->sourceImageViewFrame);
                self->viewImageView->layer()->setCornerRadius(3);
                self->viewImageView->layoutIfNeeded();
                self->viewImageView->setAlpha(0);
            });
        },
        [picture = std::weak_ptr<NukeImageView>(viewImageView), context](bool finished) {
            if (const auto flying = picture.lock()) flying->removeFromSuperview();
            context->completeTransition(finished);
        });
}

} // namespace InsightsViewController
