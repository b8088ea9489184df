#pragma once
// The regular onboarding's root view: a full-screen horizontal pager of the variant's cards, a
// page indicator and a continue button at the bottom and, with the welcome card, a consent line
// with the terms and privacy links. A continue tap scrolls to the next card by itself, or asks
// the owner for the tracking answer (first card, answer undetermined, asking on) or for the end
// (last card) through continueBehavior(). Each card after the first sends its "onb_…" event the
// first time it is reached; the last one also emits lastPageAppearedSubject, once. Made with
// make<>() and configured once; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/OnboardingBehavior.hpp"
#include "Vitalune/Models/OnboardingType.hpp"
#include "Vitalune/Reusable/ConsentURLType.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/Onboarding+Cell.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/Onboarding+NewCell.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/Cell/Onboarding+WelcomeCell.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/OnboardingView+PageControl.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingView+Page.hpp"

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
class GradientView;
class KXHyperLabel;
class OneTouchCollectionView;

class OnboardingView : public AppView,
                       public UICollectionViewDataSource,
                       public UICollectionViewDelegateFlowLayout {
public:
    using Page = OnboardingViewPage;
    using PageControl = OnboardingViewPageControl;
    using Cell = OnboardingViewCell;
    using NewCell = OnboardingViewNewCell;
    using WelcomeCell = OnboardingViewWelcomeCell;

    OnboardingView();
    explicit OnboardingView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "OnboardingView"; }

    Rx::PublishSubject<ConsentURLType> openURLSubject;
    Rx::PublishSubject<std::monostate> lastPageAppearedSubject;
    Rx::PublishSubject<std::monostate> loginButtonTapped;
    // Input: the owner asks the pager to continue (after the tracking answer).
    Rx::PublishSubject<std::monostate> showNextStepTapped;
    // Input: each value switches swiping between cards on or off.
    Rx::PublishSubject<bool> scrollAvailableSubject;
    bool isAttDuringOnboardingEnabled = false;
    std::shared_ptr<KXHyperLabel> descriptionLabel;
    std::shared_ptr<GradientView> backgroundImageView;
    [[nodiscard]] const std::shared_ptr<OneTouchCollectionView>& collectionView();
    [[nodiscard]] const std::shared_ptr<PageControl>& pageControl();
    const std::shared_ptr<BouncingButton> continueButton;
    std::vector<Page> items;
    std::vector<int> completedSteps;
    bool isWelcomeEnabled = false;

    void configure(OnboardingType type, bool isWelcomeEnabled, bool isAttDuringOnboardingEnabled);
    // The continue button's taps and showNextStepTapped, through the continue rule; nothing for a
    // tap that only scrolls.
    [[nodiscard]] Rx::Observable<OnboardingBehavior> continueBehavior();
    // The card index the pager's offset stands at (0 for a zero width).
    [[nodiscard]] int currentIndex();

    // The pager's data source and delegate.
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
    [[nodiscard]] std::optional<OnboardingBehavior> continueRule();
    void bindAfterConfigure(OnboardingType type);
    void pageChanged(int index);
    void pageLook(int index);
    void resumeVisibleCells();
    [[nodiscard]] int pageIndex();

    OnboardingType type_ = OnboardingType::old;
    std::shared_ptr<OneTouchCollectionView> collectionView_;
    std::shared_ptr<PageControl> pageControl_;
    // Login buttons whose taps are already forwarded.
    std::set<const void*> forwardedLoginButtons_;
    Foundation::ObservationToken foregroundObservation_;
};
