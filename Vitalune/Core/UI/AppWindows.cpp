/*
 * Finds the auxiliary windows by casting the application's delegate; another delegate type gives
 * null.
 */
#include "Vitalune/Core/UI/AppWindows.hpp"

#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIApplication.hpp"

std::shared_ptr<AppWindows> AppWindows::ofApplication() {
    return std::dynamic_pointer_cast<AppWindows>(UIApplication::shared()->delegate());
}
