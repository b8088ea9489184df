#pragma once
// The insight information sheet: top to bottom, a header picture (with the favourites button
// when the sheet is opened for a story), the science title and its subtitle, a text, an
// illustration and two more texts; the close button floats above. Fixed content. The root view of
// InsightsInfoViewController; main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/ChildViews/Dashboard+InsightsInfoView+Header.hpp"

#include <memory>

namespace DashboardView {

class InsightsInfoView : public InfoSheetView {
public:
    using HeaderView = InsightsInfoViewParts::HeaderView;
    using TitleView = InfoSheetTextBlock;
    using TextView = InfoSheetTextBlock;
    using ImageView = InfoSheetImageBlock;

    InsightsInfoView();
    explicit InsightsInfoView(const CGRect& frame);
    [[nodiscard]] std::string className() const override { return "InsightsInfoView"; }

    const std::shared_ptr<HeaderView> headerView;
    const std::shared_ptr<TitleView> titleView;
    const std::shared_ptr<TextView> text1View;
    const std::shared_ptr<ImageView> imageView;
    const std::shared_ptr<TextView> text2View;
    const std::shared_ptr<TextView> text3View;

protected:
    [[nodiscard]] std::shared_ptr<UIView> header() const override { return headerView; }
    [[nodiscard]] std::vector<std::shared_ptr<UIView>> blocks() const override;
};

} // namespace DashboardView
