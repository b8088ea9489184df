/*
 * Creates the sheet's fixed blocks with their texts, picture and styles, and hands InfoSheetView
 * the order in which to stack them under the header.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/Dashboard+InsightsInfoView.hpp"

#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Localized.hpp"

namespace DashboardView {

namespace {

// Body text goes in as the block's title: with std::nullopt as the subtitle style, the subtitle
// label stays out of the view tree. Gap and bottom are 0, so the block adds no space of its own
// below the text.
std::shared_ptr<InfoSheetTextBlock> textBlock(const char* key) {
    return make<InfoSheetTextBlock>(
        localized(key), std::string(),
        InfoSheetTextBlock::Style{{"primary_gray", "SFProDisplay-Medium", 18}, std::nullopt, 0, 0});
}

} // namespace

InsightsInfoView::InsightsInfoView() : InsightsInfoView(CGRect::zero()) {}

InsightsInfoView::InsightsInfoView(const CGRect& frame)
    : InfoSheetView(frame), headerView(make<HeaderView>()),
      titleView(
          make<TitleView>(localized("dashboard_science_it"), localized("dashboard_what_is_hrv"),
                          InfoSheetTextBlock::Style{{"#293F53", "SFProDisplay-Bold", 28},
                                                    {{"#293F53", "SFProDisplay-Semibold", 17}},
                                                    5,
                                                    0})),
      text1View(textBlock("dashboard_insights_detail_1")),
      imageView(make<ImageView>(
          UIImage::named("Dashboard/Info/Insights/img_illustration_hrv"),
          InfoSheetImageBlock::Style{300, 10, UIViewContentMode::scaleAspectFill, 0})),
      text2View(textBlock("dashboard_insights_detail_2")),
      text3View(textBlock("dashboard_insights_detail_3")) {}

// The order here is the order on screen. headerView is left out because header() supplies it
// separately; a new block must be listed here as well as created above.
std::vector<std::shared_ptr<UIView>> InsightsInfoView::blocks() const {
    return {titleView, text1View, imageView, text2View, text3View};
}

} // namespace DashboardView
