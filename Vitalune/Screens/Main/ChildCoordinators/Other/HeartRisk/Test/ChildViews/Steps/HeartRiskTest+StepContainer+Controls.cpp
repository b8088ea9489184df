/*
 * Provides the building blocks of the question tiles: a base tile with its continue button, an
 * answer button that pops when chosen, and a wheel of texts. The answer button derives its colours
 * from its selected state alone, and the wheel serves its rows from a fixed list of items. attach
 * completes a button or wheel after construction; for the wheel it also creates the recognisers
 * that wheelTouched listens to, so wheelTouched must come after it.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/HeartRiskTest+StepContainer+Controls.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestStyle.hpp"

#include "QuartzCore/CABase.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAValue.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"

#include <algorithm>

namespace HeartRiskTest {

namespace {

// One row of a wheel: its text centred, shrinking to a quarter of its size to fit.
class RowView : public UIView {
public:
    RowView() {
        label->setTextColor(color("primary_medium_black"));
        label->setFont(font("SFProDisplay-Semibold", Device::isCompactLayout() ? 19 : 23));
        label->setTextAlignment(NSTextAlignment::center);
        label->setAdjustsFontSizeToFitWidth(true);
        label->setMinimumScaleFactor(0.25);
    }
    void attach() {
        addSubview(label);
        // Centred with a left margin of 16, the label gets the same margin on the right; pinned at
        // the top and centred vertically, it fills the row's height.
        label->makeConstraints([](ConstraintMaker& make) {
            make.top().equalToSuperview();
            make.centerX().centerY().equalToSuperview();
            make.left().equalToSuperview().offset(16);
        });
    }
    const std::shared_ptr<UILabel> label = Foundation::makeShared<UILabel>();
};

} // namespace

TileView::TileView() : continueButton(Foundation::makeShared<BounceBottomButton>()) {
    continueButton->setTitle(localized("common_words_continue"), UIControlState::normal);
    continueButton->applyTitleAttributes();
}

// Places the button as part of the base setup, so a tile that calls this from its own setup must
// not call addContinueButton again, which would add a second set of constraints.
void TileView::setup() {
    AppSubView::setup();
    addContinueButton();
}

void TileView::addContinueButton() {
    addSubview(continueButton);
    const bool notch = Device::hasNotch();
    continueButton->makeConstraints([notch](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.centerX().equalToSuperview();
        make.left().equalToSuperview().offset(12);
        // The wished gap has priority 500, so stronger constraints in a crowded tile can push the
        // button lower; the required limit on the next line stops it, with a notch, 6 above the
        // edge. Negative offsets point upwards.
        make.bottom().equalToSuperview().offset(notch ? -32 : -20).priority(500);
        make.bottom().lessThanOrEqualToSuperview().offset(notch ? -6 : -1);
    });
}

AnswerButton::AnswerButton() {
    titleLabel->setFont(font("SFProDisplay-Semibold", Device::isCompactLayout() ? 16 : 18));
    layer()->setCornerRadius(6);
}

void AnswerButton::attach() {
    addSubview(titleLabel);
    titleLabel->makeConstraints([](ConstraintMaker& make) { make.center().equalToSuperview(); });
    makeConstraints([](ConstraintMaker& make) {
        make.height().equalTo(Device::isCompactLayout() ? 42 : 48);
    });
    // Touches on the title then land on the button itself, which has to receive them as a control.
    for (const auto& subview : subviews())
        subview->setUserInteractionEnabled(false);
    // The constructor sets no colours, so this gives the button its unselected look before the
    // first tap.
    updateAppearance();
}

// The old state is read before the base class overwrites it, so the pop runs only on the change
// from unselected to selected; selecting a chosen answer again leaves it still.
void AnswerButton::setSelected(bool selected) {
    const bool was = isSelected();
    UIControl::setSelected(selected);
    updateAppearance();
    if (!was && selected) playSelectionAnimation();
}

void AnswerButton::setHighlighted(bool highlighted) {
    UIControl::setHighlighted(highlighted);
    updateAppearance();
}

// Highlighting does not enter into the colours, so pressing a button without selecting it leaves
// its look as it was.
void AnswerButton::updateAppearance() {
    setBackgroundColor(isSelected() ? color("primary_medium_black") : color("secondary_bg_gray"));
    titleLabel->setTextColor(isSelected() ? UIColor::whiteColor() : color("primary_gray"));
}

void AnswerButton::playSelectionAnimation() {
    // A button that has not been laid out yet has no width, so an answer preselected at that stage
    // shows its colours without a pop.
    if (bounds().size.width <= 0) return;
    auto pop = Foundation::makeShared<CAKeyframeAnimation>("transform.scale");
    pop->setValues({CAValue(0.0), CAValue(0.05), CAValue(0.0)});
    pop->setKeyTimes({0, 0.5, 1});
    // The values are added to the layer's own scale: 1 + 0.05 = 1.05 at half time, about 0.165 s
    // in, then back to 1. Without this flag the scale would start at 0 and the button would vanish
    // for a moment.
    pop->setAdditive(true);
    pop->setTimingFunction(CAMediaTimingFunction(CAMediaTimingFunctionName::easeOut));
    pop->setDuration(selectionAnimationDuration);
    pop->setBeginTime(CACurrentMediaTime());
    // Adding under the same key replaces a pop that is still running, so quick changes do not pile
    // up.
    layer()->add(pop, "pop");
}

PickerView::PickerView(std::vector<std::string> texts) : UIView(CGRect::zero()), items(std::move(texts)) {}

void PickerView::attach() {
    addSubview(pickerView);
    pickerView->setContentCompressionResistancePriority(1000, UILayoutConstraintAxis::horizontal);
    pickerView->makeConstraints([](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.height().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.85);
    });
    // Needs the view to be owned by a shared_ptr, which is why this is not done in the
    // constructor. The wheel and the recognisers get weak references, as this view owns them and
    // strong ones would form a cycle.
    const auto self = std::static_pointer_cast<PickerView>(shared_from_this());
    pickerView->setDelegate(std::weak_ptr<UIPickerViewDelegate>(self));
    pickerView->setDataSource(std::weak_ptr<UIPickerViewDataSource>(self));
    panGesture = Foundation::makeShared<UIPanGestureRecognizer>();
    tapGesture = Foundation::makeShared<UITapGestureRecognizer>();
    for (const std::shared_ptr<UIGestureRecognizer>& recognizer :
         {std::static_pointer_cast<UIGestureRecognizer>(panGesture),
          std::static_pointer_cast<UIGestureRecognizer>(tapGesture)}) {
        recognizer->setDelegate(std::weak_ptr<UIGestureRecognizerDelegate>(self));
        // The wheel goes on receiving the touches and turns as usual; the recognisers only watch,
        // together with the wheel's own ones.
        recognizer->setCancelsTouchesInView(false);
        addGestureRecognizer(recognizer);
    }
}

std::optional<std::string> PickerView::selectedItem() const {
    const int row = pickerView->selectedRow(0);
    // UIPickerView reports -1 when no row is selected, and with no items every row is out of
    // range; both give no item.
    if (row < 0 || row >= static_cast<int>(items.size())) return std::nullopt;
    return items[static_cast<std::size_t>(row)];
}

// Among duplicates the first match wins, and an unknown text is not reported to the caller. With
// "50", "51", "52", the text "52" selects row 2 and "99" row 0. No gesture is involved, so
// wheelTouched does not fire.
void PickerView::selectItem(const std::string& text) {
    const auto found = std::find(items.begin(), items.end(), text);
    pickerView->selectRow(found == items.end() ? 0 : static_cast<int>(found - items.begin()), 0,
                          false);
}

// UIPickerView prefers viewForRow where there is one, so here this mainly supplies the text for
// the row views.
std::optional<std::string> PickerView::titleForRow(UIPickerView&, int row, int) {
    if (row < 0 || row >= static_cast<int>(items.size())) return std::nullopt;
    return items[static_cast<std::size_t>(row)];
}

CGFloat PickerView::rowHeightForComponent(UIPickerView&, int) {
    return Device::isCompactLayout() ? 42 : 48;
}

std::shared_ptr<UIView> PickerView::viewForRow(UIPickerView& picker, int row, int,
                                               const std::shared_ptr<UIView>& reusing) {
    auto view = std::dynamic_pointer_cast<RowView>(reusing);
    // A null or foreign view fails the cast and leads to a new row. attach runs only for new rows,
    // because repeating it on a reused one would double its constraints.
    if (!view) {
        view = Foundation::makeShared<RowView>();
        view->attach();
    }
    // Set on every call, since a reused row still carries the text of its former position.
    view->label->setText(titleForRow(picker, row, 0).value_or(""));
    return view;
}

// Drops the began, changed and cancelled states, so one drag gives one event. An ended pan means
// that the finger has lifted; the wheel may still be turning, and selectedItem can change after
// the event.
Rx::Observable<std::monostate> wheelTouched(const std::shared_ptr<PickerView>& picker) {
    const auto ended = [](const auto& recognizer) {
        return recognizer->state() == UIGestureRecognizer::State::ended;
    };
    const auto toEvent = [](const auto&) { return std::monostate{}; };
    return Rx::Observable<std::monostate>::merge(
        {gestureEvents(picker->panGesture).filter(ended).map(toEvent),
         gestureEvents(picker->tapGesture).filter(ended).map(toEvent)});
}

} // namespace HeartRiskTest
