#pragma once
// The light tutorial pages that show one result block under their header and the card below it:
// the card's text area shows its views whole while they fit in 0.78 of the area under the block,
// and scrolls beyond that, with the card's Skip and Next always below it. Subclasses give the
// block and add their explanation views to contentStackView. Made with make<T>(); main queue
// only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/HRVResult+TutorialView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ReusableViews/HRVResult+TutorialView+InfoView.hpp"

namespace HRVResult {

class TutorialView::CardPageView : public AppSubView {
public:
    // The most of the area under the block the card's text area takes.
    static constexpr CGFloat textAreaCap = 0.78;

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UIView> fakeContentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<InfoView> contentView = make<InfoView>();
    const std::shared_ptr<OneTouchScrollView> contentScrollView =
        Foundation::makeShared<OneTouchScrollView>();
    const std::shared_ptr<UIStackView> contentStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UILabel> contentTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> contentSeparateLineView =
        Foundation::makeShared<UIImageView>();

    void layoutSubviews() override;

protected:
    CardPageView(const char* headerKey, const char* cardTitleKey);
    // The copied result block shown under the header.
    [[nodiscard]] virtual std::shared_ptr<UIView> blockView() const = 0;
    void setupViews() override;
    void setup() override;
};

} // namespace HRVResult
