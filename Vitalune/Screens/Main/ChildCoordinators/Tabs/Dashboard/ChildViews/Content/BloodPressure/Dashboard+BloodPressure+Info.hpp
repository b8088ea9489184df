#pragma once
// The older blood-pressure card's reading: a header (icon, upper-cased title, arrow), a rule and
// one row of four columns: the systolic value, the diastolic value, the category word in its
// colour and the entry's date and time. The blocks keep no data; made with make<...>(); main
// queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/BloodPressure/Dashboard+BloodPressure.hpp"

#include <cstdint>

namespace DashboardView {

class BloodPressureView::InfoView : public AppSubView {
public:
    class ItemView;
    class SystolicView;
    class DiastolicView;
    class StatusView;

    InfoView();
    explicit InfoView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "InfoView"; }

    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> arrowImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> separateImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<ItemView> itemView;

protected:
    void setupViews() override;
    void setup() override;
};

// One value column: the caption over the value, and a 1-pt rule at the column's right side that
// leans like a slash after the systolic value and stands upright after the diastolic one.
class PressureValueColumn : public AppSubView {
public:
    [[nodiscard]] std::string className() const override { return "PressureValueColumn"; }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIView> separatorView = Foundation::makeShared<UIView>();

    // The value's plain decimal form, restyled semibold 15.
    void configure(std::int64_t value);

protected:
    PressureValueColumn(const char* titleKey, bool isLeaning);
    void setupViews() override;
    void setup() override;

private:
    const bool isLeaning_;
};

class BloodPressureView::InfoView::SystolicView : public PressureValueColumn {
public:
    SystolicView() : PressureValueColumn("statistics_systolic", true) {}
    [[nodiscard]] std::string className() const override { return "SystolicView"; }
};

class BloodPressureView::InfoView::DiastolicView : public PressureValueColumn {
public:
    DiastolicView() : PressureValueColumn("statistics_diastolic", false) {}
    [[nodiscard]] std::string className() const override { return "DiastolicView"; }
};

class BloodPressureView::InfoView::StatusView : public AppSubView {
public:
    StatusView();
    [[nodiscard]] std::string className() const override { return "StatusView"; }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> separateImageView = Foundation::makeShared<UIImageView>();

    // The reading's category word in the category's colour.
    void configure(std::int64_t systolic, std::int64_t diastolic);

protected:
    void setupViews() override;
    void setup() override;
};

class BloodPressureView::InfoView::ItemView : public AppSubView {
public:
    ItemView();
    [[nodiscard]] std::string className() const override { return "ItemView"; }

    const std::shared_ptr<SystolicView> systolicView;
    const std::shared_ptr<DiastolicView> diastolicView;
    const std::shared_ptr<StatusView> statusView;
    const std::shared_ptr<UILabel> dateLabel = Foundation::makeShared<UILabel>();

    // "MMM dd", a line break and the short time of the entry's date ("Dec 04" over "9:41 AM").
    void showDate(const BloodPressureMeasurement& of);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
