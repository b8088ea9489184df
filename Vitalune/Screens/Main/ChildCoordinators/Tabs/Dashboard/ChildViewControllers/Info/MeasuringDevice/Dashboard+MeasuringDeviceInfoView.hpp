#pragma once
// The measuring-device sheet: top to bottom, a header picture, a title with its subtitle, the
// supported-devices title and subtitle, the list of supported devices (its last line opens the
// full device list), three numbered steps on connecting, and the connect button; the close button
// floats above. The scroll's bottom inset follows the safe area (plus 20). Fixed content. The
// root view of MesuringDeviceInfoViewController; main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/Dashboard+InfoSheet.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/ChildViews/Dashboard+MeasuringDeviceInfoView+List.hpp"

#include <memory>

namespace DashboardView {

class MesuringDeviceInfoView : public InfoSheetView {
public:
    class HeaderView : public InfoSheetHeaderView {
    public:
        HeaderView() : InfoSheetHeaderView("Dashboard/Insights/img_measuring_device") {}
    };
    using ListView = MesuringDeviceInfoViewParts::ListView;
    using ConnectView = MesuringDeviceInfoViewParts::ConnectView;
    using TitleView = InfoSheetTextBlock;
    using SubtitleView = InfoSheetTextBlock;
    using HowToConnectView = InfoSheetStepsBlock;

    MesuringDeviceInfoView();
    explicit MesuringDeviceInfoView(const CGRect& frame);
    [[nodiscard]] std::string className() const override { return "MesuringDeviceInfoView"; }

    const std::shared_ptr<HeaderView> headerView;
    const std::shared_ptr<TitleView> titleView;
    const std::shared_ptr<SubtitleView> subtitleView;
    const std::shared_ptr<ListView> supportedDeviceList;
    const std::shared_ptr<HowToConnectView> howToConnectView;
    const std::shared_ptr<ConnectView> connectView;

    void layoutSubviews() override;

protected:
    [[nodiscard]] std::shared_ptr<UIView> header() const override { return headerView; }
    [[nodiscard]] std::vector<std::shared_ptr<UIView>> blocks() const override;
    void styleScrollView() override;
};

} // namespace DashboardView
