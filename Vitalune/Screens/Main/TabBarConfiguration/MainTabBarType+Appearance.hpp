#pragma once
// The images and titles the custom tab bar draws for each tab kind. Main queue only.

#include "Vitalune/Models/MainTabBarType.hpp"

#include <memory>
#include <string>

class UIImage;

[[nodiscard]] std::string imageName(MainTabBarType type);
[[nodiscard]] std::string selectedImageName(MainTabBarType type);
[[nodiscard]] std::shared_ptr<UIImage> image(MainTabBarType type);
[[nodiscard]] std::shared_ptr<UIImage> selectedImage(MainTabBarType type);
// The localised title; the coach's is "AI Coach" in every language.
[[nodiscard]] std::string title(MainTabBarType type);
