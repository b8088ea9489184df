#pragma once
// The symptom screen: the close button asks the view model to close; continue hands the view's
// ticked list to the view model's save. Made by its coordinator; main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Symptom/SymptomView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Symptom/SymptomViewModel.hpp"

class SymptomViewController : public AppViewController<SymptomView, SymptomViewModel> {
public:
    void bind() override;
};
