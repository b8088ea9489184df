#pragma once
// The light tutorial's first page: a copy of the result banner of the user's measurement that
// takes no touches and has no share button, and under it the card with its title and three
// explained items (health score, pulse, HRV), each an icon, a title and a description. Made with
// make<FeedbackView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/ChildViews/HRVResult+TutorialView+CardPageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/HRVResult+TutorialView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Banner/HRVResult+Banner.hpp"

namespace HRVResult {

class TutorialView::FeedbackView : public CardPageView {
public:
    class ItemView;

    FeedbackView();

    [[nodiscard]] std::string className() const override { return "FeedbackView"; }

    // Fills the banner, shows the card's buttons and fills the three items.
    void configure(const HealthVariability& item);

    const std::shared_ptr<BannerView> bannerView = make<BannerView>();
    const std::shared_ptr<ItemView> scopeItemView;
    const std::shared_ptr<ItemView> pulseItemView;
    const std::shared_ptr<ItemView> hrvItemView;

protected:
    [[nodiscard]] std::shared_ptr<UIView> blockView() const override { return bannerView; }
    void setupViews() override;
};

// One explained item: a 25-pt icon with its title beside it and the description below.
class TutorialView::FeedbackView::ItemView : public AppSubView {
public:
    ItemView();

    [[nodiscard]] std::string className() const override { return "ItemView"; }

    void configure(const char* iconName, const char* titleKey, const char* descriptionKey);

    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace HRVResult
