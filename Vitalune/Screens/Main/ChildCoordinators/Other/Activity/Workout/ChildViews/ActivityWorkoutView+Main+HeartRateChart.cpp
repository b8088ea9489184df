#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+Main+HeartRateChart.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "Foundation/Characters.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+SleepChart.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+PanelText.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

#include <algorithm>
#include <cmath>

namespace ActivityWorkoutView::MainView {

namespace {

bool recordedByPhone(const HKWorkoutItem& item) {
    return Foundation::lowercased(item.deviceType).find("iphone") != std::string::npos;
}

} // namespace

void HeartRateChart::GraphView::draw(const CGRect& rect) {
    const auto context = UIGraphicsGetCurrentContext();
    if (!context || samples.size() < 2) return;
    // A sample that is not a finite number is left out of the scale and of the line.
    const auto finite = [](double value) { return std::isfinite(value); };
    const auto first = std::find_if(samples.begin(), samples.end(), finite);
    if (first == samples.end()) return;
    double low = *first;
    double high = *first;
    for (const auto value : samples) {
        if (!finite(value)) continue;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    const double span = high - low > 0 ? high - low : 1;
    const auto point = [&](std::size_t i) {
        return CGPoint{rect.size.width * static_cast<double>(i) / static_cast<double>(samples.size() - 1),
                       rect.size.height * (1 - (samples[i] - low) / span)};
    };
    context->beginPath();
    bool started = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (!finite(samples[i])) continue;
        if (started) {
            context->addLine(point(i));
        } else {
            context->move(point(i));
            started = true;
        }
    }
    context->setStrokeColor(UIColor::make("#FF244C")->cgColor());
    context->setLineWidth(2);
    context->strokePath();
}

HeartRateChart::HeartRateChart() : AppSubView(CGRect::zero()), graphView(make<GraphView>()) {}

void HeartRateChart::setupViews() {
    workoutStartIconImageView->setImage(UIImage::named("ActivityWorkout/ico_workout-start"));
    workoutEndIconImageView->setImage(UIImage::named("ActivityWorkout/ico_workout-end"));
    for (const auto& label : {workoutStartLabel, workoutEndLabel}) {
        label->setTextColor(UIColor::whiteColor());
        if (const auto font = UIFont::make("SFProDisplay-Regular", 12)) label->setFont(*font);
    }
    addSubview(chartContent);
    chartContent->addSubview(graphView);
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             workoutStartIconImageView, workoutEndIconImageView, workoutStartLabel, workoutEndLabel}) {
        addSubview(view);
    }
}

void HeartRateChart::setup() {
    AppSubView::setup();
    graphView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    ActivitySleepView::MainView::SleepChart::layoutTimes(chartContent, workoutStartIconImageView,
                                                         workoutEndIconImageView, workoutStartLabel,
                                                         workoutEndLabel);
    makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(workoutStartLabel->bottomAnchor()).offset(20);
    });
}

void HeartRateChart::configure(const HKWorkoutItem& item) {
    using DashboardView::PanelText::shortTimeText;
    using DashboardView::PanelText::uppercased;
    workoutStartLabel->setText(uppercased(shortTimeText(item.startDate)));
    workoutEndLabel->setText(uppercased(shortTimeText(item.endDate)));
    graphView->samples = recordedByPhone(item) ? std::vector<double>{} : item._hr;
    graphView->setNeedsDisplay();
    const auto mean = item.averageHeartRate();
    const bool hasMean = mean && *mean > 0;
    chartContent->setHidden(!hasMean);
    chartContent->makeConstraints([hasMean](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
        make.height().equalTo(hasMean ? 230 : 24);
    });
}

} // namespace ActivityWorkoutView::MainView
