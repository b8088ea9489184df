#pragma once
// The measuring-with-a-watch sheet: top to bottom, a header picture, a title with its subtitle, a
// rounded picture of the watch, three numbered steps for measuring by hand and a closing text;
// the close button floats above. Fixed content. The root view of
// HowToMeasureWatchInfoViewController; main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/Dashboard+InfoSheet.hpp"

#include <memory>

namespace DashboardView {

class HowToMeasureWatchInfoView : public InfoSheetView {
public:
    class HeaderView : public InfoSheetHeaderView {
    public:
        HeaderView() : InfoSheetHeaderView("Dashboard/Insights/img_how_to_measure_watch") {}
    };
    using TitleView = InfoSheetTextBlock;
    using ImageView = InfoSheetImageBlock;
    using HowToMeasureView = InfoSheetStepsBlock;
    using TextView = InfoSheetTextBlock;

    HowToMeasureWatchInfoView();
    explicit HowToMeasureWatchInfoView(const CGRect& frame);
    [[nodiscard]] std::string className() const override { return "HowToMeasureWatchInfoView"; }

    const std::shared_ptr<HeaderView> headerView;
    const std::shared_ptr<TitleView> titleView;
    const std::shared_ptr<ImageView> imageView;
    const std::shared_ptr<HowToMeasureView> howToMeasureView;
    const std::shared_ptr<TextView> textView;

protected:
    [[nodiscard]] std::shared_ptr<UIView> header() const override { return headerView; }
    [[nodiscard]] std::vector<std::shared_ptr<UIView>> blocks() const override;
};

// The sheet itself, presented over the full screen; its close button dismisses it.
class HowToMeasureWatchInfoViewController
    : public AppViewController<HowToMeasureWatchInfoView, AppViewModel> {
public:
    ~HowToMeasureWatchInfoViewController() override;
    void viewDidLoad() override;
};

} // namespace DashboardView
