#pragma once
// The two information screens the dashboard's health-insight cards open, for now in their least
// form: a plain screen with its title and "Continue", which closes it. The measuring-device screen
// has a delegate the dashboard sets (it calls it nothing yet). Main queue only.

#include "Vitalune/Screens/Placeholder/ResultFlows.hpp"

#include <memory>

namespace DashboardView {

class MesuringDeviceInfoViewControllerDelegate {
public:
    virtual ~MesuringDeviceInfoViewControllerDelegate() = default;
};

// How to connect a measuring device.
class MesuringDeviceInfoViewController : public ClosingPlaceholderViewController {
public:
    MesuringDeviceInfoViewController() : ClosingPlaceholderViewController("Measuring devices") {}
    std::weak_ptr<MesuringDeviceInfoViewControllerDelegate> delegate;
};

// How to measure with a watch.
class HowToMeasureWatchInfoViewController : public ClosingPlaceholderViewController {
public:
    HowToMeasureWatchInfoViewController()
        : ClosingPlaceholderViewController("Measuring with a watch") {}
};

} // namespace DashboardView
