/*
 * Implements the number questions through one class driven by a Constants record, which supplies
 * texts, range, start row, skip value and the function that writes the field. The wheel holds its
 * numbers as text, so a picked row goes through number() and then answer() before it is sent on
 * stepDoneSubject. A skip bypasses the wheel and sends answer(notSureValue) on
 * stepNotSureDoneSubject, which lets the container tell it from a real answer. Touching the wheel
 * is what unlocks continue.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/Tiles/HeartRiskTest+StepContainer+Numeric.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestStyle.hpp"

#include "Rx/MainScheduler.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"

#include <charconv>

namespace HeartRiskTest {

namespace {

// Both ends are included, so 130 to 320 gives 191 rows; a first above last gives none.
std::vector<std::string> numberTexts(int first, int last) {
    std::vector<std::string> texts;
    for (int value = first; value <= last; ++value)
        texts.push_back(std::to_string(value));
    return texts;
}

using ClinicData = VitaluneRisk::StepUserParameters::ClinicData;

} // namespace

NumericTileView::NumericTileView(const Constants& given)
    : constants(given),
      pickerView(Foundation::makeShared<PickerView>(numberTexts(given.first, given.last))) {
    pickerView->attach();
    const bool small = Device::isSmallScreen();
    tipLabel->setTextAlignment(NSTextAlignment::center);
    tipLabel->setTextColor(color("primary_gray"));
    tipLabel->setFont(font("SFProDisplay-Medium", 14));
    for (const auto axis : {UILayoutConstraintAxis::horizontal, UILayoutConstraintAxis::vertical}) {
        tipLabel->setContentHuggingPriority(1000, axis);
        tipLabel->setContentCompressionResistancePriority(1000, axis);
    }
    // On small screens the tip is held to four lines and may shrink to 0.75 of its size, so 14
    // points can go down to 10.5. Elsewhere it takes as many lines as it needs.
    tipLabel->setNumberOfLines(small ? 4 : 0);
    if (small) {
        tipLabel->setAdjustsFontSizeToFitWidth(true);
        tipLabel->setMinimumScaleFactor(0.75);
    }
    setTipText(*tipLabel, constants.tipKey);
    notSureButton->setTitle(localized("heart_risk_im_not_sure"), UIControlState::normal);
    notSureButton->setTitleColor(color("primary_gray"), UIControlState::normal);
    notSureButton->titleLabel()->setFont(
        font("SFProDisplay-Semibold", Device::isCompactLayout() ? 11 : 14));
    notSureUnderlineView->setBackgroundColor(color("primary_gray"));
}

std::string NumericTileView::title() const { return localized(constants.titleKey); }

// Picked and skipped values both pass through here, so they have the same form: new clinic data
// with one field written by setValue.
VitaluneRisk::StepUserParameters NumericTileView::answer(int value) const {
    VitaluneRisk::StepUserParameters parameters;
    parameters.clinicData = ClinicData{};
    constants.setValue(*parameters.clinicData, value);
    return parameters;
}

// The whole text must be a number that fits an int. "130" gives 130, while "130a" stops before the
// end and "99999999999" is out of range, so both give the not-sure value.
int NumericTileView::number(std::string_view text) const {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return constants.notSureValue;
    return value;
}

void NumericTileView::setup() {
    AppSubView::setup();
    // The start text has to match a row the wheel was built with, such as "45" within 20 to 100.
    pickerView->selectItem(std::string(constants.startText));
    // The start row is a suggestion, not an answer, so continue stays off until the user has
    // touched the wheel.
    continueButton->setEnabled(false);
    continueButton->setAlpha(0.3);
    addContinueButton();
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{pickerView, tipLabel, notSureButton,
                                                                 notSureUnderlineView})
        addSubview(part);
    const bool small = Device::isSmallScreen();
    const bool notch = Device::hasNotch();
    // The wheel has its own height where the tile has room for it. On a tile too short for the
    // wheel, the tip and the not-sure button at their distances (a 4-inch phone), the tip ends
    // above the button: the continue button first moves down as far as its own constraints let
    // it, then the wheel gives way, held less firmly than the buttons' and the tip's own heights.
    pickerView->pickerView->setContentCompressionResistancePriority(700,
                                                                 UILayoutConstraintAxis::vertical);
    pickerView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
    });
    tipLabel->makeConstraints([this, small](ConstraintMaker& make) {
        make.top().equalTo(pickerView->bottomAnchor()).offset(small ? 8 : 18);
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        // An upper limit, not an equality: the tip hangs from the wheel above, while the button is
        // placed from the bottom, and the space between them may grow but not fall below 8 or 18.
        make.bottom().lessThanOrEqualTo(notSureButton->topAnchor()).offset(small ? -8 : -18);
    });
    notSureButton->makeConstraints([this, notch](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalTo(continueButton->topAnchor()).offset(notch ? -24 : -12);
    });
    notSureUnderlineView->makeConstraints([this](ConstraintMaker& make) {
        make.width().centerX().equalTo(notSureButton);
        make.height().equalTo(1);
        // The line overlaps the lowest 5 points of the button's frame, which brings it closer to
        // the text.
        make.top().equalTo(notSureButton->bottomAnchor()).offset(-5);
    });

    const auto weak = weakTile<NumericTileView>();
    const std::weak_ptr<UIImageView> underline = notSureUnderlineView;
    // The underline is a separate view and does not dim with the button, so its alpha follows the
    // button's highlight here.
    isHighlightedValue(notSureButton)
        .distinctUntilChanged()
        .subscribe([underline](const bool& highlighted) {
            if (const auto line = underline.lock()) line->setAlpha(highlighted ? 0.3 : 1.0);
        })
        .disposed(disposeBag);
    // A skip is sent at once, without the delay or the touch lock that continue uses.
    tap(notSureButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock())
                self->stepNotSureDoneSubject.onNext(self->answer(self->constants.notSureValue));
        })
        .disposed(disposeBag);
    tap(continueButton)
        .doOnNext([weak](const std::monostate&) {
            // Disabling the whole tile also blocks the wheel and the not-sure button during the
            // wait, so a skip cannot follow an answer. It is not enabled again here, because the
            // container builds a new tile for each step it shows.
            if (const auto self = weak.lock()) self->setUserInteractionEnabled(false);
        })
        .delay(0.15, Rx::MainScheduler::instance())
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // The row is read when the delay ends, not at the moment of the tap.
            const auto text = self->pickerView->selectedItem().value_or("");
            self->stepDoneSubject.onNext(self->answer(self->number(text)));
        })
        .disposed(disposeBag);
    // Subscribed after the start row is selected above.
    wheelTouched(pickerView)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            self->continueButton->setEnabled(true);
            self->continueButton->setAlpha(1.0);
        })
        .disposed(disposeBag);
}

// The quoted number is the row the wheel starts on and the plain one is the value sent for a skip.
// They are separate settings that happen to agree here.
CholesterolView::CholesterolView()
    : NumericTileView({"heart_risk_what_your_cholesterol", "heart_risk_cholesterol_tip", 130, 320,
                       "200", 200,
                       [](ClinicData& data, int value) { data.totalCholesterol = value; }}) {}

// A skip sends 100, the top of the range, although the wheel starts on 45, so a skip and an
// untouched wheel do not stand for the same number.
HDLCholesterolView::HDLCholesterolView()
    : NumericTileView({"heart_risk_what_your_hdl_cholesterol", "heart_risk_hdl_cholesterol_tip", 20,
                       100, "45", 100, [](ClinicData& data, int value) { data.hdlc = value; }}) {}

// The range gives 111 rows, and a skip sends 130, the same number as the start row.
SystolicBPView::SystolicBPView()
    : NumericTileView({"heart_risk_what_your_systolic_bp", "heart_risk_systolic_bp_tip", 90, 200,
                       "130", 130, [](ClinicData& data, int value) { data.systolicBP = value; }}) {}

} // namespace HeartRiskTest
