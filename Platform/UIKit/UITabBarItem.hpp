#pragma once
// UITabBarItem: one tab's entry in a tab bar — title, image, the image shown while selected, and
// a badge. Owned by its view controller; main queue only.

#include "UIKit/UIBarItem.hpp"

#include <memory>
#include <optional>
#include <string>

class UITabBarItem : public UIBarItem {
public:
    UITabBarItem() = default;
    UITabBarItem(std::optional<std::string> title, std::shared_ptr<UIImage> image,
                 std::shared_ptr<UIImage> selectedImage);

    // The image while selected; the plain image when none is set.
    [[nodiscard]] std::shared_ptr<UIImage> selectedImage() const;
    void setSelectedImage(std::shared_ptr<UIImage> image);
    [[nodiscard]] const std::optional<std::string>& badgeValue() const { return badgeValue_; }
    void setBadgeValue(std::optional<std::string> value);

private:
    std::shared_ptr<UIImage> selectedImage_;
    std::optional<std::string> badgeValue_;
};
