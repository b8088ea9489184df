#pragma once
// Two rows of the summary block: the heart-rate report (a heart, the rate's range and its
// average) and the parameter stack, three 270-degree gauges for stress, tension and energy with
// their values and captions (drawn at 90 % on four-inch phones and tablets). Made with make<T>();
// main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Reusable/Circular.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary.hpp"

#include <cstdint>
#include <string>

namespace HRVResult {

class SummaryView::HeartRateReportView : public AppSubView {
public:
    HeartRateReportView();
    [[nodiscard]] std::string className() const override { return "HeartRateReportView"; }

    void configure(const HealthVariability& healthVariability);

    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> rangeLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> avgLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;
};

class SummaryView::ParameterStackView : public AppSubView {
public:
    class ItemView;

    ParameterStackView();
    [[nodiscard]] std::string className() const override { return "ParameterStackView"; }

    void configure(const HealthVariability& healthVariability);

    const std::shared_ptr<ItemView> stressView;
    const std::shared_ptr<ItemView> tensionView;
    const std::shared_ptr<ItemView> energyView;
    const std::shared_ptr<UIStackView> stackView;

protected:
    void setupViews() override;
    void setup() override;
};

class SummaryView::ParameterStackView::ItemView : public AppSubView {
public:
    // The value arc's view tag.
    static constexpr std::int64_t valueArcTag = 100;

    ItemView();
    [[nodiscard]] std::string className() const override { return "ParameterItemView"; }

    // The caption's look: "#6C6C6C" regular, 12 pt on the smaller phones and tablets, else 14.
    static void styleTitleLabel(UILabel& label);
    // The arc's share of the ring for a per-cent value: three quarters of it, at least 1.5 (also
    // for a value that is not finite).
    [[nodiscard]] static CGFloat arcPercentage(double value);

    // Sets both labels and puts a new value arc over the track in place of the last one (hidden
    // below 1).
    void configure(const std::string& title, double value);
    // 88 wide (the ring), so a proportional row shares its width equally among its gauges.
    [[nodiscard]] CGSize intrinsicContentSize() const override;
    // Fits the title to its text.
    void draw(const CGRect& rect) override;

    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<Circular> circularBg;
    // The arc of the last configure; null before.
    std::shared_ptr<Circular> valueArc;

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace HRVResult
