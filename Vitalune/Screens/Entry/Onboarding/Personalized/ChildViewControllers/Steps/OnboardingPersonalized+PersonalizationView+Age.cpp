#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Age.hpp"

#include "Vitalune/Models/User/ProfileUnits.hpp"

#include "Foundation/DoubleText.hpp"

#include <cmath>

using AgeView = OnboardingPersonalizedViewPersonalizationViewAgeView;

namespace {

const char* const ageDescription =
    "As a muscular organ, your heart has the potential to weaken with the passage of time. As you "
    "age, you may observe that your heart rate doesn't rise as significantly during periods of "
    "exercise or stress when compared to your younger years. Providing us with your age will "
    "enable us to tailor heart health advice that is most pertinent to your current stage in "
    "life.";

} // namespace

AgeView::OnboardingPersonalizedViewPersonalizationViewAgeView()
    : StepView("OnboardingPersonalized/ico_age", ageDescription, "Your age",
               AnalyticsOnboardingEvent::agePassed()),
      ageView(make<SettingsViewProfileViewBaseRowPickerPickerView>()) {}

void AgeView::fillPicker() {
    ageView->items = pickerItems(ProfileItemType::age, std::nullopt);
    ageView->pickerView->reloadAllComponents();
    ageView->pickerView->selectRow(17, 0, false);
}

void AgeView::layoutPicker() {
    layoutWheel(ageView);
    const auto weak = std::weak_ptr<AgeView>(std::static_pointer_cast<AgeView>(shared_from_this()));
    ageView->rowSelected()
        .subscribe([weak](const std::pair<int, int>&) {
            const auto self = weak.lock();
            if (!self) return;
            const auto age = Foundation::doubleFromText(self->ageView->selectedValues().first);
            if (age && *age == std::trunc(*age)) self->selectedAge = static_cast<int>(*age);
        })
        .disposed(disposeBag);
}
