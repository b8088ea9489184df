#pragma once
// The heading of the device list: a small grey upper-case title over a large two-line question,
// both centred. Made with make<HealthKitDeviceListView::HeaderView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/ChildViewControllers/HealthKitDeviceListView.hpp"

class HealthKitDeviceListView::HeaderView : public AppSubView {
public:
    using AppSubView::AppSubView;

    [[nodiscard]] std::string className() const override { return "HeaderView"; }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> subtitleLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
};
