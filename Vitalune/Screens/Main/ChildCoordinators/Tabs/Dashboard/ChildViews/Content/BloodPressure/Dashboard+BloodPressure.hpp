#pragma once
// The older design of the dashboard's blood-pressure section: a section title above a white card
// that shows either the invitation to add a first entry or the last entry as one row (systolic,
// diastolic, category, date). It raises no events; the owner binds taps on `contentView`. Made
// with make<BloodPressureView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Storage/BloodPressureMeasurement.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"

#include <memory>
#include <optional>
#include <string>

namespace DashboardView {

class BloodPressureView : public AppSubView {
public:
    class EmptyView;
    class InfoView;

    BloodPressureView();
    explicit BloodPressureView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "BloodPressureView"; }

    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<ZoomInOutView> contentView;
    const std::shared_ptr<UIStackView> contentStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<EmptyView> emptyView;
    const std::shared_ptr<InfoView> infoView;

    // Shows exactly one of the two blocks: the row filled from the entry, or the invitation
    // (the hidden row then keeps what it showed).
    void configure(const std::optional<BloodPressureMeasurement>& lastMeasurement);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
