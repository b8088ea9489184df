#pragma once
// The reading block of the current blood-pressure card: a five-step colour scale (hypertension at
// the top, low at the bottom) on which the entry's category is lit, and a grey box with the
// category word in its colour, the entry's date, and the systolic and diastolic values with their
// units. Without an entry: the invitation text, dimmed placeholder values and an unlit scale. It
// keeps no data; made with make<InfoView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Models/Storage/BloodPressureMeasurement.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/NewBloodPressure/Dashboard+NewBloodPressure.hpp"

#include <optional>

namespace DashboardView {

class NewBloodPressureView::InfoView : public AppSubView {
public:
    class BPValueView;

    InfoView();
    explicit InfoView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "InfoView"; }

    const std::shared_ptr<UIStackView> scaleStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UIView> bpContentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> statusLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> dateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIView> separatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<BPValueView> systolicView;
    const std::shared_ptr<UIView> leantSeparatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<BPValueView> diastolicView;

    // Rewrites every text, colour, alpha and border of the block; an absent entry leaves only the
    // (hidden) date text as it was.
    void configure(const std::optional<BloodPressureMeasurement>& measurement);
    // "MMM d " followed by the short time of the entry's date ("Dec 14 9:41 AM"); nothing for an
    // absent entry.
    void showDate(const std::optional<BloodPressureMeasurement>& of);

protected:
    void setupViews() override;
    void setup() override;

private:
    void buildScale();
    // Lights the steps whose background equals `color` (two absent colours are equal) and dims
    // the others.
    void highlightScale(const std::optional<UIColor>& color);
};

class NewBloodPressureView::InfoView::BPValueView : public AppSubView {
public:
    BPValueView();
    explicit BPValueView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "BPValueView"; }

    const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> subtitleLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
