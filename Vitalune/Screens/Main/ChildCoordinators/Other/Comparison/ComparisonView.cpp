/*
 * Builds the comparison screen's root view and turns a chosen group or age range into redrawn
 * cards. setup subscribes to the segmented control, the age button and the picker; the two
 * selection handlers store the choice in a public field and call refreshContent, which hands the
 * whole state to the content block. Measurements and calculation functions set on this view
 * therefore reach the cards only at the next refresh. The picker is the one child that changes
 * parent: it moves to the window when shown and comes back when this view leaves the window.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonView.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/Observable.hpp"
#include "UIKit/UIWindow.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UISegmentedControl.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ChildViews/ComparisonPickerView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonView+Unlock.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include <cctype>

namespace PanelText = DashboardView::PanelText;

std::string ComparisonView::rawValue(ComparisonSegmentType type) {
    switch (type) {
    case ComparisonSegmentType::all:
        return "all";
    case ComparisonSegmentType::male:
        return "male";
    case ComparisonSegmentType::female:
        return "female";
    }
    // Reached only if the enum holds a value outside its three enumerators; such a value counts as
    // "all", as in legendTitle.
    return "all";
}

std::string ComparisonView::titleKey(ComparisonSegmentType type) {
    return "comparison_" + rawValue(type);
}

std::string ComparisonView::legendTitle(ComparisonSegmentType type) {
    switch (type) {
    case ComparisonSegmentType::all:
        return localized("heart_score_of_all_users");
    case ComparisonSegmentType::male:
        return localized("heart_score_of_all_males");
    case ComparisonSegmentType::female:
        return localized("heart_score_of_all_females");
    }
    return localized("heart_score_of_all_users");
}

std::string ComparisonView::tableName(const std::string& quantity, ComparisonSegmentType type) {
    auto group = rawValue(type);
    // front() needs a non-empty string, which rawValue guarantees. The cast to unsigned char
    // matters because toupper is undefined for negative char values.
    group.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(group.front())));
    return "Comparison" + quantity + group;
}

std::string ComparisonView::ageButtonTitle(const AgeRange& range) {
    // Tests whether an upper bound is present, not whether it is zero, so the initial range (0, 0)
    // reads "0-0" and only an empty bound gives the "+" form.
    if (!range.second) return std::to_string(range.first) + "+";
    return std::to_string(range.first) + "-" + std::to_string(*range.second);
}

ComparisonView::ComparisonView() : ComparisonView(CGRect::zero()) {}

// The children are const pointers, so they have to be created in this initialiser list; setupViews
// and setup can add and constrain them but not replace them.
ComparisonView::ComparisonView(const CGRect& frame)
    : AppView(frame), headerView(Foundation::makeShared<UIView>()),
      segmentedControl(Foundation::makeShared<UISegmentedControl>()),
      ageButton(Foundation::makeShared<BounceBottomButton>()), unlockView(make<UnlockView>()),
      pickerView(make<ComparisonPickerView>()) {
    headerView->setBackgroundColor(UIColor::whiteColor());
    segmentedControl->setTitleTextAttributes(
        {{NSAttributedString::Key::foregroundColor, PanelText::namedColor("primary_gray")},
         {NSAttributedString::Key::font,
          UIFont::make("SFProDisplay-Semibold", 15).value_or(UIFont::systemFont(15))}},
        UIControlState::normal);
    segmentedControl->setBackgroundColor(PanelText::namedColor("secondary_white"));
    segmentedControl->setTintColor(UIColor::whiteColor());
    segmentedControl->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);
    ageButton->layer()->setCornerRadius(9);
    pickerView->hide(false);
}

// Later siblings draw on top, so the picker is added last to cover both the header and the
// content.
void ComparisonView::setupViews() {
    addSubview(headerView);
    addSubview(unlockView);
    addSubview(pickerView);
    headerView->addSubview(segmentedControl);
    headerView->addSubview(ageButton);
    // Inserting at the current count appends, so each segment's index equals its position in
    // allSegmentTypes. didSelectSegment hard-codes 1 and 2 for male and female, so a change of
    // that order has to be made in both places.
    for (const auto type : allSegmentTypes)
        segmentedControl->insertSegment(PanelText::capitalized(localized(titleKey(type))),
                                        segmentedControl->numberOfSegments(), false);
    // Index 0 matches the initial value of selectedSegment, so the control and the stored group
    // agree before the first tap.
    segmentedControl->setSelectedSegmentIndex(0);
    setBackgroundColor(PanelText::namedColor("secondary_bg_gray"));
}

// Adding the picker to a new parent takes it out of the old one and drops the constraints that
// tied it there, so the edges are constrained again after the move. The pointer comparison avoids
// adding it again where it already sits.
void ComparisonView::placePicker(UIView& parent) {
    if (pickerView->superviewPointer() != &parent) parent.addSubview(pickerView);
    pickerView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void ComparisonView::showPicker() {
    // Without a window the picker is shown in whatever parent it has at that moment.
    if (const auto shownIn = window()) placePicker(*shownIn);
    pickerView->show();
}

void ComparisonView::didMoveToWindow() {
    AppView::didMoveToWindow();
    // This runs on entering a window as well as on leaving it, hence the check for a null window.
    // A picker left in the window would outlive this screen there and lie over the next one,
    // because removing this view does not remove it.
    if (!window() && pickerView->superviewPointer() != this) {
        pickerView->hide(false);
        placePicker(*this);
    }
}

void ComparisonView::setup() {
    AppView::setup();
    const auto hairline = Foundation::makeShared<UIView>();
    hairline->setBackgroundColor(UIColor(0, 0, 0, 0.04));
    headerView->addSubview(hairline);
    hairline->makeConstraints([](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(1);
    });
    headerView->makeConstraints(
        [](ConstraintMaker& make) { make.top().left().right().equalToSuperview(); });
    segmentedControl->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(32);
        // The header starts at the view's top edge while its controls start below the safe area,
        // so its white background also fills the strip behind the status bar.
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(19);
        make.left().equalTo(headerView).offset(23.5);
        // The header has no height of its own; this chain gives it 19 + 32 + 8 = 59 points below
        // the safe area's top. Priority 500 lets this pin yield to the button's required bottom
        // limit instead of conflicting with it.
        make.bottom().equalTo(headerView).offset(-8).priority(500);
    });
    ageButton->makeConstraints([&](ConstraintMaker& make) {
        make.width().equalTo(84);
        make.height().centerY().equalTo(segmentedControl);
        make.left().equalTo(segmentedControl->rightAnchor()).offset(16);
        // The segmented control has no width of its own and takes what is left: in a header 390
        // wide, 390 - 2 * 23.5 - 84 - 16 = 243 points.
        make.right().equalTo(headerView).offset(-23.5);
        make.bottom().lessThanOrEqualTo(headerView).offset(-8);
    });
    unlockView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(headerView->bottomAnchor());
        make.left().right().bottom().equalToSuperview();
    });
    placePicker(*this);

    // shared_from_this needs an owning shared_ptr, so setup cannot run from the constructor. The
    // subscriptions sit in this view's own disposeBag, and a strong capture would make a cycle
    // that keeps the view alive.
    const auto weak =
        std::weak_ptr<ComparisonView>(std::static_pointer_cast<ComparisonView>(shared_from_this()));
    tap(ageButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->showPicker();
        })
        .disposed(disposeBag);
    selectedSegmentIndexValue(segmentedControl)
        .subscribe([weak](const int& index) {
            if (const auto self = weak.lock()) self->didSelectSegment(index);
        })
        .disposed(disposeBag);
    pickerView->selectedAgeRangeSubject.asObservable()
        .subscribe([weak](const AgeRange& range) {
            if (const auto self = weak.lock()) self->didSelectAgeRange(range);
        })
        .disposed(disposeBag);
}

void ComparisonView::refreshContent() {
    // The functions go first because configure does not receive them as arguments and has to find
    // the current ones on the content block.
    unlockView->calculateEnergy = calculateEnergy;
    unlockView->calculateStress = calculateStress;
    unlockView->configure(healthVariabilities, comparisonAgeRange, selectedSegment);
}

void ComparisonView::didSelectSegment(int index) {
    selectedSegment = index == 1   ? ComparisonSegmentType::male
                      : index == 2 ? ComparisonSegmentType::female
                                   : ComparisonSegmentType::all;
    refreshContent();
    AnalyticsService::shared()->track(
        AnalyticsEvent::comparison(AnalyticsComparisonEvent::genderSwitched()));
}

void ComparisonView::didSelectAgeRange(const AgeRange& range) {
    comparisonAgeRange = range;
    const auto title = ageButtonTitle(range);
    ageButton->setTitle(title, UIControlState::normal);
    // The styled text is set after setTitle, which would otherwise put the plain title back on the
    // label. It is rebuilt for each range and keeps the label's own alignment and line break mode.
    if (const auto& label = ageButton->titleLabel()) {
        auto text = NSMutableAttributedString::make(title);
        applyLineHeight(*text, TextStyle::semibold15, label->textAlignment(),
                        label->lineBreakMode());
        label->setAttributedText(text);
    }
    refreshContent();
    AnalyticsService::shared()->track(
        AnalyticsEvent::comparison(AnalyticsComparisonEvent::ageSelected()));
}
