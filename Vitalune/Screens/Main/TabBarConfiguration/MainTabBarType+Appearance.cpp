/*
 * Maps a tab kind to its asset names, images and title. The image names are built from the kind's
 * raw value, so renaming a raw value means renaming its assets too.
 */
#include "Vitalune/Screens/Main/TabBarConfiguration/MainTabBarType+Appearance.hpp"

#include "Foundation/Bundle.hpp"
#include "UIKit/UIImage.hpp"

std::string imageName(MainTabBarType type) {
    return "TabItem/ico_" + std::string(rawValue(type));
}

// For a raw value of "x" the pair is "TabItem/ico_x" and "TabItem/ico_x_selected".
std::string selectedImageName(MainTabBarType type) { return imageName(type) + "_selected"; }

std::shared_ptr<UIImage> image(MainTabBarType type) { return UIImage::named(imageName(type)); }

std::shared_ptr<UIImage> selectedImage(MainTabBarType type) {
    return UIImage::named(selectedImageName(type));
}

std::string title(MainTabBarType type) {
    // The key stays null for a kind without a case, so a new kind needs its own case before the
    // lookup below.
    const char* key = nullptr;
    switch (type) {
    case MainTabBarType::feed: key = "tab_bar_dashboard"; break;
    case MainTabBarType::measure: key = "tab_bar_measure"; break;
    case MainTabBarType::challenge: key = "tab_bar_challenge"; break;
    case MainTabBarType::aicoach: return "AI Coach";
    case MainTabBarType::insights: key = "tab_bar_insights"; break;
    }
    return Foundation::Bundle::main()->localizedString(key, "", "Localization");
}
