#pragma once
// The personalisation block's root view: progress bars at the top, a pager of the three pages
// (user info, symptoms, notifications) that only the continue button or showNextStepTapped moves
// (throttled to one move a second, the latest kept), the continue button and, on the symptoms
// page, a disclaimer. Leaving the user-info page with an age and a gender emits addUserInfo;
// leaving the symptoms page emits addSymptoms; a continue on the last page emits
// lastPageAppearedSubject. Each page after the first sends its shown event once. Made with
// make<>() and configured once; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Gender.hpp"
#include "Vitalune/Models/OnboardingBehavior.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockView+Page.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockView+PageControl.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/PersonalizationBlockView+NotificationsCell.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/PersonalizationCell/PersonalizationBlockView+PersonalizationCell.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/SymptomsCell/PersonalizationBlockView+SymptomsCell.hpp"

#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishRelay.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UICollectionView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class BounceBottomButton;
class GradientView;
class OneTouchCollectionView;
class UILabel;

class PersonalizationBlockView : public AppView,
                                 public UICollectionViewDataSource,
                                 public UICollectionViewDelegateFlowLayout {
public:
    using Page = PersonalizationBlockViewPage;
    using PageControl = PersonalizationBlockViewPageControl;
    using PersonalizationCell = PersonalizationBlockViewPersonalizationCell;
    using SymptomsCell = PersonalizationBlockViewSymptomsCell;
    using NotificationsCell = PersonalizationBlockViewNotificationsCell;

    PersonalizationBlockView();
    explicit PersonalizationBlockView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "PersonalizationBlockView"; }

    Rx::PublishSubject<std::monostate> lastPageAppearedSubject;
    // Input: go to the next page.
    Rx::PublishSubject<std::monostate> showNextStepTapped;
    Rx::PublishRelay<std::vector<std::string>> addSymptoms;
    Rx::PublishRelay<std::pair<int, Gender>> addUserInfo;
    std::optional<int> age;
    std::optional<Gender> gender;
    const std::shared_ptr<GradientView> gradientView;
    std::optional<VitaluneUser> user;
    std::vector<std::string> selectedSymptoms;
    [[nodiscard]] const std::shared_ptr<OneTouchCollectionView>& collectionView();
    [[nodiscard]] const std::shared_ptr<PageControl>& pageControl();
    const std::shared_ptr<BounceBottomButton> continueButton;
    const std::shared_ptr<UILabel> disclaimer;
    const std::vector<Page> items{allPersonalizationBlockPages.begin(),
                                  allPersonalizationBlockPages.end()};
    std::vector<int> completedSteps;

    // Stores the profile and starts the pager.
    void configure(const std::optional<VitaluneUser>& user);
    // Performs the page moves while subscribed; `close` after the last page.
    [[nodiscard]] Rx::Observable<OnboardingBehavior> makeNextStepObservable();
    // The page the pager's offset stands at over `width` (0 for a zero width).
    [[nodiscard]] static int pageIndex(CGFloat offset, CGFloat width);

    // The pager's data source and delegate.
    [[nodiscard]] int numberOfItemsInSection(UICollectionView& view, int section) override;
    [[nodiscard]] std::shared_ptr<UICollectionViewCell>
    cellForItemAt(UICollectionView& view, const IndexPath& indexPath) override;
    [[nodiscard]] std::optional<CGSize> sizeForItemAt(UICollectionView& view,
                                                      UICollectionViewLayout& layout,
                                                      const IndexPath& indexPath) override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void layoutBlock();
    void bindCollection();
    [[nodiscard]] std::optional<OnboardingBehavior> showNextPage();
    void pageDidChange(int page);
    void contentOffsetDidChange(int page);
    void applyPageTransform(int page);
    void setContinueEnabled(bool enabled);
    void fadeGradient(CGFloat alpha);
    [[nodiscard]] std::shared_ptr<UICollectionViewCell> makeCell(UICollectionView& view, int row,
                                                                 Page page);

    std::shared_ptr<OneTouchCollectionView> collectionView_;
    std::shared_ptr<PageControl> pageControl_;
    std::optional<int> lastPage_;
    Rx::DisposeBag infoDisposeBag;
    Rx::DisposeBag symptomsDisposeBag;
};
