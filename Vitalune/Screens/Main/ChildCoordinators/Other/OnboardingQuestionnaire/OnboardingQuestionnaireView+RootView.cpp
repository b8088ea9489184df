/*
 * Leads the user through `pages`, with `currentPageIndex` as the position, and gathers the answers
 * into one result. A single question view and a single goal view share the scroll view, and
 * movePage() shows one and hides the other. A tap on Next stores the answers, reports them to
 * analytics, derives the category level and the main goal, and then moves on or publishes the
 * result. The back button and the back swipe both end in movePage(false). Answers are kept per
 * page, so a page visited again shows them.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+RootView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+GoalPageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Motion.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+QuestionPageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Style.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIProgressView.hpp"
#include "UIKit/UIStackView.hpp"

namespace OnboardingQuestionnaireView {

namespace {

// The answer event of a page with the English texts of its stored options; none for the goal page.
std::optional<AnalyticsOnboardingQuestionnaireEvent> answerEvent(PageType page,
                                                                 std::vector<std::string> options) {
    using Event = AnalyticsOnboardingQuestionnaireEvent;
    // There is no default case, so a compiler can warn when a page is added without an event; the
    // return after the switch serves a value that matches no case.
    switch (page.value()) {
    case PageType::mainHealthGoal: return Event::goalTapped(std::move(options));
    case PageType::goalInfo: return std::nullopt;
    case PageType::haveHeartDisease: return Event::relativesTapped(std::move(options));
    case PageType::haveSymptoms: return Event::symptomsTapped(std::move(options));
    case PageType::averageSystolicBP: return Event::bpEntered(std::move(options));
    case PageType::weightNeedsWork: return Event::weightTapped(std::move(options));
    case PageType::howActive: return Event::activityTapped(std::move(options));
    case PageType::sleepEnough: return Event::sleepTapped(std::move(options));
    case PageType::rateDiet: return Event::dietTapped(std::move(options));
    case PageType::habits: return Event::habitsTapped(std::move(options));
    }
    return std::nullopt;
}

// Seconds for each row to slide in; five rows take one second.
constexpr double optionStep = 0.2;
// As long as the push in addPushTransition(), so the rows begin to appear when the page has
// finished sliding.
constexpr double pageChangeDelay = 0.33;

} // namespace

RootView::RootView() : RootView(CGRect::zero()) {}

RootView::RootView(const CGRect& frame) : AppView(frame) {}

void RootView::setupViews() {
    headerView = Foundation::makeShared<UIView>();
    headerView->setBackgroundColor(color("secondary_white"));
    backButton = makeBackButton("primary_medium_black");
    backButton->setHidden(true);
    backButton->setAccessibilityIdentifier("questionnaire.back");
    progressView = Foundation::makeShared<UIProgressView>(UIProgressView::Style::bar);
    progressView->setTrackTintColor(color("secondary_bg_gray"));
    progressView->setProgressTintColor(color("secondary_rudedov_pink"));
    progressView->layer()->setCornerRadius(4);
    progressView->setClipsToBounds(true);
    // Rounding the bar's own layer shapes its outline; the sublayers are rounded as well, so the
    // filled part gets round ends too.
    for (const auto& sublayer : progressView->layer()->sublayers()) {
        sublayer->setCornerRadius(4);
        sublayer->setMasksToBounds(true);
    }
    closeButton = Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    closeButton->setImage(templateImage("NavigationItem/ico_close"));
    closeButton->setTintColor(color("primary_medium_gray"));
    closeButton->setAccessibilityIdentifier("questionnaire.close");

    scrollView = Foundation::makeShared<OneTouchScrollView>();
    styleContentScrollView(*scrollView, 16);
    scrollStackView = Foundation::makeShared<UIStackView>();
    scrollStackView->setAxis(UILayoutConstraintAxis::vertical);
    goalPageView = make<GoalPageView>();
    // Stays hidden until movePage() reaches a page without a title.
    goalPageView->setHidden(true);
    bottomGradientView = makeBottomGradient("secondary_white");
    nextButton = Foundation::makeShared<BounceBottomButton>();
    nextButton->setTitle(localized("tutorial_common_next"));
    nextButton->applyTitleAttributes();
    // An answer is needed first: the subscription in setup() activates the button once the
    // selection is not empty.
    nextButton->setActive(false);
}

// Created on first use and then kept, so the subscription made in setup() holds for every
// question. The first call also fills in the current page, whose rows remain transparent until
// animateOptionsIn() is called.
const std::shared_ptr<QuestionPageView>& RootView::questionPageView() {
    if (questionPageView_) return questionPageView_;
    questionPageView_ = make<QuestionPageView>();
    // With no pages the view is still created, but left unconfigured.
    if (currentPageIndex < pages.size()) {
        questionPageView_->type = pages[currentPageIndex];
        questionPageView_->configure();
    }
    return questionPageView_;
}

// Views are added before their constraints are made, because constraints between views need a
// common ancestor. The gradient is added after the scroll view so that it and the Next button lie
// over the content.
void RootView::setup() {
    AppView::setup();
    addSubview(headerView);
    addSubview(scrollView);
    addSubview(bottomGradientView);
    headerView->addSubview(backButton);
    headerView->addSubview(progressView);
    headerView->addSubview(closeButton);
    scrollView->addSubview(scrollStackView);
    // Both page views stay in the stack for good; a stack view gives a hidden arranged view no
    // room, so hiding one is enough to switch.
    scrollStackView->addArrangedSubview(questionPageView());
    scrollStackView->addArrangedSubview(goalPageView);
    bottomGradientView->addSubview(nextButton);
    setBackgroundColor(color("secondary_white"));
    // The casts avoid an integer division, which would give 0 until the last page. With ten pages
    // the first one shows 0.1.
    progressView->setProgress(float(currentPageIndex + 1) / float(pages.size()), false);

    headerView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
    });
    // The progress bar and the close button take their vertical position from the back button. It
    // can do this while hidden on the first page, since hidden views keep their constraints.
    layoutHeaderBackButton(*this, *backButton);
    progressView->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{184, 8});
        make.centerX().equalToSuperview();
        make.centerY().equalTo(backButton->centerYAnchor());
    });
    closeButton->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{28, 28});
        make.right().equalToSuperview().offset(-14);
        make.centerY().equalTo(backButton->centerYAnchor());
    });
    layoutPagedContent(*this, headerView->bottomAnchor(), *scrollView, scrollStackView,
                       bottomGradientView, nextButton);

    // The view owns the recogniser and the dispose bag, so the closures hold it weakly; a strong
    // capture would form a cycle and the view would never be freed.
    const std::weak_ptr<RootView> weak = std::static_pointer_cast<RootView>(shared_from_this());
    backPanGesture = addBackSwipeRecognizer(*this, [weak](UIPanGestureRecognizer& pan) {
        if (const auto self = weak.lock()) self->backActionPanGesture(pan);
    });
    tap(backButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->movePage(false);
        })
        .disposed(disposeBag);
    tap(nextButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->handleNextTap();
        })
        .disposed(disposeBag);
    // Restored answers come through here too, as showQuestionPage() emits them, so Next always
    // matches the page being shown.
    questionPageView()->optionsWasUpdatedSubject.asObservable()
        .subscribe([weak](const std::vector<std::size_t>& selection) {
            const auto self = weak.lock();
            if (!self) return;
            self->nextButton->setActive(!selection.empty());
        })
        .disposed(disposeBag);
}

void RootView::layoutSubviews() {
    AppView::layoutSubviews();
    // Follows the stack's frame at each layout pass, because the pages differ in height.
    scrollView->setContentSize(scrollStackView->frame().size);
}

// Needs a valid `currentPageIndex`, so `pages` must not be empty. On the goal page the hidden
// question view still holds the answers of the question before it; they are stored under the goal
// page, but answerEvent() has no event for it and nothing is sent.
void RootView::handleNextTap() {
    const auto page = pages[currentPageIndex];
    const auto stored = questionPageView()->selectedOptionIndexes;
    // Must come before sendAnswerEvent(), which reads the answers from this map.
    selectedOptionsForPage[page] = stored;
    sendAnswerEvent(page);
    if (!stored.empty()) {
        // The first chosen option alone decides the level: with {3, 1} stored it is the level of
        // option 3.
        const auto first = stored.front();
        const auto options = page.options();
        if (const auto category = page.category(); category && first < options.size()) {
            // An option without a level removes the one stored earlier, so a user who goes back
            // and changes the answer leaves no outdated level in the result.
            if (options[first].level)
                selectedCategoryLevels[*category] = *options[first].level;
            else
                selectedCategoryLevels.erase(*category);
        }
        // The position of the option is used as the position of the goal: option 2 becomes
        // allCases()[2]. The options of this page and the goal cases must therefore keep the same
        // order.
        if (page == PageType::mainHealthGoal && first < GoalPageType::allCases().size())
            selectedMainGoal = GoalPageType::allCases()[first];
    }
    // The result carries the main goal, so it is published on the last page only when one has been
    // chosen.
    if (currentPageIndex + 1 == pages.size() && selectedMainGoal) {
        questionnaireFinishedSubject.onNext({*selectedMainGoal, selectedCategoryLevels});
        return;
    }
    movePage(true);
}

// The two checks keep the index inside `pages`: going back on the first page and forward on the
// last do nothing.
void RootView::movePage(bool isForward) {
    if (!isForward && currentPageIndex == 0) return;
    if (isForward && currentPageIndex + 1 >= pages.size()) return;
    currentPageIndex = isForward ? currentPageIndex + 1 : currentPageIndex - 1;
    const auto page = pages[currentPageIndex];
    nextButton->setTitle(page.buttonTitle());
    // A page with a title is a question; one without is the goal page, which also hides the
    // progress bar.
    const bool isQuestion = page.title().has_value();
    progressView->setHidden(!isQuestion);
    questionPageView()->setHidden(!isQuestion);
    goalPageView->setHidden(isQuestion);
    backButton->setHidden(currentPageIndex < 1);
    progressView->setProgress(float(currentPageIndex + 1) / float(pages.size()), true);
    // Replaces the page's own button title on the last page. The title attributes are applied
    // after this, so they cover whichever title was set.
    if (currentPageIndex + 1 == pages.size())
        nextButton->setTitle(localized("onboarding_questionnaire_finish"));
    nextButton->applyTitleAttributes();
    if (isQuestion) {
        showQuestionPage(page, pageChangeDelay);
    } else {
        if (selectedMainGoal) {
            goalPageView->configure(*selectedMainGoal);
            goalPageView->animateAppearance(pageChangeDelay);
        }
        // The goal page has no answer to wait for, so Next is activated here and not by the
        // selection.
        nextButton->setActive(true);
    }
    // Both pages live in the same scroll view, so the push runs on that view and slides from its
    // old content to its new content.
    addPushTransition(*scrollView, isForward);
}

// The order matters: configure() builds rows for the type just set and leaves them unselected, so
// the stored answers can be marked only afterwards.
void RootView::showQuestionPage(PageType page, double appearanceDelay) {
    const auto& questionPage = questionPageView();
    questionPage->type = page;
    questionPage->configure();
    std::vector<std::size_t> kept;
    // Indexes without a row are dropped: with five rows, a stored {1, 7} becomes {1}.
    if (const auto found = selectedOptionsForPage.find(page); found != selectedOptionsForPage.end())
        for (const auto index : found->second)
            if (index < questionPage->optionViews.size()) kept.push_back(index);
    for (const auto index : kept) {
        questionPage->optionViews[index]->isSelected = true;
        questionPage->optionViews[index]->updateSelectionImage();
    }
    questionPage->selectedOptionIndexes = kept;
    // Emitted even when empty, so that Next turns inactive on a question not answered yet.
    questionPage->optionsWasUpdatedSubject.onNext(kept);
    animateOptionsIn(appearanceDelay);
}

// The total grows with the number of rows, so each row takes 0.2 seconds however many there are.
// Without rows it is 0, and addSlideUpKeyframes() then adds nothing.
void RootView::animateOptionsIn(double delay) {
    const auto questionPage = questionPageView();
    const double total = optionStep * static_cast<double>(questionPage->optionViews.size());
    UIView::animateKeyframes(total, delay, {}, [questionPage, total] {
        questionPage->animateOptionsAppearance(optionStep, total);
    });
}

// Turns the stored indexes into the page's English texts, so the events do not depend on the
// language of the interface. Indexes beyond the list are skipped, and a page with nothing stored
// sends no event.
void RootView::sendAnswerEvent(PageType page) const {
    const auto found = selectedOptionsForPage.find(page);
    if (found == selectedOptionsForPage.end()) return;
    const auto english = page.analyticsOptions();
    std::vector<std::string> options;
    for (const auto index : found->second)
        if (index < english.size()) options.push_back(english[index]);
    if (const auto event = answerEvent(page, std::move(options)))
        AnalyticsService::shared()->track(AnalyticsEvent::onboardingQuestionnaire(*event));
}

void RootView::backActionPanGesture(UIPanGestureRecognizer& pan) {
    // On the first page there is nothing to go back to, so the content does not follow the finger
    // at all.
    if (currentPageIndex == 0) return;
    const std::weak_ptr<RootView> weak = std::static_pointer_cast<RootView>(shared_from_this());
    followBackSwipe(pan, *this, *scrollView, [weak] {
        if (const auto self = weak.lock()) self->movePage(false);
    });
}

} // namespace OnboardingQuestionnaireView
