#include "Vitalune/Extensions/UIKit/UIImageView+HeartLoading.hpp"

#include "Foundation/Bundle.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <tuple>

std::vector<std::shared_ptr<UIImage>> numberedImages(const std::string& prefix, int count) {
    // Every screen that animates a series shows the same frames: they are decoded once per
    // resource directory and shared (images do not change).
    static std::map<std::tuple<std::filesystem::path, std::string, int>,
                    std::vector<std::shared_ptr<UIImage>>>
        decoded;
    const auto key = std::tuple(Foundation::Bundle::main()->resourcePath(), prefix, count);
    if (const auto found = decoded.find(key); found != decoded.end()) return found->second;
    std::vector<std::shared_ptr<UIImage>> images;
    for (int index = 0; index < count; ++index) {
        if (auto image = UIImage::named(prefix + std::to_string(index))) {
            images.push_back(std::move(image));
        }
    }
    return decoded.emplace(key, std::move(images)).first->second;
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
