#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/SymptomView+ItemView.hpp"

SymptomViewItemView::SymptomViewItemView(Element element)
    : SymptomCheckItemView(element, {.offImage = "Symptoms/ico_check_box_off",
                                     .onImage = "Symptoms/ico_check_box_on",
                                     .titleSize = 20,
                                     .height = std::nullopt,
                                     .iconLeft = 0}) {}
