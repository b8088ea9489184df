/*
 * Lets the user confirm an age on a wheel and keeps the continue button usable only while that age
 * is valid. setupViews() creates the picker and the button, so it must run before setup(),
 * configure() and selectedAge(), which use them. A turn of the wheel sends its row through the
 * picker's observable to updateAgeValidity(), which switches the button and fades the error text.
 * The chosen age leaves through selectedAge(), read from the wheel at the moment of the tap. Row
 * numbers and ages are tied by position: row 0 is the first age.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Age/StressTestView+AgeView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include <charconv>

namespace {

// One row of the age wheel: its text centred, shrinking to a quarter of its size to fit.
class StressTestAgeRowView : public UIView {
public:
    StressTestAgeRowView() {
        label->setTextColor(StressTestStyle::color("primary_medium_black"));
        label->setFont(StressTestStyle::font("Poppins-Medium", Device::isCompactLayout() ? 19 : 23));
        label->setTextAlignment(NSTextAlignment::center);
        label->setAdjustsFontSizeToFitWidth(true);
        label->setMinimumScaleFactor(0.25);
    }
    void attach() {
        addSubview(label);
        // The left inset and the shared centre together fix the right inset at 16 as well: in a
        // row 200 points wide the label gets 168. Text wider than that is what triggers the
        // shrinking.
        label->makeConstraints([](ConstraintMaker& make) {
            make.top().bottom().equalToSuperview();
            make.left().equalToSuperview().offset(16);
            make.centerX().equalToSuperview();
        });
    }
    const std::shared_ptr<UILabel> label = Foundation::makeShared<UILabel>();
};

// Both ends are included and there are no gaps, so an age is firstAge plus its index.
// updateAgeValidity() counts on this.
std::vector<std::string> ageTexts() {
    std::vector<std::string> texts;
    for (auto age = StressTestAgeView::firstAge; age <= StressTestAgeView::lastAge; ++age)
        texts.push_back(std::to_string(age));
    return texts;
}

// The whole text has to be a number: "42" gives 42, while "42a" stops before the end and gives
// nothing, as do an empty text and a value too large for 64 bits.
std::optional<std::int64_t> number(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

StressTestAgePickerView::StressTestAgePickerView(std::vector<std::string> texts)
    : items(std::move(texts)) {}

// Kept apart from the constructor because shared_from_this() works only once a shared pointer owns
// the object.
void StressTestAgePickerView::attach() {
    addSubview(pickerView);
    pickerView->makeConstraints([](ConstraintMaker& make) {
        // In the 320-point width that the age view gives this picker, the wheel is 272 points
        // wide.
        make.center().equalToSuperview();
        make.height().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.85);
    });
    const auto self = std::static_pointer_cast<StressTestAgePickerView>(shared_from_this());
    // This object owns the wheel and is also its delegate and data source, so the links back are
    // weak to avoid a cycle.
    pickerView->setDelegate(std::weak_ptr<UIPickerViewDelegate>(self));
    pickerView->setDataSource(std::weak_ptr<UIPickerViewDataSource>(self));
}

Rx::Observable<int> StressTestAgePickerView::selectedRowObservable() const {
    return selectedRow_.asObservable();
}

std::optional<std::string> StressTestAgePickerView::titleForRow(UIPickerView&, int row, int) {
    if (row < 0 || row >= static_cast<int>(items.size())) return std::nullopt;
    return items[static_cast<std::size_t>(row)];
}

CGFloat StressTestAgePickerView::rowHeightForComponent(UIPickerView&, int) {
    return Device::isCompactLayout() ? 42 : 48;
}

std::shared_ptr<UIView> StressTestAgePickerView::viewForRow(UIPickerView&, int row, int,
                                                            const std::shared_ptr<UIView>& reusing) {
    // The cast gives null both for no view and for one of another type; in either case a new row
    // is built. A reused row already has its label attached and must not be attached again.
    auto view = std::dynamic_pointer_cast<StressTestAgeRowView>(reusing);
    if (!view) {
        view = Foundation::makeShared<StressTestAgeRowView>();
        view->attach();
    }
    // Set for reused rows too, as they still carry the text of their former position. A row out of
    // range shows as blank.
    view->label->setText(titleForRow(*pickerView, row, 0).value_or(""));
    return view;
}

void StressTestAgePickerView::didSelectRow(UIPickerView&, int row, int component) {
    if (component == 0) selectedRow_.onNext(row);
}

void StressTestAgeView::setupViews() {
    const auto values = StressTestView::metrics(Device::isSmallScreen());
    const bool small = Device::isSmallScreen();
    setBackgroundColor(UIColor::whiteColor());
    // Template mode makes the image take the tint colour set below instead of its own colours.
    if (const auto image = UIImage::named("Stress/ico_close"))
        closeButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    closeButton->setTintColor(StressTestStyle::color("primary_medium_black"));
    closeButton->setAccessibilityIdentifier("stressTest.age.close");

    titleLabel->setText("What\u2019s your age?");
    titleLabel->setFont(StressTestStyle::font("Poppins-Bold", values.titleSize));
    titleLabel->setTextColor(StressTestStyle::color("primary_medium_black"));
    subtitleLabel->setText(
        "We use your age to calculate your maximum heart rate. Please confirm your age.");
    subtitleLabel->setFont(StressTestStyle::font("Poppins-Regular", values.descriptionSize));
    subtitleLabel->setTextColor(StressTestStyle::color("primary_gray"));
    errorLabel->setText("Our assessment is most accurate for ages 20-80");
    errorLabel->setFont(StressTestStyle::font("Poppins-Medium", small ? 10 : 12));
    errorLabel->setTextColor(StressTestStyle::color("secondary_red"));
    for (const auto& label : {titleLabel, subtitleLabel, errorLabel}) {
        label->setTextAlignment(NSTextAlignment::center);
        label->setNumberOfLines(0);
    }
    continueButton = Foundation::makeShared<BounceBottomButton>();
    continueButton->applyTitleAttributes();
    // Half the height gives fully rounded ends. setup() takes the height from the same metrics, so
    // the two have to change together.
    continueButton->layer()->setCornerRadius(values.buttonHeight / 2);
    pickerView = Foundation::makeShared<StressTestAgePickerView>(ageTexts());
    pickerView->attach();
}

void StressTestAgeView::setup() {
    AppView::setup();
    const auto values = StressTestView::metrics(Device::isSmallScreen());
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             titleLabel, subtitleLabel, pickerView, errorLabel, continueButton, closeButton})
        addSubview(part);
    closeButton->makeConstraints([this](ConstraintMaker& make) {
        make.size().equalTo(CGSize{44, 44});
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.right().equalToSuperview().offset(-8);
    });
    // Shared by the texts and the button so that they line up; the right offset is negative
    // because it moves inwards from the edge.
    const auto sides = [values](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(values.margin);
        make.right().equalToSuperview().offset(-values.margin);
    };
    titleLabel->makeConstraints([this, sides](ConstraintMaker& make) {
        sides(make);
        make.bottom().equalTo(subtitleLabel->topAnchor()).offset(-10);
    });
    // The texts are stacked upwards from the centred wheel, so longer ones grow towards the top
    // and leave the wheel in place. With a height of 216 its top is 108 points above the centre,
    // and the subtitle ends 138 above it.
    subtitleLabel->makeConstraints([this, sides](ConstraintMaker& make) {
        sides(make);
        make.bottom().equalTo(pickerView->topAnchor()).offset(-30);
    });
    pickerView->makeConstraints([](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.size().equalTo(CGSize{320, 216});
    });
    // Tied by its bottom to the button, so a second line grows upwards. It keeps its space while
    // hidden, as only its alpha changes.
    errorLabel->makeConstraints([this, sides](ConstraintMaker& make) {
        sides(make);
        make.bottom().equalTo(continueButton->topAnchor()).offset(-15);
    });
    continueButton->makeConstraints([this, sides, values](ConstraintMaker& make) {
        sides(make);
        make.height().equalTo(values.buttonHeight);
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-20);
    });
    // The view's own dispose bag holds the subscription, so a strong capture would form a cycle.
    const auto weak = std::weak_ptr<StressTestAgeView>(
        std::static_pointer_cast<StressTestAgeView>(shared_from_this()));
    pickerView->selectedRowObservable()
        .subscribe([weak](const int& row) {
            if (const auto self = weak.lock()) self->updateAgeValidity(row);
        })
        .disposed(disposeBag);
}

// Sets the starting state without animation. An age that isn't in the list selects row 0, while
// validity is judged on the age passed in.
void StressTestAgeView::configure(std::int64_t age) {
    const auto& items = pickerView->items;
    const auto text = std::to_string(age);
    const auto found = std::find(items.begin(), items.end(), text);
    const int row = found == items.end() ? 0 : static_cast<int>(found - items.begin());
    pickerView->pickerView->selectRow(row, 0, false);
    const bool valid = isValidAge(age);
    // Selecting a row in code does not call the delegate's didSelectRow in UIKit, so the button
    // and the error text are set here directly.
    continueButton->setUserInteractionEnabled(valid);
    applyValidity(valid);
}

// Changes only how things look; both callers switch the button's interaction themselves. It is
// called directly for the first state and inside an animation later.
void StressTestAgeView::applyValidity(bool valid) {
    continueButton->setAlpha(valid ? 1 : 0.3);
    errorLabel->setAlpha(valid ? 0 : 1);
}

void StressTestAgeView::updateAgeValidity(int row) {
    const bool valid = isValidAge(firstAge + row);
    // Takes effect at once, outside the fade, so the button can't be tapped for an invalid age
    // while it is still dimming.
    continueButton->setUserInteractionEnabled(valid);
    // Stops a fade still in progress where it stands, without finishing it, so that quick turns of
    // the wheel don't leave an older fade working against the new one, which goes on from the
    // current alphas.
    if (alphaAnimator_) alphaAnimator_->stopAnimation(true);
    const auto weak = std::weak_ptr<StressTestAgeView>(
        std::static_pointer_cast<StressTestAgeView>(shared_from_this()));
    // The view keeps the animator and the animator keeps this block, hence the weak capture.
    alphaAnimator_ = Foundation::makeShared<UIViewPropertyAnimator>(
        0.2, UIViewAnimationCurve::easeInOut, [weak, valid] {
            if (const auto self = weak.lock()) self->applyValidity(valid);
        });
    alphaAnimator_->startAnimation();
}

// Each tap reads the wheel afresh, so an age preset by configure() is reported even if the wheel
// was never turned. Empty results are dropped by compactMap and send nothing.
Rx::Observable<std::int64_t> StressTestAgeView::selectedAge() const {
    const std::weak_ptr<const StressTestAgeView> weak = std::static_pointer_cast<const StressTestAgeView>(
        shared_from_this());
    return tap(continueButton).compactMap([weak](const std::monostate&) -> std::optional<std::int64_t> {
        const auto self = weak.lock();
        if (!self) return std::nullopt;
        const auto picker = self->pickerView;
        const int row = picker->pickerView->selectedRow(0);
        // UIKit reports -1 when no row is selected, and this check also keeps the index below
        // within the list.
        if (row < 0 || row >= static_cast<int>(picker->items.size())) return std::nullopt;
        return number(picker->items[static_cast<std::size_t>(row)]);
    });
}
