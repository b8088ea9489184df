/*
 * Fills a column with suggested questions and turns taps on them into one stream of question
 * texts. The view is first laid out with an empty column; configure() then adds the chips, lays
 * the column out again and merges the chips' taps into itemTappedSubject. The view's bottom is
 * tied to the column's, so it grows with the chips.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Popular.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachTexts.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Popular+Item.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Style.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"

#include <algorithm>

namespace AICoachView {

PopularView::PopularView() {
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setTextColor(color("primary_medium_black"));
    titleLabel->setFont(font("SFProDisplay-Semibold", 17));
    titleLabel->setText(AICoachTexts::popularTitle);
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setDistribution(UIStackView::Distribution::fill);
    stackView->setSpacing(12);
}

void PopularView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    addSubview(titleLabel);
    addSubview(stackView);
}

void PopularView::setup() {
    AppSubView::setup();
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
        make.width().equalTo(widthAnchor()).multipliedBy(0.7);
    });
    layoutStack();
    makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(stackView->bottomAnchor()).offset(16);
    });
}

// The constraints are remade rather than added to, since the zero height of the empty column must
// go once chips are there; configure() therefore calls this after adding them.
void PopularView::layoutStack() {
    const bool empty = stackView->arrangedSubviews().empty();
    stackView->remakeConstraints([this, empty](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(10);
        make.left().right().equalToSuperview();
        make.width().equalTo(widthAnchor());
        // Without chips the column holds nothing to size it by. With chips their own heights
        // size it: a low-priority zero height would be met by squeezing the last chip.
        if (empty) make.height().equalTo(0).priority(250);
    });
}

std::size_t PopularView::deviceLimit() {
    // The limit is strict: a screen of exactly 812 points falls through to the next check and gets
    // 4 unless it counts as small, while one of 844 gets 6.
    if (Device::screenHeight() > 812) return 6;
    return Device::isSmallScreen() ? 2 : 4;
}

// A second call would add chips to those already in the column and subscribe to the earlier ones
// again, so one tap on them would send the question twice.
void PopularView::configure(const std::vector<std::string>& items) {
    // With 5 questions and room for 4, the fifth is left out; a shorter list is shown whole.
    const auto count = std::min(items.size(), deviceLimit());
    // No question to offer: no heading over nothing (the chat's column closes up).
    setHidden(count == 0);
    for (std::size_t i = 0; i < count; ++i) {
        auto chip = make<ItemView>(items[i]);
        chip->button->setAccessibilityIdentifier("coach.chip." + std::to_string(i + 1));
        stackView->addArrangedSubview(chip);
    }
    layoutStack();
    std::vector<Rx::Observable<std::string>> taps;
    for (const auto& view : stackView->arrangedSubviews()) {
        const auto chip = std::dynamic_pointer_cast<ItemView>(view);
        if (!chip) continue;
        // A tap becomes its chip's question. The chip is held weakly, and one that is gone gives
        // none, which the filter removes before the value is unwrapped.
        taps.push_back(tap(chip->button).map([weak = std::weak_ptr<ItemView>(chip)](
                                                 const std::monostate&) {
            const auto chip = weak.lock();
            return chip ? std::optional<std::string>(chip->text) : std::nullopt;
        }).filter([](const std::optional<std::string>& text) { return text.has_value(); })
                           .map([](const std::optional<std::string>& text) { return *text; }));
    }
    Rx::Observable<std::string>::merge(taps)
        .subscribe([weak = weakView(this)](const std::string& text) {
            if (const auto self = weak.lock()) self->itemTappedSubject.onNext(text);
        })
        .disposed(disposeBag);
}

} // namespace AICoachView
