/*
 * Turns edits of the two number fields into a checked pair of readings, and a tap on the save
 * button into that pair with the chosen date. Editing events of both fields meet in `bind`, go
 * through `parseValues` and out on `valueObserver`, which sets the button's state and supplies
 * `saveObservable`. The date travels apart from them: the calendar hands it to `calendarClosed`,
 * and `setSelectedDate` keeps it until a tap reads it. The view is also both fields' delegate, so
 * one rule filters their input.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureView.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/Operators/Combining.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSRange.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UITextInput.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/ChildViews/AddBloodPressure+Calendar.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/ChildViews/AddBloodPressure+DateSelector.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/ChildViews/AddBloodPressure+Header.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <charconv>

void AddBloodPressureView::CustomTextField::deleteBackward() {
    // Read before the base call: with "8" in the field, a backspace empties it and the focus
    // stays, and the next backspace moves it. Read afterwards, deleting the last digit would
    // already jump.
    const bool wasEmpty = text().empty();
    UITextField::deleteBackward();
    if (!wasEmpty) return;
    if (const auto owner = focusDelegate.lock()) owner->focusSystolic();
}

namespace {

constexpr double focusDelay = 0.05;

NSAttributedString::Attributes valueAttributes(const UIColor& color) {
    NSAttributedString::Attributes attributes;
    attributes.insert_or_assign(NSAttributedString::Key::foregroundColor, color);
    if (const auto font = UIFont::make("SFProDisplay-Medium", 40))
        attributes.insert_or_assign(NSAttributedString::Key::font, *font);
    return attributes;
}

void styleValueField(UITextField& field) {
    field.setKeyboardType(UIKeyboardType::numberPad);
    field.setTextAlignment(NSTextAlignment::center);
    field.setContentVerticalAlignment(UIControlContentVerticalAlignment::center);
    field.setDefaultTextAttributes(
        valueAttributes(DashboardView::PanelText::namedColor("primary_medium_black")));
    if (const auto font = UIFont::make("SFProDisplay-Medium", 40)) field.setFont(*font);
    field.setTextColor(DashboardView::PanelText::namedColor("primary_medium_black"));
    field.setAttributedPlaceholder(NSAttributedString::make(
        "000", valueAttributes(DashboardView::PanelText::namedColor("secondary_bg_gray"))));
    const auto line =
        addBottomBorder(field, DashboardView::PanelText::namedColor("secondary_red"), 2);
    line->layer()->setCornerRadius(1);
}

// A base-10 integer with an optional sign that fills the whole text.
std::optional<std::int64_t> integer(const std::string& text) {
    std::string_view digits = text;
    bool negative = false;
    // The sign is taken off by hand because `std::from_chars` accepts no leading plus. "+80"
    // leaves "80" and gives 80; "-5" gives -5, which the range check in `parseValues` then
    // refuses.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A number too large for 64 bits sets `error`, and a stray character stops `end` early, so
    // "12a" gives nothing rather than 12.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return negative ? -value : value;
}

} // namespace

AddBloodPressureView::AddBloodPressureView(const CGRect& frame)
    : AppView(frame), headerView(make<HeaderView>()), dateSelectorView(make<DateSelectorView>()),
      systolicTextField(Foundation::makeShared<UITextField>()),
      diastolicTextField(Foundation::makeShared<CustomTextField>()),
      saveButton(Foundation::makeShared<BounceBottomButton>()) {}

void AddBloodPressureView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    styleValueField(*systolicTextField);
    styleValueField(*diastolicTextField);
    systolicTextField->setAllowsEditingTextAttributes(true);
    systolicTextField->setTypingAttributes(systolicTextField->defaultTextAttributes());
    systolicTextField->setAccessibilityIdentifier("bloodPressure.systolic");
    diastolicTextField->setAccessibilityIdentifier("bloodPressure.diastolic");
    for (const auto& [label, key] : {std::pair{systolicLabel, "statistics_systolic"},
                                     std::pair{diastolicLabel, "statistics_diastolic"}}) {
        label->setTextColor(DashboardView::PanelText::namedColor("primary_gray"));
        DashboardView::PanelText::setStyledText(*label, DashboardView::PanelText::localized(key),
                                                TextStyle::semibold15);
    }
    saveButton->setTitle(DashboardView::PanelText::localized("statistics_save"));
    saveButton->applyTitleAttributes();
    saveButton->setActive(false);
    saveButton->setAccessibilityIdentifier("bloodPressure.save");
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             headerView, dateSelectorView, systolicTextField, diastolicTextField, systolicLabel,
             diastolicLabel, saveButton})
        addSubview(view);
}

void AddBloodPressureView::setup() {
    AppView::setup();
    headerView->makeConstraints([](ConstraintMaker& make) { make.top().left().right().equalToSuperview(); });
    dateSelectorView->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(headerView->bottomAnchor()).offset(20);
    });
    systolicTextField->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(48);
        make.width().equalTo(96);
        make.centerX().equalToSuperview().offset(-56);
        make.top().equalTo(dateSelectorView->bottomAnchor()).offset(58);
    });
    diastolicTextField->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(48);
        make.width().equalTo(96);
        make.centerX().equalToSuperview().offset(56);
        make.centerY().equalTo(systolicTextField);
    });
    systolicLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(systolicTextField->bottomAnchor()).offset(4);
        make.centerX().equalTo(systolicTextField);
    });
    diastolicLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(diastolicTextField->bottomAnchor()).offset(4);
        make.centerX().equalTo(diastolicTextField);
    });
    saveButton->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.left().right().equalToSuperview().inset(32);
        // Tied to the safe area, not the view's edge: the controller raises the safe area's bottom
        // over the keyboard, and the button follows.
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-20);
    });
    // Called from here rather than the constructor, because `shared_from_this` works only once a
    // shared pointer owns the view.
    bind();
}

void AddBloodPressureView::bind() {
    const auto self = std::static_pointer_cast<AddBloodPressureView>(shared_from_this());
    const std::weak_ptr<AddBloodPressureView> weak = self;
    systolicTextField->setDelegate(std::weak_ptr<UITextFieldDelegate>(self));
    diastolicTextField->setDelegate(std::weak_ptr<UITextFieldDelegate>(self));
    diastolicTextField->focusDelegate = std::weak_ptr<CustomTextFieldDelegate>(self);
    // `combineLatest` gives nothing until both fields have sent an event. With the start of
    // editing included, typing "120" and moving on sends ("120", ""), which is no value; then "8"
    // is below 20 and still none, and "80" gives (120, 80).
    const auto editing = UIControlEvents::editingDidBegin | UIControlEvents::editingChanged |
                         UIControlEvents::editingDidEnd;
    const auto texts = [](const std::shared_ptr<UITextField>& field) {
        return controlEvent(field, editing).map([held = std::weak_ptr(field)](std::monostate) {
            const auto f = held.lock();
            return f ? std::optional<std::string>(f->text()) : std::nullopt;
        });
    };
    Rx::combineLatest(texts(systolicTextField), texts(diastolicTextField))
        .map([](const std::tuple<std::optional<std::string>, std::optional<std::string>>& both) {
            return parseValues(std::get<0>(both), std::get<1>(both));
        })
        .subscribe([weak](const std::optional<Values>& values) {
            if (const auto view = weak.lock()) view->valueObserver.onNext(values);
        })
        .disposed(disposeBag);
    valueObserver.asObservable()
        .subscribe([weak](const std::optional<Values>& values) {
            const auto view = weak.lock();
            if (!view) return;
            view->saveButton->setActive(values.has_value());
            view->saveButton->updateActiveState();
        })
        .disposed(disposeBag);
    tap(dateSelectorView->button)
        .subscribe([weak](std::monostate) {
            if (const auto view = weak.lock()) view->openCalendar();
        })
        .disposed(disposeBag);
}

// A tap takes the pair and the `selectedDate` current at that moment, so a date changed after
// typing counts; without a valid pair the tap is dropped. `valueObserver` replays nothing, so
// subscribe before editing starts, or taps are ignored until the next edit.
Rx::Observable<AddBloodPressureView::Entry> AddBloodPressureView::saveObservable() {
    const std::weak_ptr<AddBloodPressureView> weak =
        std::static_pointer_cast<AddBloodPressureView>(shared_from_this());
    return tap(saveButton)
        .withLatestFrom(valueObserver.asObservable())
        .compactMap([weak](const std::optional<Values>& values) -> std::optional<Entry> {
            const auto view = weak.lock();
            if (!view || !values) return std::nullopt;
            return Entry{view->selectedDate, values->first, values->second};
        });
}

// Asked before the edit is applied, so the text read here is still the old one. The new length is
// the old one less the replaced part plus the new: "12" with "0" added gives 2 - 0 + 1 = 3 and is
// allowed, a fourth digit gives 4 and is not, and "5" typed over the "20" of "120" gives 3 - 2 + 1
// = 2.
bool AddBloodPressureView::shouldChangeCharactersIn(UITextField& field, NSRange range,
                                                    const std::string& replacement) {
    const auto& current = field.text();
    // The range counts UTF-16 units while `substr` counts bytes, so it is converted first; a range
    // that cannot be converted refuses the edit.
    const auto bytes = byteRange(range, current);
    if (!bytes) return false;
    if (current.empty() && replacement == "0") return false;
    const auto currentLength = utf16Length(current);
    const auto replaced = utf16Length(current.substr(bytes->first, bytes->second - bytes->first));
    const auto newLength = currentLength - replaced + utf16Length(replacement);
    // This is the length before the edit, so a digit typed after "12" moves the focus on. The move
    // waits until this call has returned and the digit is in place. A deletion has an empty
    // replacement and leaves the focus alone.
    if (&field == systolicTextField.get() && currentLength == 2 && !replacement.empty()) {
        const auto next = std::weak_ptr<UITextField>(diastolicTextField);
        Async::main(focusDelay, [next] {
            if (const auto target = next.lock()) target->becomeFirstResponder();
        });
    }
    return newLength < 4;
}

std::optional<AddBloodPressureView::Values>
AddBloodPressureView::parseValues(const std::optional<std::string>& systolicText,
                                  const std::optional<std::string>& diastolicText) {
    if (!systolicText || !diastolicText || systolicText->empty()) return std::nullopt;
    const auto systolic = integer(*systolicText);
    const auto diastolic = integer(*diastolicText);
    if (!systolic || !diastolic) return std::nullopt;
    // Both ends of each range count: 40 and 270 pass for systolic, 39 and 271 do not. A half-typed
    // "12" fails here, which keeps the save button off until the number reaches its range.
    if (*systolic < 40 || *systolic > 270 || *diastolic < 20 || *diastolic > 180) return std::nullopt;
    return Values{*systolic, *diastolic};
}

void AddBloodPressureView::focusSystolic() { systolicTextField->becomeFirstResponder(); }

void AddBloodPressureView::openCalendar() {
    (void)endEditing(*this, true);
    // A closed calendar stays in the view tree, so the previous one is removed before a new one is
    // added. The superview owns it, so a weak pointer is enough here.
    if (const auto shown = calendarView.lock()) shown->removeFromSuperview();
    const auto calendar = make<CalendarView>();
    // The calendar has to be a subview with constraints before `configure`, which lays it out and
    // measures the sheet's height for the slide.
    addSubview(calendar);
    calendar->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    calendar->configure(selectedDate);
    const std::weak_ptr<AddBloodPressureView> weak =
        std::static_pointer_cast<AddBloodPressureView>(shared_from_this());
    calendar->didCloseSubject.asObservable()
        .subscribe([weak](const std::optional<Foundation::Date>& date) {
            if (const auto view = weak.lock()) view->calendarClosed(date);
        })
        .disposed(disposeBag);
    calendarView = calendar;
}

// Runs for both ways out of the calendar. Without a date the earlier one stays; the systolic field
// gets the focus in either case, since opening the calendar ended the editing.
void AddBloodPressureView::calendarClosed(std::optional<Foundation::Date> date) {
    systolicTextField->becomeFirstResponder();
    if (date) setSelectedDate(*date);
}

// The stored date is what a save takes and the row is what the user sees; setting `selectedDate`
// alone would let them differ.
void AddBloodPressureView::setSelectedDate(Foundation::Date date) {
    selectedDate = date;
    dateSelectorView->setDate(date);
}
