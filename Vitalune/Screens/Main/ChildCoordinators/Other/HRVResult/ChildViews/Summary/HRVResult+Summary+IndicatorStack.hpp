#pragma once
// The summary block's row of three equal columns: the mean heart rate, the HRV score with its
// unit, and the health score in per cent, each a white value over a grey caption, with a 1-pt
// line before the second and third. Made with make<IndicatorStackView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary.hpp"

#include <string>

namespace HRVResult {

class SummaryView::IndicatorStackView : public AppSubView {
public:
    class HeartRateView;
    class HRVView;
    class ReadinessView;

    IndicatorStackView();

    [[nodiscard]] std::string className() const override { return "IndicatorStackView"; }

    const std::shared_ptr<HeartRateView> heartRateView;
    const std::shared_ptr<HRVView> hrvView;
    const std::shared_ptr<ReadinessView> readinessView;

protected:
    void setupViews() override;
    void setup() override;
};

// The heart-rate column: the rounded mean rate followed by the unit text, over "bpm_title".
class SummaryView::IndicatorStackView::HeartRateView : public AppSubView {
public:
    HeartRateView();
    [[nodiscard]] std::string className() const override { return "HeartRateView"; }

    // The caption's look: "bpm_title" in "6C6C6C" medium 13, shrinking to half size.
    static void styleTitleLabel(UILabel& label);
    // The rounded mean rate, `unitSeparator` and the unit text.
    void configure(const HealthVariability& healthVariability);

    const std::shared_ptr<UILabel> valueLabel;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    // Between the value and its unit: a space, as English writes "72 bpm" and "37 points".
    std::string unitSeparator = " ";

protected:
    void setupViews() override;
    void setup() override;
};

// The HRV and health-score columns: a separator line, the value and the caption.
class SummaryView::IndicatorStackView::HRVView : public AppSubView {
public:
    HRVView();
    [[nodiscard]] std::string className() const override { return "HRVView"; }

    // The rounded HRV score, `unitSeparator` and the unit text.
    void configure(const HealthVariability& healthVariability);

    const std::shared_ptr<UIImageView> lineImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> valueLabel;
    const std::shared_ptr<UILabel> titleLabel;
    // Between the value and its unit: a space, as English writes "72 bpm" and "37 points".
    std::string unitSeparator = " ";

protected:
    explicit HRVView(std::shared_ptr<UILabel> titleLabel);
    void setupViews() override;
    void setup() override;
};

class SummaryView::IndicatorStackView::ReadinessView : public HRVView {
public:
    ReadinessView();
    [[nodiscard]] std::string className() const override { return "ReadinessView"; }

    static void styleTitleLabel(UILabel& label);
    void configure(const HealthVariability& healthVariability);
};

} // namespace HRVResult
