#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+Stages.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/Int+TwoDigits.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep+Stages+Item.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+PanelText.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

namespace DashboardView {

using Stages = ActivityBlackView::SleepView::StagesView;

namespace {

constexpr const char* awakeHex = "#FF8F5E";
constexpr const char* remHex = "#00C2FF";
constexpr const char* lightHex = "#0085FF";
constexpr const char* deepHex = "#AF4AFF";

// `part` hundredths of `total`, rounded; 0 when the total is 0.
std::int64_t share(double part, double total) { return roundedInt(part * 100 / total); }

} // namespace

Stages::StagesView() : StagesView(CGRect::zero()) {}

Stages::StagesView(const CGRect& frame) : AppSubView(frame) {}

void Stages::setupViews() {
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setDistribution(UIStackView::Distribution::fill);
    stackView->setSpacing(3);
    addSubview(stackView);
}

void Stages::setup() {
    AppSubView::setup();
    stackView->makeConstraints(
        [](ConstraintMaker& make) { make.left().top().right().equalToSuperview(); });
    makeConstraints([&](ConstraintMaker& make) { make.bottom().equalTo(stackView->bottomAnchor()); });
}

void Stages::configure(const HKSleepHeartRate& sleep) {
    removeAllArrangedSubviewsAndConstraints(*stackView);
    const auto& range = sleep.sleepRange;
    const auto addRow = [&](const char* key, std::int64_t percent, const std::string& duration,
                            const char* hex) {
        stackView->addArrangedSubview(make<ItemView>(PanelText::localized(key), percent, duration,
                                                     *UIColor::make(hex)));
    };
    if (range.hasNoWatchGroups()) {
        const auto asleepText = range.asleepTimeText();
        const auto inBed = range.inBedInterval();
        const auto inBedMinutes =
            minutes(inBed ? ::durationText(inBed->startTime, inBed->endTime) : asleepText);
        const auto asleepMinutes = minutes(asleepText);
        const auto asleep = share(static_cast<double>(asleepMinutes), static_cast<double>(inBedMinutes));
        const auto awakeText = ::durationText(inBedMinutes - asleepMinutes);
        if (100 - asleep != 0 || awakeText != "0:00") {
            addRow("new_dashboard_cards.activity.sleep_awake", 100 - asleep, awakeText, awakeHex);
        }
        addRow("new_dashboard_cards.activity.sleep_sleep", asleep, asleepText, deepHex);
        return;
    }
    const auto stages = range.stageDurations();
    const auto total = static_cast<double>(stages.awake + stages.rem + stages.core + stages.deep);
    const auto awake = share(static_cast<double>(stages.awake), total);
    const auto rem = share(static_cast<double>(stages.rem), total);
    const auto deep = share(static_cast<double>(stages.deep), total);
    addRow("new_dashboard_cards.activity.sleep_awake", awake, sleepDurationText(stages.awake),
           awakeHex);
    addRow("new_dashboard_cards.activity.sleep_rem", rem, sleepDurationText(stages.rem), remHex);
    addRow("new_dashboard_cards.activity.sleep_light", 100 - (awake + rem + deep),
           sleepDurationText(stages.core), lightHex);
    addRow("new_dashboard_cards.activity.sleep_deep", deep, sleepDurationText(stages.deep), deepHex);
}

} // namespace DashboardView

std::string durationText(std::int64_t minutes) {
    if (minutes < 60) return (minutes < 10 ? "0:0" : "0:") + std::to_string(minutes);
    return std::to_string(minutes / 60) + ":" + twoDigitString(minutes % 60);
}
