/*
 * Fixes the look of one symptoms row, with its images, title size, height and icon inset, and
 * leaves the rest to the base view, which receives the element.
 */
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/PersonalizationBlockView+SymptomsCell+ItemView.hpp"

PersonalizationBlockViewSymptomsCellItemView::PersonalizationBlockViewSymptomsCellItemView(
    Element element)
    : SymptomCheckItemView(element, {.offImage = "Symptoms/ico_check_box_off_new",
                                     .onImage = "Symptoms/ico_check_box_on",
                                     .titleSize = 17,
                                     .height = 48,
                                     .iconLeft = 2}) {}
