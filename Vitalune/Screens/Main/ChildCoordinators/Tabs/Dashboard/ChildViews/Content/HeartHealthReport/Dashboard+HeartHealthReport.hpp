#pragma once
// The dashboard's one-line tile that leads to the heart-health report: a blue icon badge, the
// caption and the view-all arrow on a white card that shrinks while pressed. It shows no data;
// the content view observes taps on `contentView`. At least 80 points tall, taller when the
// caption wraps. Made with make<HeartHealthReportView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"

#include <memory>
#include <string>

namespace DashboardView {

class HeartHealthReportView : public AppSubView {
public:
    HeartHealthReportView();
    explicit HeartHealthReportView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HeartHealthReportView"; }

    const std::shared_ptr<ZoomInOutView> contentView;
    const std::shared_ptr<ImageLabelView> iconReportView;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> arrowImageView = Foundation::makeShared<UIImageView>();

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
