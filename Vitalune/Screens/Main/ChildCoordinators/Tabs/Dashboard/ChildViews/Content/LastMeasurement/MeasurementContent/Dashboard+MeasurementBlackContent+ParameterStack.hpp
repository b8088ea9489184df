#pragma once
// The three ring gauges at the bottom of the dark measurement card (stress, tension, energy):
// an open three-quarter ring with a dark track and a white arc as long as the value in percent,
// a grey title over the value inside. Drawn at 90 % on compact devices. Main queue only.

#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Reusable/Circular.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent.hpp"

class DashboardView::MeasurementBlackContentView::ParameterStackView : public AppSubView {
public:
    class ItemView;

    ParameterStackView();
    [[nodiscard]] std::string className() const override { return "ParameterStackView"; }

    const std::shared_ptr<ItemView> stressView;
    const std::shared_ptr<ItemView> tensionView;
    const std::shared_ptr<ItemView> energyView;
    [[nodiscard]] const std::shared_ptr<UIStackView>& stackView();

    void configure(const HealthVariability& healthVariability);

protected:
    void setupViews() override;
    void setup() override;

private:
    std::shared_ptr<UIStackView> stackView_;
};

class DashboardView::MeasurementBlackContentView::ParameterStackView::ItemView : public AppSubView {
public:
    // The value arc's view tag.
    static constexpr std::int64_t valueArcTag = 100;

    ItemView();
    [[nodiscard]] std::string className() const override { return "ItemView"; }

    const std::shared_ptr<UIView> contentView = std::make_shared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UILabel> valueLabel = std::make_shared<UILabel>();
    const std::shared_ptr<Circular> circularBg;

    // Title, the rounded value with "%", and a new value arc of max(value, 2) x 0.75 percent of
    // the circle (a value that is not finite counts as 2), hidden below 1.
    void configure(const std::string& title, double value);
    // The current value arc, if any.
    [[nodiscard]] std::shared_ptr<Circular> valueArc() const;

    void draw(const CGRect& rect) override;
    // 88 wide (the ring), so the row shares its width equally among the three gauges.
    [[nodiscard]] CGSize intrinsicContentSize() const override;

protected:
    void setup() override;
};
