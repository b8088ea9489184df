/*
 * Stacks the five blocks in a scroll view and links the menu, the keyboard and the Next button.
 * Menu events lead to refreshNextState(), which copies the menu's validity to Next, while keyboard
 * events lead to avoidKeyboard(), which recomputes the bottom inset. The answer itself isn't
 * stored here: currentProfile() reads it from the menu when it is subscribed to. Subscriptions
 * hold the view weakly and end with its disposeBag.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileView.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Extensions/UIKit/KeyboardNotificationCenter.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Blocks.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Menu.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Style.hpp"

#include <algorithm>

HRVProfileView::HRVProfileView(const CGRect& frame)
    : AppView(frame), scrollView(Foundation::makeShared<OneTouchScrollView>()),
      stackView(Foundation::makeShared<UIStackView>()), logoView(make<LogoView>()),
      titleView(make<TitleView>()), menuView(make<MenuView>()),
      descriptionView(make<DescriptionView>()), nextView(make<NextView>()) {}

HRVProfileView::~HRVProfileView() = default;

// The insets are settled first, since the scroll view's content inset and its starting offset both
// use them, and avoidKeyboard() later builds on bottomInset_.
void HRVProfileView::setupViews() {
    const bool notch = Device::hasNotch();
    topInset_ = notch ? 76 : 60;
    bottomInset_ = notch ? 30 : 15;
    setBackgroundColor(UIColor::whiteColor());
    scrollView->setLayoutMargins(UIEdgeInsets::zero());
    scrollView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    scrollView->setContentInset({topInset_, 0, bottomInset_, 0});
    // The column opens at rest, its picture the inset below the top edge rather than cut by it.
    scrollView->setContentOffset({0, -topInset_});
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setAlwaysBounceVertical(true);
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(15);
    for (const std::shared_ptr<UIView>& block : std::initializer_list<std::shared_ptr<UIView>>{
             logoView, titleView, menuView, descriptionView, nextView})
        stackView->addArrangedSubview(block);
    addSubview(scrollView);
    scrollView->addSubview(stackView);
}

// Constraints need the hierarchy from setupViews(), and the bindings need the view to be owned by
// a shared_ptr, because weakOf() calls shared_from_this().
void HRVProfileView::setup() {
    AppSubView::setup();
    makeConstraints();
    bindMenu();
    bindKeyboard();
}

void HRVProfileView::makeConstraints() {
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Constraints to a scroll view bind its frame, so the stack is pinned at the top and the
    // content size follows the stack (layoutSubviews).
    const auto scroll = scrollView;
    stackView->makeConstraints([scroll](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
        // The width comes from the scroll view's frame: 390 points give a column of 312. The
        // content is thus narrower than the scroll view and has no reason to scroll sideways.
        make.width().equalTo(scroll).multipliedBy(0.8);
    });
}

// Takes the stack's size after the base class has laid out, so the scrollable height follows the
// blocks whenever a layout pass runs.
void HRVProfileView::layoutSubviews() {
    AppView::layoutSubviews();
    scrollView->setContentSize(stackView->frame().size);
}

void HRVProfileView::bindMenu() {
    const auto weak = HRVProfileStyle::weakOf(this);
    controlEvent(menuView->ageTextField, UIControlEvents::editingDidBegin)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // Editing starts from an empty field. Next isn't refreshed at this point, so it keeps
            // its state until Cancel, Done or a gender change; a tap in between finds no age in
            // currentProfile() and yields nothing.
            self->menuView->ageTextField->setText("");
            const auto& scroll = *self->scrollView;
            // The offset at which the content's end, with the bottom inset, meets the lower edge.
            // Content of 900 in bounds of 800 with an inset of 30 gives 130; with 366 it gives
            // 466.
            const CGFloat end = scroll.contentSize().height - scroll.bounds().height() +
                                scroll.contentInset().bottom;
            // Towards the end, but never so far that the age row leaves the top.
            const auto& title = *self->menuView->ageTitleLabel;
            // Converting to the scroll view gives content coordinates, so the value doesn't depend
            // on how far the column is scrolled. The 15 points leave a little room above the row.
            const CGFloat ageTop = title.convert(title.bounds(), &scroll).minY() - 15;
            // With the title at 400, ageTop is 385: an end of 130 wins as the smaller, while an
            // end of 466 is cut to 385. The outer max keeps a column that is already further along
            // from being pulled back.
            const CGFloat offset = std::max(scroll.contentOffset().y, std::min(end, ageTop));
            self->scrollView->setContentOffset({0, offset}, true);
        })
        .disposed(disposeBag);
    // refreshNextState() reads the field's text itself, so it gives the same result whether or not
    // validateAge() has run for this tap.
    Rx::Observable<std::monostate>::merge({tap(menuView->cancelButton), tap(menuView->doneButton)})
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->refreshNextState();
        })
        .disposed(disposeBag);
    // This subscription also keeps the menu's `gender` up to date, since the value is stored as it
    // passes through genderChanged(). Without it a choice on the selectors would never reach
    // isValid() or currentProfile().
    menuView->genderChanged()
        .subscribe([weak](const Gender&) {
            if (const auto self = weak.lock()) self->refreshNextState();
        })
        .disposed(disposeBag);
}

void HRVProfileView::bindKeyboard() {
    const auto weak = HRVProfileStyle::weakOf(this);
    auto& keyboard = KeyboardNotificationCenter::shared();
    keyboard.keyboardWillShow()
        .subscribe([weak](const KeyboardNotificationCenter::Event& event) {
            if (const auto self = weak.lock()) self->avoidKeyboard(event.frame);
        })
        .disposed(disposeBag);
    keyboard.keyboardWillHide()
        .subscribe([weak](const KeyboardNotificationCenter::Event&) {
            if (const auto self = weak.lock()) self->avoidKeyboard(std::nullopt);
        })
        .disposed(disposeBag);
}

// Works out the overlap between the scroll view and the keyboard. A scroll view ending at 844 and
// a keyboard starting at 508 give 336 covered points, so a resting inset of 30 becomes 366. With
// no keyboard or no window, nothing counts as covered.
void HRVProfileView::avoidKeyboard(const std::optional<CGRect>& keyboard) {
    CGFloat covered = 0;
    if (keyboard && window()) {
        const auto shown = scrollView->convert(scrollView->bounds(), nullptr);
        // A keyboard that starts below the scroll view would give a negative overlap, hence the
        // floor of 0.
        covered = std::max<CGFloat>(0, shown.maxY() - keyboard->minY());
    }
    auto inset = scrollView->contentInset();
    // Counted from bottomInset_ and not from the current inset, so repeated show events don't add
    // up.
    inset.bottom = bottomInset_ + covered;
    scrollView->setContentInset(inset);
    // The keyboard gone, the column comes back within its content.
    const CGFloat limit = scrollView->maximumContentOffset().y;
    if (scrollView->contentOffset().y > limit) scrollView->setContentOffset({0, limit}, true);
}

// Block and button carry the flag separately and must be set together, as
// HRVProfileViewController::bind() also does for the initial state.
void HRVProfileView::refreshNextState() {
    const bool valid = menuView->isValid();
    nextView->isActive = valid;
    nextView->nextButton->setActive(valid);
}

Rx::Observable<std::pair<std::int64_t, Gender>> HRVProfileView::currentProfile() {
    using Profile = std::pair<std::int64_t, Gender>;
    const auto weak = HRVProfileStyle::weakOf(this);
    // Deferred, so the menu is read at the moment of subscription, which is the Next tap, and not
    // when the observable is made. A missing view, gender or age ends the stream without a value
    // and without an error.
    return Rx::Observable<Profile>::deferred([weak] {
        const auto self = weak.lock();
        if (!self || !self->menuView->gender) return Rx::Observable<Profile>::empty();
        const auto age = parseWholeInteger(self->menuView->ageTextField->text());
        if (!age) return Rx::Observable<Profile>::empty();
        return Rx::Observable<Profile>::just({*age, *self->menuView->gender});
    });
}
