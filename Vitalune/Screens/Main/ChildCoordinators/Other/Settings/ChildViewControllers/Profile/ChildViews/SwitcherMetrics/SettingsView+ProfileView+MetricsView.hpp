#pragma once
// The profile editor's unit switch: "lb and ft" (imperial, segment 0) and "kg and cm" (metric,
// segment 1) on a fluid segmented control in the HRV profile's look. A person's pick is emitted
// on changedSubject; configure() only shows one. Main queue only.

#include "Vitalune/Reusable/QWFluidSegmentedControl.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/SettingsView+ProfileView.hpp"

#include "Rx/PublishSubject.hpp"

class SettingsView::ProfileView::MetricsView : public AppSubView,
                                               public QWFluidSegmentedControlDataSource,
                                               public QWFluidSegmentedControlDelegate {
public:
    MetricsView();

    [[nodiscard]] std::string className() const override { return "MetricsView"; }

    // Shows `system` without emitting.
    void configure(UnitSystem system);
    // The localised title of segment `index`; none past the second.
    [[nodiscard]] static std::optional<std::string> segmentTitle(int index);
    // A person moved the selector to `index`.
    void segmentChanged(int index);

    int numberOfSegmentsInSegmentedControl(QWFluidSegmentedControl& control) override;
    std::optional<std::string> titleForSegmentAtIndex(QWFluidSegmentedControl& control,
                                                      int index) override;
    std::optional<std::vector<UIColor>>
    gradientColorsForSelectedSegmentAtIndex(QWFluidSegmentedControl& control, int index) override;
    std::optional<std::vector<UIColor>> gradientColorsForBounce(QWFluidSegmentedControl& control,
                                                                Bounce bounce) override;
    void didChangeFromSegmentAtIndex(QWFluidSegmentedControl& control, int fromIndex,
                                     int toIndex) override;

    Rx::PublishSubject<UnitSystem> changedSubject;
    const std::shared_ptr<QWFluidSegmentedControl> segmentedControl;
    UnitSystem unitSystem = UnitSystem::imperial;

protected:
    void setupViews() override;
    void setup() override;
};
