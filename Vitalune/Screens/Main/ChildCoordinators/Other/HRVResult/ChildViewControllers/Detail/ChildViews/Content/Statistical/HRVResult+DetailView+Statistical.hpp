#pragma once
// The detail page of a time-domain statistic (avrr, sdnn, rmssd, pnn50, cv, respiratoryRate): the
// value with its unit, the band in its colour beside the norm, a bar on the statistic's scale for
// the profile (the one the result screen's rows use), the interpretation and the parameter's
// description. The bar fills once, in one second, from the page's first drawing. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/HRVResult+DetailView+Content.hpp"

namespace HRVResult {

class DetailView::StatisticalView : public DetailView::ContentView {
public:
    using ContentView::ContentView;

    [[nodiscard]] std::string className() const override { return "DetailView.StatisticalView"; }

    void draw(const CGRect& rect) override;

    const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> stateLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> normaLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> progressImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> progressEmptyImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>(
        std::vector<std::shared_ptr<UIView>>{progressImageView, progressEmptyImageView});
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> separateLineImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> paramDescriptionLabel = Foundation::makeShared<UILabel>();
    bool didOnce = false;

protected:
    void fill() override;
    void layoutContent() override;

private:
    void styleViews();
    // The bar's share in whole per cent, 0 for a value that is not finite.
    [[nodiscard]] double barPercentage() const;
};

} // namespace HRVResult
