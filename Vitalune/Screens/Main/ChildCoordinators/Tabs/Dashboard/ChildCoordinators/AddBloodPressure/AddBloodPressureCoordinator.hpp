#pragma once
// The blood-pressure entry, presented full screen over the controller it is given, for the date
// of the tap and the place it was opened from. For now a plain screen with the entry's name
// whose "Continue" closes it without saving. Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewModel.hpp"
#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"
#include "Foundation/Date.hpp"

#include <memory>

class AddBloodPressureCoordinator : public PlaceholderModalFlowCoordinator {
public:
    AddBloodPressureCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                std::shared_ptr<Dependencies> dependencies, Foundation::Date date,
                                AddBloodPressureSpot spot);

    const Foundation::Date date;
    const AddBloodPressureSpot spot;
};
