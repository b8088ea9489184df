#pragma once
// A row of the symptom screen's list: the check box ("Symptoms/ico_check_box_off" and "…_on")
// at the row's left, centred on a semibold 20 title, the row as tall as its title. Made with
// make<>(element); main queue only.

#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/SymptomCheckItemView.hpp"

class SymptomViewItemView : public SymptomCheckItemView {
public:
    explicit SymptomViewItemView(Element element);

    [[nodiscard]] std::string className() const override { return "SymptomView.ItemView"; }
};
