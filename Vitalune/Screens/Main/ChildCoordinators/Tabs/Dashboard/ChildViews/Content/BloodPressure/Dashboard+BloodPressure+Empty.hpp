#pragma once
// The older blood-pressure card's invitation to add a first entry: a red icon tile, the text and
// the view-all arrow, centred in one row. Static; made with make<EmptyView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/BloodPressure/Dashboard+BloodPressure.hpp"

namespace DashboardView {

class BloodPressureView::EmptyView : public AppSubView {
public:
    EmptyView();
    explicit EmptyView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "EmptyView"; }

    const std::shared_ptr<ImageLabelView> iconReportView;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> arrowImageView = Foundation::makeShared<UIImageView>();

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
