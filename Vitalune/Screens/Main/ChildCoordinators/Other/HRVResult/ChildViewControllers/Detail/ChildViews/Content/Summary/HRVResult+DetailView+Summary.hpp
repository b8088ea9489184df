#pragma once
// The detail page of the summary: the stress, tension and energy rings side by side (each value
// counting up), the summary interpretation and the fixed instructions and recommendations, with a
// line under the rings and one under the interpretation. The page grows with its texts; the rings
// stay 120 pt high. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/HRVResult+DetailView+Content.hpp"

namespace HRVResult {

class DetailView::SummaryView : public DetailView::ContentView {
public:
    using ContentView::ContentView;

    [[nodiscard]] std::string className() const override { return "DetailView.SummaryView"; }

    // The summary's stack of rings (the base's column is ContentView::stackView).
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UIImageView> topSeparateLineImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> bottomSeparateLineImageView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> instructionLabel = Foundation::makeShared<UILabel>();

protected:
    void fill() override;
    void layoutContent() override;

private:
    void styleViews();
};

} // namespace HRVResult
