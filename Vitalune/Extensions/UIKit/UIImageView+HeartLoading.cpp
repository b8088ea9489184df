#include "Vitalune/Extensions/UIKit/UIImageView+HeartLoading.hpp"

#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"

#include <cstdint>
#include <limits>

std::vector<std::shared_ptr<UIImage>> numberedImages(const std::string& prefix, int count) {
    // Every screen that animates a series shows the same frames: named images are decoded once
    // per process and resource folder and shared, so a second series costs look-ups only.
    std::vector<std::shared_ptr<UIImage>> images;
    for (int index = 0; index < count; ++index) {
        if (auto image = UIImage::named(prefix + std::to_string(index))) {
            images.push_back(std::move(image));
        }
    }
    return images;
}

void setFrameAnimation(UIImageView& view, const std::string& prefix, int count,
                       Foundation::TimeInterval duration) {
    auto frames = numberedImages(prefix, count);
    if (!frames.empty()) view.setImage(frames.front());
    view.setAnimationImages(std::move(frames));
    view.setAnimationDuration(duration);
    view.setContentMode(UIViewContentMode::scaleAspectFit);
}

void setHeartLoadingAnimation(UIImageView& view) {
    setFrameAnimation(view, "HRVResult/Processing/img_heart_loading_", 38, 2.0);
    view.setAnimationRepeatCount(std::numeric_limits<std::int64_t>::max());
}
