#pragma once
// A row of the personalisation block's symptoms page: 48 points tall, the check box
// ("Symptoms/ico_check_box_off_new" and "Symptoms/ico_check_box_on") 2 points in and centred, a
// semibold 17 title and a divider along the bottom (none under "none"). Made with
// make<>(element); main queue only.

#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/SymptomCheckItemView.hpp"

class PersonalizationBlockViewSymptomsCellItemView : public SymptomCheckItemView {
public:
    explicit PersonalizationBlockViewSymptomsCellItemView(Element element);

    [[nodiscard]] std::string className() const override { return "SymptomsCell.ItemView"; }
};
