/*
 * Builds the birthday form in two stages: setupViews() sets texts, limits and the initial state,
 * and setup() adds the subviews, pins them and connects the taps. Nothing is stored here: the
 * wheel holds the date and the check box holds the consent, and both are read at the moment of a
 * tap. Results leave through two subjects, one for a requested legal page and one for the accepted
 * date.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/SetBirthday/SetBirthdayView.hpp"

#include "Foundation/Calendar.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthFormFields.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthLocalization.hpp"

SetBirthdayView::SetBirthdayView() : SetBirthdayView(CGRect::zero()) {}

SetBirthdayView::SetBirthdayView(const CGRect& frame)
    : AppSubView(frame), topTitleView(make<TitleDescriptionView>()),
      termsAndConditionsView(make<CheckBoxView>()) {}

// The heading's roles are turned round: the title label carries the small grey agreement line, and
// the description label the large bold question about the birth date.
void SetBirthdayView::setupViews() {
    AppSubView::setupViews();
    topTitleView->setStackAlignment(UIStackView::Alignment::center);
    topTitleView->stackView->setSpacing(8);
    const auto& title = topTitleView->titleLabel;
    title->setTextColor(UIColor::named("primary_gray").value_or(UIColor(0, 0, 0, 1)));
    Authentification::setStyledText(*title,
                                    Authentification::localized("registration_user_agreement"),
                                    TextStyle::regular17, false);
    const auto& description = topTitleView->descriptionLabel;
    description->setTextColor(UIColor::named("primary_medium_black").value_or(UIColor(0, 0, 0, 1)));
    Authentification::setStyledText(*description,
                                    Authentification::localized("registration_your_birthdate"),
                                    TextStyle::bold28, false);

    datePicker->setDatePickerMode(UIDatePicker::Mode::date);
    datePicker->setPreferredDatePickerStyle(UIDatePicker::Style::wheels);
    // Light whatever the system's appearance: the screen's background is light in both.
    datePicker->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);
    const auto calendar = Foundation::Calendar::current();
    const auto now = Foundation::Date::now();
    // Both limits are counted from the moment the view is built. Opened in 2030, the wheel runs
    // from the same day in 1950 to the same day in 2014, so the youngest selectable age is 16 and
    // the oldest 80.
    datePicker->setMaximumDate(calendar.date(Foundation::Calendar::Component::year, -16, now));
    datePicker->setMinimumDate(calendar.date(Foundation::Calendar::Component::year, -80, now));

    acceptButton->setTitle(Authentification::localized("registration_accept"),
                           UIControlState::normal);
    acceptButton->applyTitleAttributes();
    // Starts inactive to match an unticked box; after this only the check box's tap handler
    // changes it.
    acceptButton->setActive(false);
}

void SetBirthdayView::setup() {
    AppSubView::setup();
    addSubview(topTitleView);
    addSubview(datePicker);
    addSubview(termsAndConditionsView);
    addSubview(acceptButton);
    setBackgroundColor(UIColor::named("secondary_white"));
    // The subviews are already in the hierarchy, which constraints between them require. The
    // heading's 32-point side insets set the width for the wheel, the check box and the button,
    // which all copy its edges.
    topTitleView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(32);
    });
    datePicker->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(215);
        make.centerY().equalToSuperview();
        make.left().right().equalTo(topTitleView);
    });
    // The lower part is stacked upwards: the button sits 20 points above the safe area's bottom
    // and the check box 16 above the button. The wheel is centred independently, so a longer
    // agreement text grows towards it.
    termsAndConditionsView->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalTo(topTitleView);
        make.bottom().equalTo(acceptButton->topAnchor()).offset(-16);
    });
    acceptButton->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(56);
        make.left().right().equalTo(topTitleView);
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-20);
    });

    // shared_from_this() needs an owning shared pointer, so this cannot move into the constructor.
    // The handlers are kept by the view's own children and bag, hence the weak capture.
    const auto weak = std::weak_ptr<SetBirthdayView>(
        std::static_pointer_cast<SetBirthdayView>(shared_from_this()));
    // Makes one handler per legal page. The page type is copied into the handler, and the label
    // and the tapped text it receives are ignored.
    const auto link = [weak](ConsentURLType type) {
        return [weak, type](KXHyperLabel&, const std::string&) {
            if (const auto self = weak.lock()) self->openURLSubject.onNext(type);
        };
    };
    const auto& label = termsAndConditionsView->titleLabel;
    label->setLinkForSubstring(Authentification::localized("registration_birthday_terms"),
                               link(ConsentURLType::terms));
    label->setLinkForSubstring(Authentification::localized("registration_birthday_policy"),
                               link(ConsentURLType::privacy));
    tap(termsAndConditionsView->checkboxButton)
        .subscribe([weak](const std::monostate&) {
            // The selected state is read rather than toggled here, so the check box must already
            // hold its new value when this runs. Ticking gives an active button, unticking an
            // inactive one.
            if (const auto self = weak.lock())
                self->acceptButton->setActive(
                    self->termsAndConditionsView->checkboxButton->isSelected());
        })
        .disposed(disposeBag);
    tap(acceptButton)
        .subscribe([weak](const std::monostate&) {
            // Takes the wheel's date at the tap, so turning the wheel alone emits nothing.
            if (const auto self = weak.lock()) self->acceptSubject.onNext(self->datePicker->date());
        })
        .disposed(disposeBag);
}
