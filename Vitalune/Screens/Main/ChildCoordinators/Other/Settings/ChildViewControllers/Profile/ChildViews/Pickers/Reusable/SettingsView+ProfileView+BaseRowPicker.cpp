/*
 * Runs the expandable rows of the profile editor, each a tappable header above a wheel. The base
 * row handles opening, closing and the layout, while the variants for plain lists, height and
 * weight fill the wheel and keep currentValue. A stored value enters through set, which loads the
 * wheel, selects the matching row and writes the label; a turn of the wheel goes the other way,
 * into the label and currentValue. Tapping the header of a row without a value adopts the first
 * row of the wheel.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Profile/ChildViews/Pickers/Reusable/SettingsView+ProfileView+BaseRowPicker.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include "Foundation/DoubleText.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <cmath>
#include <numbers>

using Base = SettingsView::ProfileView::BaseRowPicker;
using RowPicker = SettingsView::ProfileView::RowPicker;
using HeightRowPicker = SettingsView::ProfileView::HeightRowPicker;
using WeightRowPicker = SettingsView::ProfileView::WeightRowPicker;

namespace {

constexpr double rowValueFade = 0.1;

// shared_from_this yields a pointer to a base type, so it is cast back to the concrete row. The
// row must already be owned by a shared_ptr, which rules out calls from a constructor.
template <class View> std::weak_ptr<View> weakRow(View* view) {
    return std::static_pointer_cast<View>(view->shared_from_this());
}

// The alpha argument is separate from the faint colour: the row's own line starts at 1, while the
// line above the wheel starts at 0 and appears when the row opens.
std::shared_ptr<UIImageView> makeRowLine(CGFloat alpha) {
    auto line = Foundation::makeShared<UIImageView>();
    line->setBackgroundColor(UIColor::blackColor().withAlphaComponent(0.1));
    line->setAlpha(alpha);
    return line;
}

// Returns a reference, so the items must outlive its use. A missing column gives a static empty
// list, which stays valid after the return and lets callers test for empty alone.
const std::vector<std::string>& wheelColumn(const ProfilePickerItems& items, std::size_t index) {
    static const std::vector<std::string> none;
    return index < items.size() ? items[index] : none;
}

} // namespace

CGFloat pickerHeight(ProfileItemType type) {
    switch (type) {
    case ProfileItemType::gender:
        return 110;
    case ProfileItemType::age:
    case ProfileItemType::race:
    case ProfileItemType::weight:
    case ProfileItemType::height:
        return 150;
    // These two types have no wheel, so opening would add no height.
    case ProfileItemType::header:
    case ProfileItemType::metrics:
        return 0;
    }
    return 0;
}

// ---- The expandable row ------------------------------------------------------------------------

Base::BaseRowPicker(ItemType type)
    : titleLabel(Foundation::makeShared<UILabel>()),
      expandImageView(Foundation::makeShared<UIImageView>()), separateLineImageView(makeRowLine(1)),
      pickerSeparateLineImageView(makeRowLine(0)), valueLabel(Foundation::makeShared<UILabel>()),
      headerButton(Foundation::makeShared<UIButton>()),
      pickerView(make<PickerView>(CGRect::zero())), type(type) {}

// The base row has no value to load, convert or fill in, so these three do nothing until a variant
// supplies its own.
void Base::set(const std::optional<std::string>&, std::optional<UnitSystem>) {}

void Base::update(UnitSystem) {}

void Base::fill(const std::optional<std::string>&, std::optional<UnitSystem>) {}

void Base::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    // The wheel keeps its full height below the header even when the row is closed. Clipping is
    // what hides it; without it the wheel would draw over the rows beneath.
    setClipsToBounds(true);
    // Later subviews lie above earlier ones, so the header button covers the labels and the arrow
    // and receives taps across the whole header.
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
             titleLabel, valueLabel, expandImageView, separateLineImageView, headerButton,
             pickerSeparateLineImageView, pickerView})
        addSubview(view);
    titleLabel->setTextColor(EntryStyle::color("primary_gray"));
    titleLabel->setFont(EntryStyle::font("Poppins-Medium", 16));
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    titleLabel->setText(::title(type).value_or(""));
    valueLabel->setTextColor(EntryStyle::color("#1F242B"));
    valueLabel->setFont(EntryStyle::font("Poppins-SemiBold", 18));
    valueLabel->setAdjustsFontSizeToFitWidth(true);
    valueLabel->setMinimumScaleFactor(0.5);
    valueLabel->setText("--");
    expandImageView->setImage(UIImage::named("Settings/Profile/ico_expand"));
}

void Base::setup() {
    AppSubView::setup();
    // The row starts closed. updateExpansion later changes the constant of this same height
    // constraint, so it has to exist before the first toggle.
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(headerHeight); });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(15);
        make.left().equalToSuperview();
        make.right().equalTo(expandImageView->leftAnchor()).offset(-5);
    });
    valueLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(5);
        make.left().right().equalToSuperview();
    });
    expandImageView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(13);
        make.right().equalToSuperview();
        make.size().equalTo(CGSize{24, 24});
    });
    // Pinned to the bottom of the row, not of the header, so this line moves down as the row
    // opens.
    separateLineImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(1);
    });
    headerButton->makeConstraints([](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
        make.height().equalTo(headerHeight);
    });
    pickerSeparateLineImageView->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.height().equalTo(1);
        make.bottom().equalTo(headerButton->bottomAnchor());
    });
    // The wheel's height is fixed by type and its bottom is not tied to the row, so a closed row
    // does not conflict with it.
    const CGFloat wheel = pickerHeight(type);
    pickerView->makeConstraints([this, wheel](ConstraintMaker& make) {
        make.top().equalTo(pickerSeparateLineImageView->bottomAnchor());
        make.centerX().equalToSuperview();
        make.width().equalTo(240);
        make.height().equalTo(wheel);
    });
    bind();
}

Rx::Observable<std::monostate> Base::headerTapped() const {
    return tap(headerButton);
}

void Base::bind() {
    headerTapped()
        .subscribe([weak = weakRow(this)](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // The state flips before the update, because the animation block and the event both
            // read isExpanded_.
            self->isExpanded_ = !self->isExpanded_;
            self->updateExpansion(true);
        })
        .disposed(disposeBag);
}

// Animates the row to match isExpanded_. An open gender row is headerHeight + 110 high and an open
// age row headerHeight + 150; a closed one is headerHeight alone. With notify false the row
// changes without an event.
void Base::updateExpansion(bool notify) {
    UIView::animate(0.3, 0, UIViewAnimationOptions{}, [weak = weakRow(this)] {
        const auto self = weak.lock();
        if (!self) return;
        const bool open = self->isExpanded_;
        self->expandImageView->setTransform(open ? CGAffineTransform::rotation(std::numbers::pi)
                                                 : CGAffineTransform::identity());
        const CGFloat height = headerHeight + (open ? pickerHeight(self->type) : 0);
        self->updateConstraints([height](ConstraintMaker& make) { make.height().equalTo(height); });
        self->pickerSeparateLineImageView->setAlpha(open ? 1 : 0);
        // Layout is forced inside the animation block so that the new height is animated. The
        // parent is laid out too, so the neighbouring views slide along instead of jumping.
        self->layoutIfNeeded();
        if (const auto parent = self->superview()) parent->layoutIfNeeded();
    });
    // The event goes out right after the animation is started, so listeners must not take it as a
    // sign that the row has reached its final height.
    if (notify)
        expandedSubject.onNext({std::static_pointer_cast<AppSubView>(shared_from_this()), isExpanded_});
}

void Base::showText(const std::string& text, bool animated) {
    // The fade is set up before the text changes, so that the change itself is what fades.
    if (animated) fadeTransition(*valueLabel, rowValueFade);
    valueLabel->setText(text);
}

void Base::reload(ProfilePickerItems items) {
    // The items are replaced before the reload, since the reload makes the wheel ask for its rows
    // again.
    pickerView->items = std::move(items);
    pickerView->pickerView->reloadAllComponents();
}

// ---- Gender, age and race ----------------------------------------------------------------------

void RowPicker::set(const std::optional<std::string>& value, std::optional<UnitSystem> unitSystem) {
    // The value is kept even if the wheel has no such row. The label then stays as it was, and a
    // later header tap does not replace the value with the first row.
    currentValue = value;
    reload(pickerItems(type, unitSystem));
    if (!value) return;
    const auto& texts = wheelColumn(pickerView->items, 0);
    const auto found = std::find(texts.begin(), texts.end(), *value);
    if (found == texts.end()) return;
    // The distance from the start is the row number: the third text gives row 2.
    pickerView->pickerView->selectRow(static_cast<int>(found - texts.begin()), 0, false);
    showText(*value, false);
}

void RowPicker::fill(const std::optional<std::string>& value, std::optional<UnitSystem> unitSystem) {
    set(value, unitSystem);
}

void RowPicker::bind() {
    // The base binding supplies the toggling, so without this call a tap would no longer open the
    // row.
    Base::bind();
    const auto weak = weakRow(this);
    headerTapped()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self || self->currentValue) return;
            // pickerItems returns a temporary here, so the column is copied; a reference into it
            // would dangle after this statement.
            const auto first = wheelColumn(pickerItems(self->type, std::nullopt), 0);
            if (first.empty()) return;
            self->showText(first.front(), true);
            self->currentValue = first.front();
        })
        .disposed(disposeBag);
    pickerView->rowSelected()
        .subscribe([weak](const std::pair<int, int>&) {
            const auto self = weak.lock();
            if (!self) return;
            // These rows use a single column, so only the first selected value matters.
            const auto selected = self->pickerView->selectedValues().first;
            self->showText(selected, true);
            self->currentValue = selected;
        })
        .disposed(disposeBag);
}

// ---- Height ------------------------------------------------------------------------------------

HeightRowPicker::HeightRowPicker() : BaseRowPicker(ItemType::height) {}

// Joins numbers and unit titles with spaces, so "5" and "11" read as 5, the major title, 11, the
// minor title.
void HeightRowPicker::showValue(const std::string& major, const std::string& minor, bool animated) {
    const auto [majorTitle, minorTitle] = profileHeightUnitTitles(unitSystem == UnitSystem::metric);
    showText(major + " " + majorTitle + " " + minor + " " + minorTitle, animated);
}

std::optional<std::string> HeightRowPicker::storedForm(const std::string& major,
                                                       const std::string& minor) const {
    // Metric parts are wrapped in optionals and imperial ones are passed as plain strings. The
    // argument types decide which profileHeightText is called, so the wrapping has to stay.
    if (unitSystem == UnitSystem::metric)
        return profileHeightText(std::optional<std::string>(major), std::optional<std::string>(minor));
    return profileHeightText(major, minor);
}

bool HeightRowPicker::selectCurrentValue(bool animated) {
    // The selection is worked out for the system now shown, so unitSystem and the wheel's items
    // must be up to date first. With no selection the wheel and the label are left alone.
    const auto selection = heightSelection(currentValue, unitSystem);
    if (!selection) return false;
    pickerView->pickerView->selectRow(selection->major.row, 0, animated);
    // The minor number sits in column 2, which is also where bind looks for it; column 1 is not
    // selected here.
    pickerView->pickerView->selectRow(selection->minor.row, 2, animated);
    showValue(selection->major.text, selection->minor.text, animated);
    return true;
}

void HeightRowPicker::set(const std::optional<std::string>& value,
                          std::optional<UnitSystem> system) {
    currentValue = value;
    // Without a given system the row falls back to imperial. The system is set before the reload
    // because both the items and the selection depend on it.
    unitSystem = system.value_or(UnitSystem::imperial);
    reload(pickerItems(type, unitSystem));
    selectCurrentValue(false);
}

void HeightRowPicker::update(UnitSystem system) {
    // currentValue is not rewritten here: the stored form is placed again on the new wheel.
    // Switching back and forth therefore adds no rounding to the height, unlike the weight row,
    // which converts its value.
    unitSystem = system;
    reload(pickerItems(type, unitSystem));
    selectCurrentValue(true);
}

void HeightRowPicker::bind() {
    Base::bind();
    const auto weak = weakRow(this);
    headerTapped()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self || self->currentValue) return;
            // This reads the items set has loaded, so the adopted height belongs to the system
            // shown. Before any items are loaded the columns are empty and the tap only toggles
            // the row.
            const auto& items = self->pickerView->items;
            const auto& majors = wheelColumn(items, 0);
            const auto& minors = wheelColumn(items, 2);
            if (majors.empty() || minors.empty()) return;
            self->showValue(majors.front(), minors.front(), true);
            self->currentValue = self->storedForm(majors.front(), minors.front());
        })
        .disposed(disposeBag);
    pickerView->rowSelected()
        .subscribe([weak](const std::pair<int, int>&) {
            const auto self = weak.lock();
            if (!self) return;
            const auto [major, minor] = self->pickerView->selectedValues();
            // A height needs both parts, so a selection without a minor one changes neither label
            // nor value.
            if (!minor) return;
            self->showValue(major, *minor, true);
            self->currentValue = self->storedForm(major, *minor);
        })
        .disposed(disposeBag);
}

// ---- Weight ------------------------------------------------------------------------------------

WeightRowPicker::WeightRowPicker() : BaseRowPicker(ItemType::weight) {}

void WeightRowPicker::showRow(const std::string& text, bool animated) {
    showText(text + " " + profileWeightUnitTitle(unitSystem == UnitSystem::metric), animated);
}

void WeightRowPicker::set(const std::optional<std::string>& value,
                          std::optional<UnitSystem> system) {
    // The incoming text is taken as pounds whichever system is shown. It stays in currentValue
    // unless a metric row is found for it below.
    currentValue = value;
    unitSystem = system.value_or(UnitSystem::imperial);
    // This flag means that currentValue holds pounds for which no row was found. It is cleared
    // first so that an earlier value cannot affect the new one.
    holdsUnplacedPounds_ = false;
    reload(pickerItems(type, unitSystem));
    if (!value) return;
    // "182" parses to 182.0 and is looked up as "182", while "182.5" is looked up unchanged.
    // Infinity equals its own truncation, so the finite check is needed as well, and the 1e15
    // bound keeps the cast within long long.
    const auto pounds = Foundation::doubleFromText(*value);
    if (unitSystem == UnitSystem::imperial) {
        // A whole number reads without its zero fraction, so "150.0" finds the row "150".
        const auto normalised = pounds && std::isfinite(*pounds) && *pounds == std::trunc(*pounds) &&
                                        std::abs(*pounds) < 1e15
                                    ? std::to_string(static_cast<long long>(*pounds))
                                    : *value;
        const auto& texts = wheelColumn(pickerView->items, 0);
        const auto found = std::find(texts.begin(), texts.end(), normalised);
        if (found == texts.end()) {
            // The original text is kept rather than rounded to a nearby row, and the flag tells
            // update and value which unit it is in.
            holdsUnplacedPounds_ = true;
            return;
        }
        pickerView->pickerView->selectRow(static_cast<int>(found - texts.begin()), 0, false);
        showRow(*found, false);
        return;
    }
    const auto selection = weightSelection(pounds, false);
    if (!selection) {
        holdsUnplacedPounds_ = true;
        return;
    }
    pickerView->pickerView->selectRow(selection->row.row, 0, false);
    showRow(selection->row.text, false);
    // From here on the value is in kilograms like the wheel, which is what update and value expect
    // while the flag is down.
    currentValue = Foundation::doubleDescription(selection->value);
}

// A placed value is read in the unit opposite to the new system, so this must be called on a real
// change of system; each switch then converts once.
void WeightRowPicker::update(UnitSystem system) {
    unitSystem = system;
    reload(pickerItems(type, unitSystem));
    // With no value only the wheel's rows change, and the label keeps its text.
    if (!currentValue) return;
    const auto number = Foundation::doubleFromText(*currentValue);
    // The flag given to weightSelection is true when the result is to be in pounds, and the input
    // is then read as kilograms. Unplaced pounds that are to stay in pounds are therefore
    // converted to kilograms first and come back through the selection.
    const bool toMetric = unitSystem == UnitSystem::metric;
    // An unplaced text is pounds whichever system was shown; otherwise the value is in the other
    // system's unit.
    const auto selection =
        holdsUnplacedPounds_ && !toMetric
            ? weightSelection(convertProfileWeight(number, false), true)
            : weightSelection(number, !toMetric);
    if (!selection) return;
    // A row has been found, so the value now matches the shown unit and no longer counts as
    // unplaced.
    holdsUnplacedPounds_ = false;
    pickerView->pickerView->selectRow(selection->row.row, 0, true);
    showRow(selection->row.text, true);
    currentValue = Foundation::doubleDescription(selection->value);
}

// Hands the value over together with the unit it is really in. An unplaced text on a metric wheel
// is still pounds, and labelling it with the shown system would treat it as kilograms.
std::optional<std::string> WeightRowPicker::value() const {
    if (!currentValue) return std::nullopt;
    return profileWeightText(currentValue,
                             holdsUnplacedPounds_ ? UnitSystem::imperial : unitSystem);
}

void WeightRowPicker::bind() {
    Base::bind();
    const auto weak = weakRow(this);
    headerTapped()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            // The flag needs no clearing here, since set raises it only when there is a value, and
            // such a row leaves at this check.
            if (!self || self->currentValue) return;
            const auto& first = wheelColumn(self->pickerView->items, 0);
            if (first.empty()) return;
            self->showRow(first.front(), true);
            self->currentValue = first.front();
        })
        .disposed(disposeBag);
    pickerView->rowSelected()
        .subscribe([weak](const std::pair<int, int>&) {
            const auto self = weak.lock();
            if (!self) return;
            const auto selected = self->pickerView->selectedValues().first;
            // The chosen text is in the shown unit. Were the flag left up, value would treat a row
            // picked in kilograms as pounds.
            self->holdsUnplacedPounds_ = false;
            self->showRow(selected, true);
            self->currentValue = selected;
        })
        .disposed(disposeBag);
}
