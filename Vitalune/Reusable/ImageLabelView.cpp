/*
 * Lays an image and a title out in one stack view. The setters store a value and apply it to the
 * stack or the image view at once, handing alignment and image order to the shared helpers
 * pinStack() and arrangeStack().
 */
#include "Vitalune/Reusable/ImageLabelView.hpp"

#include "UIKit/ConstraintMaker.hpp"

ImageLabelView::ImageLabelView() {
    imageView->setContentMode(UIViewContentMode::scaleAspectFit);
}

ImageLabelView::ImageLabelView(const CGRect& frame) : AppSubView(frame) {
    imageView->setContentMode(UIViewContentMode::scaleAspectFit);
}

void ImageLabelView::setup() {
    AppSubView::setup();
    // The stack must be added before the setters below, or setContentAlignment() would store its
    // value without pinning anything.
    addSubview(stackView);
    setImageLocation(ImageLocation::left);
    setContentAlignment(ContentAlignment::center);
    setStackAlignment(UIStackView::Alignment::center);
}

void ImageLabelView::setContentInsets(const UIEdgeInsets& insets) {
    contentInsets_ = insets;
    updateAlignment();
}

void ImageLabelView::setContentAlignment(ContentAlignment alignment) {
    contentAlignment_ = alignment;
    updateAlignment();
}

void ImageLabelView::setImageSize(CGSize size) {
    imageSize_ = size;
    imageView->remakeConstraints([&](ConstraintMaker& make) { make.size().equalTo(size); });
}

void ImageLabelView::setImageLocation(ImageLocation location) {
    imageLocation_ = location;
    updateImageLocation();
}

void ImageLabelView::setStackAlignment(UIStackView::Alignment alignment) {
    stackAlignment_ = alignment;
    stackView->setAlignment(alignment);
}

void ImageLabelView::updateAlignment() {
    // Pinning needs a parent view. Insets or an alignment set earlier are only stored, and are
    // used at the next call after the stack is added.
    if (!stackView->superview()) return;
    pinStack(*stackView, contentAlignment_, contentInsets_);
}

void ImageLabelView::updateImageLocation() {
    arrangeStack(*stackView, imageLocation_, imageView, titleLabel);
}
