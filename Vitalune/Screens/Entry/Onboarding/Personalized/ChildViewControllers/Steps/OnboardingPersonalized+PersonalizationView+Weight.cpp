/*
 * Runs the weight wheel and keeps the picked weight as text. setColumns fills the wheel for the
 * current unitSystem, fillPicker sets the first weight, and layoutPicker sends later picks to
 * selectionChanged. A new unit rebuilds the numbers and converts the stored weight; another pick
 * replaces it with the row's text.
 */
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Weight.hpp"

#include "Foundation/DoubleText.hpp"

using WeightView = OnboardingPersonalizedViewPersonalizationViewWeightView;

namespace {

const char* const weightDescription =
    "By utilizing this data, we can determine your BMI and examine the influence of your body "
    "mass on your heart's performance. Preserving a healthy weight is vital for heart health, as "
    "an abundance of body mass can elevate the risks associated with cardiovascular issues.";

const char* const weightImperialTitle = "lb";
const char* const weightMetricTitle = "kg";

} // namespace

WeightView::OnboardingPersonalizedViewPersonalizationViewWeightView()
    : StepView("OnboardingPersonalized/ico_weight", weightDescription, "Your weight",
               AnalyticsOnboardingEvent::weightPassed()),
      weightView(make<SettingsViewProfileViewBaseRowPickerPickerView>()) {}

void WeightView::setColumns() {
    auto columns = pickerItems(type, unitSystem);
    // Takes the first column alone, so pickerItems has to give at least one for weight. The units
    // follow in column 1, which selectionChanged relies on.
    weightView->items = {std::move(columns.front()), {weightImperialTitle, weightMetricTitle}};
    weightView->pickerView->reloadAllComponents();
}

void WeightView::fillPicker() {
    setColumns();
    // Row 90 and the text "140" have to name the same weight, as nothing here reads the row back;
    // change them together.
    weightView->pickerView->selectRow(90, 0, false);
    currentValue = "140";
}

void WeightView::layoutPicker() {
    layoutWheel(weightView);
    const auto weak =
        std::weak_ptr<WeightView>(std::static_pointer_cast<WeightView>(shared_from_this()));
    weightView->rowSelected()
        .subscribe([weak](const std::pair<int, int>&) {
            if (const auto self = weak.lock()) self->selectionChanged();
        })
        .disposed(disposeBag);
}

void WeightView::selectionChanged() {
    // Read before any rebuild, so on a unit switch number still belongs to the old column and is
    // not used.
    const auto [number, unit, third] = weightView->selection();
    (void)third;
    if (unit) {
        const auto old = unitSystem;
        unitSystem = *unit == weightImperialTitle ? UnitSystem::imperial : UnitSystem::metric;
        if (unitSystem != old) {
            setColumns();
            weightView->pickerView->selectRow(static_cast<int>(unitSystem), 1, false);
            if (!currentValue) return;
            const auto weight = Foundation::doubleFromText(*currentValue);
            if (!weight) return;
            // currentValue is still in the old unit here: after 140 lb and a switch to kg, 140
            // goes in with false for metric.
            const auto row = weightSelection(weight, unitSystem == UnitSystem::imperial);
            if (!row) return;
            weightView->pickerView->selectRow(row->row.row, 0, true);
            // The stored text now has to be in the new unit, because the next switch converts from
            // it again.
            currentValue = Foundation::doubleDescription(row->value);
            return;
        }
    }
    // Reached when the unit has not changed, so the row's text is stored without conversion.
    currentValue = number;
}
