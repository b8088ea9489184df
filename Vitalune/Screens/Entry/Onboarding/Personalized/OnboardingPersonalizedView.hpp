#pragma once
// The personalised onboarding's pager: full-screen video cards (the welcome card with its sign-in
// in front when asked for), a page indicator, a pink continue button and the consent line with
// the privacy and terms links, faded out after the first card. Continue pages on through the
// shared continue rule and gives the owner attRequest or close; each card sends its event the
// first time it is reached, the last one also lastPageAppearedSubject, once. Made with make<>()
// and configured once; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/OnboardingBehavior.hpp"
#include "Vitalune/Reusable/ConsentURLType.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViews/Cell/OnboardingPersonalized+Cell.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViews/Cell/OnboardingPersonalized+WelcomeCell.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/OnboardingPersonalizedView+Page.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/OnboardingView+PageControl.hpp"

#include "Foundation/ObservationToken.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UICollectionView.hpp"

#include <memory>
#include <optional>
#include <set>
#include <variant>
#include <vector>

class BouncingButton;
class KXHyperLabel;
class OneTouchCollectionView;
class UIViewPropertyAnimator;

class OnboardingPersonalizedView : public AppView,
                                   public UICollectionViewDataSource,
                                   public UICollectionViewDelegateFlowLayout {
public:
    using Page = OnboardingPersonalizedViewPage;
    using Cell = OnboardingPersonalizedViewCell;
    using WelcomeCell = OnboardingPersonalizedViewWelcomeCell;

    OnboardingPersonalizedView();
    explicit OnboardingPersonalizedView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "OnboardingPersonalizedView"; }

    Rx::PublishSubject<ConsentURLType> openURLSubject;
    Rx::PublishSubject<std::monostate> lastPageAppearedSubject;
    Rx::PublishSubject<std::monostate> loginButtonTapped;
    // Input: continue, as a tap on the button does.
    Rx::PublishSubject<std::monostate> showNextStepTapped;
    // Input: whether the user may swipe the cards.
    Rx::PublishSubject<bool> scrollAvailableSubject;
    bool isAttDuringOnboardingEnabled = false;
    [[nodiscard]] const std::shared_ptr<OneTouchCollectionView>& collectionView();
    [[nodiscard]] const std::shared_ptr<OnboardingViewPageControl>& pageControl();
    const std::shared_ptr<BouncingButton> continueButton;
    const std::shared_ptr<KXHyperLabel> descriptionLabel;
    std::vector<Page> items{Page::heartRateNew, Page::findOutMore, Page::stressLevels,
                            Page::watchActivity};
    std::vector<int> completedSteps;
    bool consentShow = true;
    std::shared_ptr<UIViewPropertyAnimator> consentAnimator;
    bool isWelcomeEnabled = false;

    void configure(bool isWelcomeEnabled, bool isAttDuringOnboardingEnabled);
    // The continue button's taps and showNextStepTapped through the continue rule; nothing for a
    // tap that only pages on.
    [[nodiscard]] Rx::Observable<OnboardingBehavior> continueBehavior();

    [[nodiscard]] int numberOfItemsInSection(UICollectionView& view, int section) override;
    [[nodiscard]] std::shared_ptr<UICollectionViewCell>
    cellForItemAt(UICollectionView& view, const IndexPath& indexPath) override;
    [[nodiscard]] std::optional<CGSize> sizeForItemAt(UICollectionView& view,
                                                      UICollectionViewLayout& layout,
                                                      const IndexPath& indexPath) override;
    void willDisplay(UICollectionView& view, UICollectionViewCell& cell,
                     const IndexPath& indexPath) override;
    void didEndDisplaying(UICollectionView& view, UICollectionViewCell& cell,
                          const IndexPath& indexPath) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void bindAfterConfigure();
    void pageChanged(int index);
    void fadeConsent(bool show);
    void resumeVisibleCells();
    [[nodiscard]] int pageIndex();

    std::shared_ptr<OneTouchCollectionView> collectionView_;
    std::shared_ptr<OnboardingViewPageControl> pageControl_;
    std::set<const void*> forwardedLoginButtons_;
    Foundation::ObservationToken foregroundObservation_;
};
