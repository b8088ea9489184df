/*
 * Runs the height wheel and turns its rows into one stored height. setColumns fills the wheel for
 * the current unitSystem, fillPicker sets the first height, and layoutPicker sends later picks to
 * selectionChanged. That method either rebuilds the columns for a new unit or stores the newly
 * picked height, not both in one call.
 */
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/Steps/OnboardingPersonalized+PersonalizationView+Height.hpp"

using HeightView = OnboardingPersonalizedViewPersonalizationViewHeightView;

namespace {

const char* const heightDescription =
    "Utilizing this information allows us to compute your BMI and assess the impact of your body "
    "mass on your heart's functionality. Sustaining a healthy weight is essential for heart "
    "well-being, as an excess of body mass can elevate the risks associated with cardiovascular "
    "issues.";

const char* const heightImperialTitle = "ft/in";
const char* const heightMetricTitle = "m/cm";

} // namespace

HeightView::OnboardingPersonalizedViewPersonalizationViewHeightView()
    : StepView("OnboardingPersonalized/ico_height", heightDescription, "Your height",
               AnalyticsOnboardingEvent::heightPassed()),
      heightView(make<SettingsViewProfileViewBaseRowPickerPickerView>()) {}

void HeightView::setColumns() {
    auto columns = pickerItems(type, unitSystem);
    // columns[2] is read below, so fewer than three columns leave the wheel as it was. The column
    // at index 1 is skipped on purpose of the layout: the wheel shows two number columns and the
    // units.
    if (columns.size() < 3) return;
    heightView->items = {
        std::move(columns[0]), std::move(columns[2]), {heightImperialTitle, heightMetricTitle}};
    heightView->pickerView->reloadAllComponents();
}

void HeightView::fillPicker() {
    setColumns();
    // The rows and the text "5", "7" are set separately, so they have to name the same height;
    // change them together.
    heightView->pickerView->selectRow(2, 0, false);
    heightView->pickerView->selectRow(7, 1, false);
    currentValue = profileHeightText(std::string("5"), std::string("7"));
}

void HeightView::layoutPicker() {
    layoutWheel(heightView);
    const auto weak =
        std::weak_ptr<HeightView>(std::static_pointer_cast<HeightView>(shared_from_this()));
    heightView->rowSelected()
        .subscribe([weak](const std::pair<int, int>&) {
            if (const auto self = weak.lock()) self->selectionChanged();
        })
        .disposed(disposeBag);
}

void HeightView::selectionChanged() {
    const auto [major, minor, unit] = heightView->selection();
    const auto old = unitSystem;
    if (unit) unitSystem = *unit == heightImperialTitle ? UnitSystem::imperial : UnitSystem::metric;
    if (!minor) return;
    if (unit && unitSystem != old) {
        // unitSystem is already the new one here, as setColumns reads it. The cast below relies on
        // the enum's numbers following the order of the titles in the unit column.
        setColumns();
        heightView->pickerView->selectRow(static_cast<int>(unitSystem), 2, false);
        // currentValue is only read during a switch, so going from ft/in to m/cm and back does not
        // pile up rounding. Without a matching row the number columns are not moved.
        if (const auto rows = heightSelection(currentValue, unitSystem)) {
            heightView->pickerView->selectRow(rows->major.row, 0, true);
            heightView->pickerView->selectRow(rows->minor.row, 1, true);
        }
        return;
    }
    // The two calls differ only in the type of the second argument, a string for inches and an
    // optional for centimetres, so keep the dereference in the first alone.
    currentValue = unitSystem == UnitSystem::imperial ? profileHeightText(major, *minor)
                                                      : profileHeightText(major, minor);
}
