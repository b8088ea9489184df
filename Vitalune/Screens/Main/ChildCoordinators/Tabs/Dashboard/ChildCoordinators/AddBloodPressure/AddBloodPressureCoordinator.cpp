/*
 * Passes the parent, the dependencies and the entry's name on to the modal placeholder flow, and
 * keeps the tap date and opening spot, which cannot change once the coordinator is made.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildCoordinators/AddBloodPressure/AddBloodPressureCoordinator.hpp"

AddBloodPressureCoordinator::AddBloodPressureCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies, Foundation::Date tapDate,
    AddBloodPressureSpot openSpot)
    : PlaceholderModalFlowCoordinator(parentViewController, std::move(dependencies),
                                      ModalTransition::fullScreen(), "Blood pressure entry",
                                      std::nullopt),
      date(tapDate), spot(openSpot) {}
