#pragma once
// The questionnaire screen's root view: it pages through the ten pages one at a time (a question
// page or the goal page), keeps the answers each next tap stores, sends one answer event per
// answered page, turns the answers into the main goal and a level per category, and emits both
// on `questionnaireFinishedSubject` at each finish tap on the last page. Back goes one page back
// (button or swipe) and drops what was not stored. Nothing is persisted. Made with
// make<RootView>(); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Content.hpp"

#include "Rx/PublishSubject.hpp"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class BounceBottomButton;
class GradientView;
class OneTouchScrollView;
class UIButton;
class UIPanGestureRecognizer;
class UIProgressView;
class UIStackView;

namespace OnboardingQuestionnaireView {

class GoalPageView;
class QuestionPageView;

// The answers at a finish: the main goal and the level text of each answered category.
using Answers = std::pair<GoalPageType, std::map<CategoryType, std::string>>;

class RootView : public AppView {
public:
    RootView();
    explicit RootView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "OnboardingQuestionnaireView"; }

    Rx::PublishSubject<Answers> questionnaireFinishedSubject;
    std::size_t currentPageIndex = 0;
    std::map<PageType, std::vector<std::size_t>> selectedOptionsForPage;
    std::optional<GoalPageType> selectedMainGoal;
    std::map<CategoryType, std::string> selectedCategoryLevels;
    const std::vector<PageType> pages = allPages();

    std::shared_ptr<UIView> headerView;
    std::shared_ptr<UIButton> closeButton;
    std::shared_ptr<UIButton> backButton;
    std::shared_ptr<UIProgressView> progressView;
    std::shared_ptr<OneTouchScrollView> scrollView;
    std::shared_ptr<UIStackView> scrollStackView;
    std::shared_ptr<GoalPageView> goalPageView;
    std::shared_ptr<GradientView> bottomGradientView;
    std::shared_ptr<BounceBottomButton> nextButton;
    std::shared_ptr<UIPanGestureRecognizer> backPanGesture;

    // The question page, made and configured for the current page on first use.
    [[nodiscard]] const std::shared_ptr<QuestionPageView>& questionPageView();

    // Stores the page's selection, sends its answer event, takes its result, and finishes on the
    // last page or moves on.
    void handleNextTap();
    // One page forward or back (nothing back from the first page).
    void movePage(bool isForward);
    void backActionPanGesture(UIPanGestureRecognizer& pan);
    // The question page's rows slide in, 0.2 s each, after `delay` seconds.
    void animateOptionsIn(double delay);

    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    [[nodiscard]] static std::vector<PageType> allPages() {
        const auto all = PageType::allCases();
        return {all.begin(), all.end()};
    }
    void showQuestionPage(PageType page, double appearanceDelay);
    void sendAnswerEvent(PageType page) const;

    std::shared_ptr<QuestionPageView> questionPageView_;
};

} // namespace OnboardingQuestionnaireView
