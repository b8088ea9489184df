#include "UIKit/UIImage.hpp"

CGSize UIImage::size() const {
    if (!cgImage_) return {};
    return {static_cast<CGFloat>(cgImage_->width()), static_cast<CGFloat>(cgImage_->height())};
}
