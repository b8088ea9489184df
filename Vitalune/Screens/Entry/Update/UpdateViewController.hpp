#pragma once
// The update screen: runs the three migration steps when bound and asks to close once all have
// reported and at least 3 s have passed. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Entry/Update/UpdateView.hpp"
#include "Vitalune/Screens/Entry/Update/UpdateViewModel.hpp"

class UpdateViewController : public AppViewController<UpdateView, UpdateViewModel> {
public:
    void bind() override;
};
