/*
 * Puts a still image or a running animation's current frame into the layer's contents, with the
 * content mode translated to a contents gravity. Both go through showImage, which remembers the
 * image on show, while the still image is kept apart so it can return when the frames stop. An
 * animation is a chain of delayed main-queue blocks, each showing one frame and scheduling the
 * next. A run number ties each block to the start that created it.
 */
#include "UIKit/UIImageView.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "QuartzCore/CALayer.hpp"

const char* UIImageView::contentsGravity(UIViewContentMode mode) {
    switch (mode) {
    case UIViewContentMode::scaleToFill:
    case UIViewContentMode::redraw:
        return "resize";
    case UIViewContentMode::scaleAspectFit:
        return "resizeAspect";
    case UIViewContentMode::scaleAspectFill:
        return "resizeAspectFill";
    case UIViewContentMode::center:
        return "center";
    case UIViewContentMode::top:
        return "top";
    case UIViewContentMode::bottom:
        return "bottom";
    case UIViewContentMode::left:
        return "left";
    case UIViewContentMode::right:
        return "right";
    case UIViewContentMode::topLeft:
        return "topLeft";
    case UIViewContentMode::topRight:
        return "topRight";
    case UIViewContentMode::bottomLeft:
        return "bottomLeft";
    case UIViewContentMode::bottomRight:
        return "bottomRight";
    }
    return "resize";
}

UIImageView::UIImageView() : UIImageView(CGRect::zero()) {}

UIImageView::UIImageView(const CGRect& frame) : UIView(frame) {
    setUserInteractionEnabled(false);
    layer()->setContentsGravity(contentsGravity(contentMode()));
}

UIImageView::UIImageView(std::shared_ptr<UIImage> image) : UIImageView(CGRect::zero()) {
    // The frame takes the image's size in points; with no image it stays zero.
    if (image) setFrame(CGRect({0, 0}, image->size()));
    setImage(std::move(image));
}

UIImageView::~UIImageView() = default;

void UIImageView::setImage(std::shared_ptr<UIImage> image) {
    // Gaining, losing or resizing the image changes the intrinsic size; swapping one for another
    // of equal size skips the layout invalidation.
    const bool sizeChanged = !image_ || !image || image_->size() != image->size();
    image_ = std::move(image);
    // During an animation the new image is only stored, and stopAnimating shows it.
    if (!animating_) showImage(image_);
    if (sizeChanged) invalidateIntrinsicContentSize();
}

void UIImageView::showImage(const std::shared_ptr<UIImage>& image) {
    // The untinted image is remembered, so a later tint change colours the original template and
    // not an already tinted copy.
    shown_ = image;
    if (!image) {
        layer()->setContents(nullptr);
        return;
    }
    const bool tinted = image->renderingMode() == UIImage::RenderingMode::alwaysTemplate;
    const auto drawn = tinted ? image->withTintColor(tintColor()) : image;
    layer()->setContentsScale(image->scale());
    layer()->setContents(drawn->cgImage());
}

CGFloat UIImageView::contentsScaleForScreen(CGFloat screenScale) const {
    return shown_ ? shown_->scale() : screenScale;
}

void UIImageView::setContentMode(UIViewContentMode mode) {
    UIView::setContentMode(mode);
    layer()->setContentsGravity(contentsGravity(mode));
}

void UIImageView::tintColorDidChange() {
    if (shown_ && shown_->renderingMode() == UIImage::RenderingMode::alwaysTemplate)
        showImage(shown_);
}

CGSize UIImageView::intrinsicContentSize() const {
    if (!image_) return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
    return image_->size();
}

CGSize UIImageView::sizeThatFits(const CGSize& size) const {
    (void)size;
    return image_ ? image_->size() : CGSize::zero();
}

std::shared_ptr<UIImage> UIImageView::displayedImage() const {
    return shown_;
}

void UIImageView::setAnimationImages(std::vector<std::shared_ptr<UIImage>> images) {
    // Stopping first retires the pending frame block, which would otherwise index into the
    // replaced list.
    if (animating_) stopAnimating();
    animationImages_ = std::move(images);
}

Foundation::TimeInterval UIImageView::frameDuration() const {
    const double n = static_cast<double>(animationImages_.size());
    const double total = animationDuration_ > 0 ? animationDuration_ : n / 30.0;
    // The list is not empty here, because startAnimating refuses an empty one. Four images over 2
    // s get 0.5 s each; with duration 0 the total is 4/30 s, so 1/30 s each.
    return total / n;
}

void UIImageView::startAnimating() {
    if (animating_ || animationImages_.empty()) return;
    animating_ = true;
    const unsigned run = ++run_;
    showImage(animationImages_.front());
    scheduleFrame(1, run);
}

void UIImageView::scheduleFrame(std::size_t index, unsigned run) {
    // The block holds the view weakly, so a pending frame does not keep a discarded view alive.
    std::weak_ptr<UIImageView> weak =
        std::static_pointer_cast<UIImageView>(weak_from_this().lock());
    Foundation::DispatchQueue::main().asyncAfter(frameDuration(), [weak, index, run] {
        const auto self = weak.lock();
        if (!self || self->run_ != run || !self->animating_) return;
        const std::size_t n = self->animationImages_.size();
        const std::int64_t repeats = self->animationRepeatCount_;
        // The index keeps counting across repeats: 3 images shown twice use indices 0 to 5, and
        // index 6 stops the run after the last frame has had its full time.
        if (repeats > 0 && index >= n * static_cast<std::size_t>(repeats)) {
            self->stopAnimating();
            return;
        }
        self->showImage(self->animationImages_[index % n]);
        self->scheduleFrame(index + 1, run);
    });
}

void UIImageView::stopAnimating() {
    if (!animating_) return;
    animating_ = false;
    ++run_;
    showImage(image_);
}
