#pragma once
// The dark tutorial's first page: a top bar of a grey Skip, the header and an orange Next, and
// below it one scrolling column of a copy of the result summary block (taking no touches) and the
// card with its bold title and six one-paragraph items (pulse, HRV, health score, stress, tension,
// energy), each leading with its title in bold. The card's own buttons stay hidden; the header is
// placed by frame between the top-bar buttons at each drawing. Made with
// make<BlackFeedbackView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/HRVResult+TutorialView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ReusableViews/HRVResult+TutorialView+InfoView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary.hpp"

namespace HRVResult {

class TutorialView::BlackFeedbackView : public AppSubView {
public:
    class ItemView;

    BlackFeedbackView();

    [[nodiscard]] std::string className() const override { return "BlackFeedbackView"; }

    // Fills the summary block, hides the card's buttons and fills the six items.
    void configure(const HealthVariability& item);

    void draw(const CGRect& rect) override;
    void layoutSubviews() override;

    const std::shared_ptr<UIButton> skipButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<UIButton> nextButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> hiddenTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<HRVResult::SummaryView> bannerView = make<HRVResult::SummaryView>();
    const std::shared_ptr<UIView> fakeContentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<InfoView> contentView = make<InfoView>();
    const std::shared_ptr<OneTouchScrollView> contentScrollView =
        Foundation::makeShared<OneTouchScrollView>();
    const std::shared_ptr<UIView> contentBottomView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIStackView> contentStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UILabel> contentTitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> contentSeparateLineView =
        Foundation::makeShared<UIImageView>();
    const std::shared_ptr<ItemView> pulseItemView;
    const std::shared_ptr<ItemView> hrvItemView;
    const std::shared_ptr<ItemView> scopeItemView;
    const std::shared_ptr<ItemView> stressItemView;
    const std::shared_ptr<ItemView> tensionItemView;
    const std::shared_ptr<ItemView> energyItemView;

protected:
    void setupViews() override;
    void setup() override;
};

// One paragraph: the title, ": " and the description, the title's first occurrence in bold.
class TutorialView::BlackFeedbackView::ItemView : public AppSubView {
public:
    ItemView();

    [[nodiscard]] std::string className() const override { return "ItemView"; }

    void configure(const std::string& title, const std::string& description);

    const std::shared_ptr<UILabel> label = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace HRVResult
