/*
 * Builds the course page's action bar and decides which of three offers its button makes.
 * configure derives the state from the lesson reports, stores it and titles the button;
 * stateTapped later publishes that stored state. The button exists only after setup, so both
 * methods depend on setup having run.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/ChildViews/Insights+Course+Action.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <algorithm>

namespace InsightsView::CourseViewParts {

// A last-opened lesson outweighs viewed ones: one viewed report plus one last-opened report gives
// resume, while two viewed reports with none last opened give replay. An empty list matches
// neither test and gives start.
ActionView::State ActionView::state(const std::vector<LessonReport>& lessons) {
    if (std::any_of(lessons.begin(), lessons.end(), [](const auto& r) { return r.isLastOpened; }))
        return State::resume;
    if (std::any_of(lessons.begin(), lessons.end(), [](const auto& r) { return r.isViewed; }))
        return State::replay;
    return State::start;
}

const char* ActionView::title(State state) {
    switch (state) {
    case State::start:
        return "Start Course";
    case State::resume:
        return "Resume Course";
    case State::replay:
        return "Replay Course";
    }
    return "Start Course";
}

const char* ActionView::text(State state) {
    switch (state) {
    case State::start:
        return "start";
    case State::resume:
        return "resume";
    case State::replay:
        return "replay";
    }
    return "start";
}

void ActionView::setup() {
    AppSubView::setup();
    const bool small = Device::isSmallScreen();
    const CGFloat inset = small ? 12 : 16;
    button = Foundation::makeShared<BounceBottomButton>();
    // The button has no title until configure supplies one.
    button->setTitle(std::nullopt);
    button->setImage(UIImage::named("Insights/Course/ico_lesson_play"));
    button->setTitleColor(UIColor(0.5, 0.5, 0.5, 1), UIControlState::highlighted);
    const CGFloat size = small ? 15 : 17;
    button->titleLabel()->setFont(
        UIFont::make("SFProText-Semibold", size)
            .value_or(UIFont::systemFont(size, UIFont::Weight::semibold)));
    // The insets are read, changed and written back so that the other three edges keep their
    // values; the negative left inset shifts the icon towards the button's left edge.
    auto insets = button->imageEdgeInsets();
    insets.left = small ? -8 : -12;
    button->setImageEdgeInsets(insets);
    separateLineImageView = Foundation::makeShared<UIImageView>();
    separateLineImageView->setBackgroundColor(UIColor::make("#E9E9E9"));
    setBackgroundColor(UIColor::clearColor());
    addSubview(button);
    addSubview(separateLineImageView);
    button->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        make.height().equalTo(small ? 44 : 48);
        make.left().equalToSuperview().offset(inset);
        // Centring mirrors the left inset on the right, so no right constraint is needed: in a bar
        // 390 wide with inset 16, the button runs from 16 to 374.
        make.centerX().equalToSuperview();
    });
    separateLineImageView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.left().right().equalToSuperview().inset(inset);
        make.bottom().equalTo(button->bottomAnchor()).offset(23);
        // With this the vertical chain is closed and sets the bar's height: 16 + 48 + 23 + 17 =
        // 104 points, or 100 with the 44 point button.
        make.bottom().equalToSuperview().offset(-17);
    });
}

void ActionView::configure(const std::vector<LessonReport>& lessons) {
    state_ = state(lessons);
    button->setTitle(title(state_));
}

Rx::Observable<ActionView::State> ActionView::stateTapped() {
    std::weak_ptr<ActionView> weak = std::static_pointer_cast<ActionView>(shared_from_this());
    // The state is read at the tap, not at subscription, so a bar configured again in between
    // publishes its new offer. The weak capture keeps a subscriber from holding the bar alive.
    return tap(button).flatMap([weak](const std::monostate&) {
        const auto self = weak.lock();
        if (!self) return Rx::Observable<State>::empty();
        return Rx::Observable<State>::just(self->state_);
    });
}

} // namespace InsightsView::CourseViewParts
