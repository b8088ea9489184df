#pragma once
// UIImageView: shows an image in its bounds by content mode (template images in the tint
// colour), or steps through a list of frames on the clock. Its intrinsic size is the image's.
// The picture is the layer's contents. Main queue only.

#include "UIKit/UIImage.hpp"
#include "UIKit/UIView.hpp"

#include <memory>
#include <vector>

class UIImageView : public UIView {
public:
    UIImageView();
    explicit UIImageView(const CGRect& frame);
    explicit UIImageView(std::shared_ptr<UIImage> image);
    ~UIImageView() override;

    [[nodiscard]] const std::shared_ptr<UIImage>& image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image);

    void setContentMode(UIViewContentMode mode) override;
    // The layer's contents gravity that places an image as `mode` says.
    [[nodiscard]] static const char* contentsGravity(UIViewContentMode mode);
    void tintColorDidChange() override;
    [[nodiscard]] CGSize intrinsicContentSize() const override;
    [[nodiscard]] CGSize sizeThatFits(const CGSize& size) const override;

    // Frame animation: the images shown one after another over animationDuration (1/30 s per
    // image when 0), animationRepeatCount times (0: until stopped). The view shows `image`
    // again when the frames stop.
    [[nodiscard]] const std::vector<std::shared_ptr<UIImage>>& animationImages() const {
        return animationImages_;
    }
    void setAnimationImages(std::vector<std::shared_ptr<UIImage>> images);
    [[nodiscard]] Foundation::TimeInterval animationDuration() const { return animationDuration_; }
    void setAnimationDuration(Foundation::TimeInterval duration) { animationDuration_ = duration; }
    [[nodiscard]] std::int64_t animationRepeatCount() const { return animationRepeatCount_; }
    void setAnimationRepeatCount(std::int64_t count) { animationRepeatCount_ = count; }
    virtual void startAnimating();
    virtual void stopAnimating();
    [[nodiscard]] bool isAnimating() const { return animating_; }
    // The frame shown now (the image when not animating).
    [[nodiscard]] std::shared_ptr<UIImage> displayedImage() const;
    // An image shows at its own scale, whatever the screen's.
    [[nodiscard]] CGFloat contentsScaleForScreen(CGFloat screenScale) const override;

private:
    void showImage(const std::shared_ptr<UIImage>& image);
    void scheduleFrame(std::size_t index, unsigned run);
    [[nodiscard]] Foundation::TimeInterval frameDuration() const;

    std::shared_ptr<UIImage> image_;
    std::shared_ptr<UIImage> shown_;
    std::vector<std::shared_ptr<UIImage>> animationImages_;
    Foundation::TimeInterval animationDuration_ = 0;
    std::int64_t animationRepeatCount_ = 0;
    bool animating_ = false;
    // Bumped by every start and stop, so frames scheduled by an earlier run do nothing.
    unsigned run_ = 0;
};
