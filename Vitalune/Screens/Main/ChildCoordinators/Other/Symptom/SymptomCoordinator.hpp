#pragma once
// The symptom screen's flow, presented full screen over the given controller: each appearance
// stores its date ("symptomsMeasurementDate") and sends "measure_symptoms_open" with the spot;
// a close request (the close button, or continue after its save) dismisses the screen, and
// each disappearance after that reports the spot on the router's symptoms notice. Main queue
// only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Models/SymptomSpot.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Symptom/SymptomViewController.hpp"

#include <memory>

class SymptomCoordinator : public ModalCoordinator {
public:
    using Spot = SymptomSpot;

    SymptomCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                       std::shared_ptr<Dependencies> dependencies, Spot spot);

    const std::shared_ptr<SymptomViewController> viewController;
    const std::shared_ptr<SymptomViewModel> viewModel;
    const Spot spot;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
