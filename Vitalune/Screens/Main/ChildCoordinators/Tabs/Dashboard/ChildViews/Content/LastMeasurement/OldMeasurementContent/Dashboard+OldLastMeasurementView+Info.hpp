#pragma once
// The old card's summary of one measurement: a looping background of the score band's frames
// (started by the owner, never by the view), the upper-cased title with a HealthKit marker for
// imported records and the date line, a rule, and three columns (pulse, score, HRV) that count up
// from 0 over 1 s on every configure. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Reusable/CountingLabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView.hpp"

#include <string>
#include <vector>

class DashboardView::OldLastMeasurementView::InfoView : public ZoomInOutView {
public:
    // An icon, a title, a counting value and (but for the score) a unit, centred.
    class Column : public AppSubView {
    public:
        Column(const char* iconName, const char* titleKey, const char* unitKey, bool isScore);
        const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
        const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<CountingLabel> valueLabel = Foundation::makeShared<CountingLabel>();
        const std::shared_ptr<UILabel> unitLabel = Foundation::makeShared<UILabel>();
        // Counts from 0 to `value` over 1 s.
        void count(long long value);

    protected:
        void setup() override;

    private:
        const char* iconName_;
        const char* titleKey_;
        const char* unitKey_;
        bool isScore_;
    };
    class PulseView;
    class ScoreView;
    class HrvView;

    InfoView();
    [[nodiscard]] std::string className() const override { return "InfoView"; }

    std::optional<HealthVariability> item;

    const std::shared_ptr<UIImageView> bgImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> healthKitMarkerImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> dateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> topLineImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<PulseView> pulseView;
    const std::shared_ptr<ScoreView> scoreView;
    const std::shared_ptr<HrvView> hrvView;

    void configure(const HealthVariability& measurement);
    // "dashboard_date_at_time" with "{date}" ("MMM dd") and "{time}" (short time) filled in.
    void dateText(const HealthVariability& measurement);

    // The frame-name prefix of the score's band.
    [[nodiscard]] static std::string bandPrefix(long long score);
    // The 41 frame names: prefix + 0 ... prefix + 39, then prefix + 0 again.
    [[nodiscard]] static std::vector<std::string> frameNames(long long score);
    // Medium 32 with line height 32, as the pulse and HRV values are set.
    static void styleValueLabel(UILabel& label);

protected:
    void setup() override;

private:
    void placeTitle(bool besideMarker);
};

class DashboardView::OldLastMeasurementView::InfoView::PulseView : public Column {
public:
    PulseView();
    [[nodiscard]] std::string className() const override { return "PulseView"; }
};

class DashboardView::OldLastMeasurementView::InfoView::ScoreView : public Column {
public:
    ScoreView();
    [[nodiscard]] std::string className() const override { return "ScoreView"; }
    const std::shared_ptr<UIImageView> leftLineImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> rightLineImageView = Foundation::makeShared<UIImageView>();

protected:
    void setup() override;
};

class DashboardView::OldLastMeasurementView::InfoView::HrvView : public Column {
public:
    HrvView();
    [[nodiscard]] std::string className() const override { return "HrvView"; }
};
