#pragma once
// The tablet test of the measure screen's layout: the main screen's idiom is pad, or the device's
// model name contains "ipad" in any letter case. Main queue only.

#include "UIKit/UIDevice.hpp"
#include "UIKit/UIScreen.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace MeasureDevice {

inline bool isPad() {
    if (UIScreen::mainScreen()->traitCollection().userInterfaceIdiom == UIUserInterfaceIdiom::pad)
        return true;
    std::string model = UIDevice::current()->model();
    std::transform(model.begin(), model.end(), model.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return model.find("ipad") != std::string::npos;
}

} // namespace MeasureDevice
