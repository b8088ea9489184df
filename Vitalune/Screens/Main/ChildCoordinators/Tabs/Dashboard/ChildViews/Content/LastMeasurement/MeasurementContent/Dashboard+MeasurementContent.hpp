#pragma once
// One measurement in a white rounded row of five columns: the balance score in a colour band,
// the mean pulse and the HRV score with the interpreter's units, a HealthKit icon for imported
// records, and the date and time; in the history also a line of how many intervals it left out.
// It only displays; owners put their own tap recognisers on it
// and read `item`. The whole row shrinks while pressed. Made with make<MeasurementContentView>();
// main queue only.

#include "Foundation/Shared.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace DashboardView {

class MeasurementContentView : public AppSubView {
public:
    // The least space between two neighbouring columns.
    static constexpr CGFloat minimumColumnGap = 8;
    // The engine service's interpretation; only the unit text is read here.
    using Interpreter = std::function<HMHealthMonitor::Interpretation(
        HealthMonitor::InterpretationType, const HealthVariability&)>;

    // A value column: a title over a value; the hidden sizing label holds the widest value the
    // column expects and so sets the column's width.
    class ValueColumn : public AppSubView {
    public:
        ValueColumn();
        const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UILabel> invisibleValueLabel = Foundation::makeShared<UILabel>();

    protected:
        void setup() override;
        // Writes "n unit" and sizes the column for "widest unit".
        void showValue(double value, const std::string& unit, const char* widest);
        // How firmly the column keeps its width when the row is too narrow for all columns: the
        // lower, the sooner its labels shrink their fonts and then end in an ellipsis.
        void yieldWidth(UILayoutPriority priority);
    };
    class ScoreView;
    class PulseView;
    class HrvView;
    class SourceView;
    class DateView;

    MeasurementContentView();
    explicit MeasurementContentView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "MeasurementContentView"; }

    // The record last given to configure; owners read it on a tap.
    std::optional<HealthVariability> item;

    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<ScoreView> scoreView;
    const std::shared_ptr<PulseView> pulseView;
    const std::shared_ptr<HrvView> hrvView;
    const std::shared_ptr<SourceView> sourceView;
    const std::shared_ptr<DateView> dateView;
    // Under the columns where the owner asks for it (showsLeftOut): how many of the collected
    // intervals the measurement left out, when it left out any.
    const std::shared_ptr<UILabel> leftOutLabel = Foundation::makeShared<UILabel>();

    // The extra height of a row whose left-out line shows.
    static constexpr CGFloat leftOutLineHeight = 18;
    // Whether `measurement` has a left-out line to show: some of its intervals were left out.
    [[nodiscard]] static bool hasLeftOutLine(const HealthVariability& measurement);
    // Whether the row shows the left-out line of the records it is given (off by default).
    bool showsLeftOut = false;

    void configure(const HealthVariability& healthVariability, const Interpreter& interpreter);

protected:
    void setupViews() override;
    void setup() override;

private:
    // The columns down to the row's bottom, or above the left-out line.
    void placeColumns(bool aboveLeftOut);
};

class MeasurementContentView::ScoreView : public ValueColumn {
public:
    [[nodiscard]] std::string className() const override { return "ScoreView"; }
    // "73%" in red up to 24, orange from 25 to 50, green from 51.
    void setPercentValue(long long value);

protected:
    void setupViews() override;
};

class MeasurementContentView::PulseView : public ValueColumn {
public:
    [[nodiscard]] std::string className() const override { return "PulseView"; }
    void configure(const HealthVariability& healthVariability, const Interpreter& interpreter);

protected:
    void setupViews() override;
};

class MeasurementContentView::HrvView : public ValueColumn {
public:
    [[nodiscard]] std::string className() const override { return "HrvView"; }
    void configure(const HealthVariability& healthVariability, const Interpreter& interpreter);
    // Semibold 15 in "#597086", shrinking to half size.
    static void styleValueLabel(UILabel& label);

protected:
    void setupViews() override;
};

class MeasurementContentView::SourceView : public AppSubView {
public:
    SourceView();
    [[nodiscard]] std::string className() const override { return "SourceView"; }
    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    // Shown at creation; only owners change it.
    const std::shared_ptr<UIImageView> indicatorView = Foundation::makeShared<UIImageView>();

protected:
    void setup() override;
};

class MeasurementContentView::DateView : public AppSubView {
public:
    DateView();
    [[nodiscard]] std::string className() const override { return "DateView"; }
    const std::shared_ptr<UILabel> dateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> timeLabel = Foundation::makeShared<UILabel>();

    // "Dec 14" (capitalised, no dots) over the upper-cased short time.
    void configure(Foundation::Date date);

protected:
    void setup() override;
};

} // namespace DashboardView
