/*
 * Shows one question at a time and turns taps on its rows into a list of chosen indexes.
 * configure() replaces all rows, reloadOptions() puts them in the stack and subscribes to their
 * taps, and each tap arrives in optionTapped(), which updates the indexes and the row flags and
 * emits the indexes. The flags and `selectedOptionIndexes` describe the same state twice, so code
 * that changes one must change the other.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+QuestionPageView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Motion.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Style.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIStackView.hpp"

#include <algorithm>

namespace OnboardingQuestionnaireView {

QuestionPageView::QuestionPageView() : QuestionPageView(CGRect::zero()) {}

QuestionPageView::QuestionPageView(const CGRect& frame) : AppSubView(frame) {}

void QuestionPageView::setupViews() {
    stackView = Foundation::makeShared<UIStackView>();
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(16);
    questionView = make<TitleDescriptionView>();
    styleQuestionView(*questionView, std::nullopt, std::nullopt);
    optionsStackView = Foundation::makeShared<UIStackView>();
    optionsStackView->setAxis(UILayoutConstraintAxis::vertical);
}

void QuestionPageView::setup() {
    AppSubView::setup();
    addSubview(stackView);
    stackView->addArrangedSubview(questionView);
    stackView->addArrangedSubview(optionsStackView);
    stackView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    reloadOptions();
}

void QuestionPageView::configure() {
    styleQuestionView(*questionView, type.title(), type.subtitle());
    std::vector<std::shared_ptr<QuestionOptionView>> views;
    const auto options = type.options();
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto view = make<QuestionOptionView>();
        // Rows stay invisible until animateOptionsAppearance() runs, because the keyframes only
        // raise the alpha.
        view->setAlpha(0);
        view->configure(options[i].text, type.isMultipleChoice());
        view->setAccessibilityIdentifier("questionnaire.option." + std::to_string(i));
        views.push_back(std::move(view));
    }
    // reloadOptions() reads `optionViews`, so the new rows must be in place before it runs.
    optionViews = std::move(views);
    reloadOptions();
}

// The subscriptions of earlier rows stay in the page's dispose bag until the page goes; their
// rows are out of `optionViews`, so their taps do nothing.
void QuestionPageView::reloadOptions() {
    // The loop runs over a copy, because removing a view from its superview also takes it out of
    // the arranged subviews.
    for (const auto& view : std::vector(optionsStackView->arrangedSubviews()))
        view->removeFromSuperview();
    // shared_from_this() needs the page to be owned by a shared pointer already, so this cannot be
    // reached from a constructor.
    const std::weak_ptr<QuestionPageView> weak =
        std::static_pointer_cast<QuestionPageView>(shared_from_this());
    for (const auto& view : optionViews) {
        optionsStackView->addArrangedSubview(view);
        // The row is held weakly, or its subscription would keep it alive after it has been
        // replaced.
        const std::weak_ptr<QuestionOptionView> row = view;
        recognizedTaps(view)
            .subscribe([weak, row](const std::monostate&) {
                const auto self = weak.lock();
                const auto tapped = row.lock();
                if (self && tapped) self->optionTapped(tapped);
            })
            .disposed(disposeBag);
    }
}

// In a multiple choice a tap toggles the row, and removing the last answer emits an empty list.
// Where a single ordinary row is switched on or off, the indexes are emitted before its flag
// changes, so subscribers should use the emitted list and not the flags.
void QuestionPageView::optionTapped(const std::shared_ptr<QuestionOptionView>& view) {
    if (!type.isMultipleChoice()) {
        if (selectSingleOption(optionViews, selectedOptionIndexes, view)) emitSelection();
        return;
    }
    const auto found = std::find(optionViews.begin(), optionViews.end(), view);
    if (found == optionViews.end()) return;
    const auto index = static_cast<std::size_t>(found - optionViews.begin());
    const auto none = type.noneOptionIndex();
    if (view->isSelected) {
        std::erase(selectedOptionIndexes, index);
        emitSelection();
        view->isSelected = false;
        view->updateSelectionImage();
        return;
    }
    // With the none answer at index 5 and {0, 2} chosen, a tap on row 5 clears the other rows and
    // leaves {5}.
    if (none && index == *none) {
        for (std::size_t i = 0; i < optionViews.size(); ++i) {
            optionViews[i]->isSelected = i == index;
            optionViews[i]->updateSelectionImage();
        }
        selectedOptionIndexes = {index};
        emitSelection();
        return;
    }
    // The reverse case: with {5} chosen, a tap on row 1 first drops 5, and the result is {1}.
    if (none) {
        std::erase(selectedOptionIndexes, *none);
        if (*none < optionViews.size()) {
            optionViews[*none]->isSelected = false;
            optionViews[*none]->updateSelectionImage();
        }
    }
    // Appending keeps the order of the taps, which matters to RootView: it takes the level of a
    // category from the first entry.
    selectedOptionIndexes.push_back(index);
    emitSelection();
    view->isSelected = true;
    view->updateSelectionImage();
}

void QuestionPageView::animateOptionsAppearance(double step, double total) {
    addSlideUpKeyframes(std::vector<std::shared_ptr<UIView>>(optionViews.begin(), optionViews.end()),
                        step, total);
}

} // namespace OnboardingQuestionnaireView
