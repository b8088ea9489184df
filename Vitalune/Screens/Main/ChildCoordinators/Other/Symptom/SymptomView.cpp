/*
 * Lays out the symptom list and keeps the continue button in step with what is ticked. The
 * constructor styles the fixed parts; setup() makes the rows, builds the tree, adds the
 * constraints and merges the rows' state signals into one stream. A tick travels from a row
 * through that stream to choose(), which updates the list and the button. The controller reads the
 * same list when continue is tapped.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Symptom/SymptomView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIStackView.hpp"

namespace {

// A colour missing from the assets falls back to black, so the text stays visible on the light
// background.
UIColor namedColor(const char* name) {
    return UIColor::named(name).value_or(UIColor::blackColor());
}

// Falls back to the system font at the same size, so a missing font file changes the typeface and
// not the scale.
UIFont appFont(const char* name, CGFloat size) {
    return UIFont::make(name, size).value_or(UIFont::systemFont(size));
}

UIColor screenBackground() { return UIColor::make("#ECF1F4").value_or(UIColor::whiteColor()); }

} // namespace

SymptomView::Spacing SymptomView::spacing() {
    const bool small = Device::isSmallScreen();
    CGFloat bottom = 15;
    if (Device::hasNotch()) {
        // nativeBounds is in pixels, not points. Both comparisons are strict and both must hold:
        // 1242 by 2688 gives 72, while exactly 1125 by 2436 gives 52, as does 828 by 1792.
        const auto native = UIScreen::mainScreen()->nativeBounds().size;
        bottom = native.width > 1125 && native.height > 2436 ? 72 : 52;
    }
    return {small ? 15.0 : 25.0, small ? 20.0 : 30.0, bottom};
}

SymptomView::SymptomView() : SymptomView(CGRect::zero()) {}

SymptomView::SymptomView(const CGRect& frame)
    : AppView(frame), closeButton(Foundation::makeShared<UIButton>(UIButton::ButtonType::system)),
      titleLabel(Foundation::makeShared<UILabel>()),
      scrollView(Foundation::makeShared<OneTouchScrollView>()),
      stackView(Foundation::makeShared<UIStackView>()),
      symptomTitleLabel(Foundation::makeShared<UILabel>()),
      addAnySymptomsButton(Foundation::makeShared<BounceBottomButton>()) {
    if (const auto close = UIImage::named("NavigationItem/ico_close"))
        closeButton->setImage(close->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    closeButton->setTintColor(namedColor("primary_medium_black"));
    closeButton->setAccessibilityIdentifier("symptoms.close");

    titleLabel->setText(localized("symptoms.title"));
    titleLabel->setTextColor(namedColor("primary_medium_black"));
    titleLabel->setFont(appFont("SFProDisplay-Bold", 28));
    // A long translation first wraps to three lines and then shrinks, down to half size: 28 points
    // to 14.
    titleLabel->setNumberOfLines(3);
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    titleLabel->setBackgroundColor(screenBackground());

    scrollView->setLayoutMargins({0, 0, 0, 0});
    scrollView->setContentInset({0, 0, 0, 0});
    // The scroll view is already placed between the title and the button, so no safe area inset
    // may be added on top.
    scrollView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    // Lets the list be dragged and spring back even when the rows all fit.
    scrollView->setAlwaysBounceVertical(true);

    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(10);

    symptomTitleLabel->setText(localized("symptoms-list.title") + ":");
    symptomTitleLabel->setTextColor(namedColor("primary_gray"));
    symptomTitleLabel->setFont(appFont("SFProDisplay-Regular", 17));
    symptomTitleLabel->setAdjustsFontSizeToFitWidth(true);
    symptomTitleLabel->setMinimumScaleFactor(0.25);

    addAnySymptomsButton->titleLabel()->setFont(appFont("SFProDisplay-Bold", 20));
    // Matches the empty list at the start; choose() sets the same two properties from then on.
    // Fading alone is not enough, as a view at 0.25 still takes touches.
    addAnySymptomsButton->setAlpha(0.25);
    addAnySymptomsButton->setUserInteractionEnabled(false);
}

// Returns null until setup() has made the rows. The search is linear.
std::shared_ptr<SymptomCheckItemView> SymptomView::itemView(SymptomElement element) const {
    for (const auto& item : items_)
        if (item->element == element) return item;
    return nullptr;
}

void SymptomView::setup() {
    AppView::setup();
    setBackgroundColor(screenBackground());
    // The rows are made before the tree and the subscriptions, both of which walk items_. Their
    // order here is the order on screen.
    for (const auto element : allSymptomElements) items_.push_back(make<ItemView>(element));
    addSubview(closeButton);
    addSubview(titleLabel);
    addSubview(scrollView);
    addSubview(addAnySymptomsButton);
    scrollView->addSubview(stackView);
    stackView->addArrangedSubview(symptomTitleLabel);
    for (const auto& item : items_) stackView->addArrangedSubview(item);
    // Must follow the addSubview calls: the constraints refer to superviews and to sibling views.
    makeConstraints();

    std::vector<Rx::Observable<std::pair<bool, SymptomElement>>> states;
    for (const auto& item : items_) states.push_back(item->stateSubject.asObservable());
    // shared_from_this() needs a shared_ptr that already owns the view, so this cannot move into
    // the constructor. The weak pointer keeps the view's own bag from holding the view.
    const auto weak = std::weak_ptr<SymptomView>(
        std::static_pointer_cast<SymptomView>(shared_from_this()));
    Rx::Observable<std::pair<bool, SymptomElement>>::merge(states)
        .subscribe([weak](const std::pair<bool, SymptomElement>& state) {
            if (const auto self = weak.lock()) self->choose(state.first, state.second);
        })
        .disposed(disposeBag);
}

void SymptomView::makeConstraints() {
    const auto gaps = spacing();
    const auto guide = safeAreaLayoutGuide();
    closeButton->makeConstraints([guide](ConstraintMaker& make) {
        make.size().equalTo(CGSize{44, 44});
        make.top().equalTo(guide->topAnchor());
        make.right().equalToSuperview().offset(-14);
    });
    const auto close = closeButton;
    titleLabel->makeConstraints([close, gaps](ConstraintMaker& make) {
        make.top().equalTo(close->bottomAnchor()).offset(gaps.titleTop);
        make.left().right().equalToSuperview().inset(32);
    });
    const auto title = titleLabel;
    const auto button = addAnySymptomsButton;
    // Tied to the title above and the button below, the scroll view has no height of its own and
    // gives way first on short screens.
    scrollView->makeConstraints([title, button, gaps](ConstraintMaker& make) {
        make.top().equalTo(title->bottomAnchor()).offset(gaps.listTop);
        make.left().right().equalToSuperview().inset(32);
        make.bottom().equalTo(button->topAnchor()).offset(-20);
    });
    // The stack sets the scroll view's content size (layoutSubviews), so it is pinned at its top
    // and as wide as the scroll view, and is as tall as its rows.
    const auto scroll = scrollView;
    stackView->makeConstraints([scroll](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
        make.width().equalTo(scroll);
    });
    symptomTitleLabel->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(30); });
    addAnySymptomsButton->makeConstraints([gaps](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.centerX().equalToSuperview();
        make.left().right().equalToSuperview().inset(32);
        // Measured from the view's bottom edge and not from the safe area, which is why spacing()
        // gives larger values for notched phones.
        make.bottom().equalToSuperview().offset(-gaps.buttonBottom);
    });
}

void SymptomView::layoutSubviews() {
    AppView::layoutSubviews();
    // Refreshed on each layout pass, so the scrollable height follows the rows when their heights
    // change.
    scrollView->setContentSize(stackView->frame().size);
}

void SymptomView::choose(bool selected, SymptomElement element) {
    // The rule runs before the list is tested, because one tap can change more than one entry.
    // Unticking the last row leaves the list empty and puts the button back to 0.25 without
    // touches.
    applySymptomChoice(list, selected, element, items_);
    const bool any = !list.empty();
    addAnySymptomsButton->setAlpha(any ? 1 : 0.25);
    addAnySymptomsButton->setUserInteractionEnabled(any);
}
