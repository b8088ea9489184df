/*
 * Assembles the result screen as a scrolling text column over a header picture, with a bottom bar
 * laid across the column's end. setupViews() creates and styles the views, then setup() stacks and
 * constrains them and makes three of them transparent. configure() fills in the answers, and
 * addEntranceKeyframes() later brings those three views in. The column's height follows from its
 * constraints, and layoutSubviews() passes it to the scroll view as the content size.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireResult/OnboardingQuestionnaireResultView+RootView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Motion.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Style.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireResult/OnboardingQuestionnaireResultView+Blocks.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIStackView.hpp"

namespace OnboardingQuestionnaireResultView {

using OnboardingQuestionnaireView::color;
using OnboardingQuestionnaireView::setStyledText;

RootView::RootView() : RootView(CGRect::zero()) {}

RootView::RootView(const CGRect& frame) : AppView(frame) {}

void RootView::setupViews() {
    backgroundImageView = Foundation::makeShared<UIImageView>();
    backgroundImageView->setImage(UIImage::named("OnboardingQuestionnaire/bg_questionnaire_result"));
    backgroundImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    imageGradientView = make<GradientView>();
    // Runs from the transparent to the opaque form of the root's own background colour, so the
    // picture fades into the background without an edge.
    imageGradientView->setColors({color("primary_black").withAlphaComponent(0), color("primary_black")});
    imageGradientView->setLocations(std::vector<float>{0.0f, 1.0f});
    backButton = Foundation::makeShared<UIButton>();
    backButton->setImage(OnboardingQuestionnaireView::templateImage("OnboardingQuestionnaire/ico_back"));
    backButton->setTintColor(color("secondary_white"));
    backButton->setAccessibilityIdentifier("questionnaireResult.back");
    scrollView = Foundation::makeShared<OneTouchScrollView>();
    // Has to come before setup(), which reads this scroll view's bottom inset to place the bottom
    // bar.
    OnboardingQuestionnaireView::styleContentScrollView(*scrollView, scrollView->contentInset().top);
    scrollContentView = Foundation::makeShared<UIStackView>();
    scrollContentView->setAxis(UILayoutConstraintAxis::vertical);

    readyProfileView = make<TitleDescriptionView>();
    readyProfileView->stackView->setSpacing(8);
    readyProfileView->setStackAlignment(UIStackView::Alignment::center);
    readyProfileView->titleLabel->setTextColor(color("secondary_rudedov_pink"));
    readyProfileView->titleLabel->setNumberOfLines(3);
    readyProfileView->titleLabel->setTextAlignment(NSTextAlignment::center);
    setStyledText(*readyProfileView->titleLabel, localized("onboarding_questionnaire_great_job"),
                  TextStyle::semibold20);
    readyProfileView->descriptionLabel->setTextColor(color("secondary_white"));
    readyProfileView->descriptionLabel->setNumberOfLines(3);
    readyProfileView->descriptionLabel->setTextAlignment(NSTextAlignment::center);
    setStyledText(*readyProfileView->descriptionLabel,
                  localized("onboarding_questionnaire_profile_ready"), TextStyle::bold28);

    goalView = make<MainGoalView>();
    influencingFactorsView = make<InfluencingFactorsView>();
    bottomGradientView = OnboardingQuestionnaireView::makeBottomGradient("primary_black");
    continueButton = Foundation::makeShared<BounceBottomButton>();
    continueButton->setBackgroundColor(color("secondary_rudedov_pink"));
    continueButton->setTitleColor(color("secondary_white"));
    continueButton->applyTitleAttributes();
}

void RootView::setup() {
    AppView::setup();
    // Later siblings lie on top, so the back button and the bottom bar stay above the scrolling
    // content and get their taps first.
    addSubview(backgroundImageView);
    addSubview(imageGradientView);
    addSubview(scrollView);
    addSubview(backButton);
    addSubview(bottomGradientView);
    scrollView->addSubview(scrollContentView);
    // Added as plain subviews, not arranged ones, so the stack view does not position them; the
    // constraints below do.
    scrollContentView->addSubview(readyProfileView);
    scrollContentView->addSubview(goalView);
    scrollContentView->addSubview(influencingFactorsView);
    bottomGradientView->addSubview(continueButton);
    // Alpha is used and not the hidden flag because the entrance fades these views in; their
    // places in the layout are held meanwhile. The congratulation and the back button are visible
    // from the start.
    for (const auto& hidden : std::vector<std::shared_ptr<UIView>>{goalView, influencingFactorsView,
                                                                   bottomGradientView})
        hidden->setAlpha(0);
    setBackgroundColor(color("primary_black"));

    backgroundImageView->makeConstraints([this](ConstraintMaker& make) {
        // A view 390 points wide gets a picture area of 390 * 0.67 = 261.3 points in height.
        make.height().equalTo(backgroundImageView->widthAnchor()).multipliedBy(0.67);
        make.left().top().right().equalToSuperview();
    });
    imageGradientView->makeConstraints(
        [this](ConstraintMaker& make) { make.edges().equalTo(backgroundImageView); });
    // No bottom is given here; the bottom bar's top constraint below ties the scroll view's lower
    // end.
    scrollView->makeConstraints([](ConstraintMaker& make) { make.top().left().right().equalToSuperview(); });
    // The width hangs on the scroll view itself, not on its content, so the column cannot grow
    // sideways: 390 points leave 390 - 64 = 326, with 32 on each side.
    scrollContentView->makeConstraints([this](ConstraintMaker& make) {
        make.width().equalTo(scrollView->widthAnchor()).offset(-64);
        make.top().equalToSuperview();
        make.left().equalToSuperview().inset(32);
    });
    readyProfileView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(66);
        make.left().right().equalToSuperview();
    });
    goalView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(readyProfileView->bottomAnchor()).offset(40);
        make.left().right().equalToSuperview();
    });
    // Pinning the last block's bottom closes the column's vertical chain. With blocks of 100, 90
    // and 200 points the column is 66 + 100 + 40 + 90 + 40 + 200 = 536 high; a block added below
    // must take over this bottom constraint.
    influencingFactorsView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(goalView->bottomAnchor()).offset(40);
        make.left().bottom().right().equalToSuperview();
    });
    backButton->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{28, 28});
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(11);
        make.left().equalToSuperview().offset(14);
    });
    // The bar covers the lowest bottomInset points of the scroll view, so content scrolled to its
    // end rests above the bar. The inset is read once, and a later change to it would not move the
    // bar.
    const CGFloat bottomInset = scrollView->contentInset().bottom;
    bottomGradientView->makeConstraints([this, bottomInset](ConstraintMaker& make) {
        make.top().equalTo(scrollView->bottomAnchor()).offset(-bottomInset);
        make.left().bottom().right().equalToSuperview();
    });
    // The button sets the bar's height: with a 34-point bottom safe area, 32 + 56 + 20 + 34 = 142.
    // Its sides follow the text column, which lies in another branch of the tree, so both must
    // already be under this root.
    continueButton->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.top().equalToSuperview().offset(32);
        make.left().equalTo(readyProfileView->leftAnchor());
        make.right().equalTo(readyProfileView->rightAnchor());
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-20);
    });
}

void RootView::layoutSubviews() {
    AppView::layoutSubviews();
    // Uses the column's laid-out size as the scroll range. Its width, 64 points less than the
    // scroll view's, leaves nothing to scroll sideways.
    scrollView->setContentSize(scrollContentView->frame().size);
}

void RootView::configure(
    OnboardingQuestionnaireView::GoalPageType goal,
    const std::map<OnboardingQuestionnaireView::CategoryType, std::string>& categories) {
    setStyledText(*goalView->goalView->titleLabel, goal.title(), TextStyle::semibold17);
    influencingFactorsView->configure(categories);
}

void RootView::addEntranceKeyframes(double step, double total) {
    // The list's order is the order of entrance, and it names the same three views that setup()
    // makes transparent; one missing here would stay invisible. With a step of 0.3 and a total of
    // 0.9 they start at 0, 0.3 and 0.6 s.
    OnboardingQuestionnaireView::addSlideUpKeyframes({goalView, influencingFactorsView, bottomGradientView},
                                                     step, total);
}

} // namespace OnboardingQuestionnaireResultView
