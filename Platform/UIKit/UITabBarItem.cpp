/*
 * Stores a tab entry's selected image and badge, calling changed() after either is set; the
 * fallback to the plain image is resolved on each read, so a later setImage() shows through.
 */
#include "UIKit/UITabBarItem.hpp"

#include "UIKit/UIImage.hpp"

UITabBarItem::UITabBarItem(std::optional<std::string> title, std::shared_ptr<UIImage> image,
                           std::shared_ptr<UIImage> selectedImage)
    : selectedImage_(std::move(selectedImage)) {
    setTitle(std::move(title));
    setImage(std::move(image));
}

std::shared_ptr<UIImage> UITabBarItem::selectedImage() const {
    return selectedImage_ ? selectedImage_ : image();
}

void UITabBarItem::setSelectedImage(std::shared_ptr<UIImage> image) {
    selectedImage_ = std::move(image);
    changed();
}

void UITabBarItem::setBadgeValue(std::optional<std::string> value) {
    badgeValue_ = std::move(value);
    changed();
}
