#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+HeartRate.hpp"

#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

#include <algorithm>
#include <cctype>

namespace ActivityWorkoutView {

void HeartRateView::configure(const HKWorkoutItem& item) {
    auto device = item.deviceType;
    std::transform(device.begin(), device.end(), device.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    show(device.find("iphone") != std::string::npos ? std::vector<double>{} : item._hr);
}

} // namespace ActivityWorkoutView
