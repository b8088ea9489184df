/*
 * Lays out the age and gender rows and keeps what the user enters in two places: the age as the
 * text field's own text, the gender in `gender`. configure() fills both from a stored user. After
 * that, an age edit is filtered by shouldChangeCharactersIn, rewritten by
 * textFieldDidChangeSelection and judged by validateAge, which the toolbar binding is given as its
 * callback. A gender choice arrives as an index from one of two selectors lying on the same spot,
 * with one hidden while the other is shown. isValid() reads the text and `gender` afresh at each
 * call, so it doesn't depend on the red error look.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Menu.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSParagraphStyle.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIToolbar.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Reusable/AgeFieldToolbar.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Menu+Gender.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Style.hpp"

#include <string>

using ProfileMenu = HRVProfileView::MenuView;

namespace {

// The placeholder in the field's font and the system's placeholder grey, right-aligned like the
// age typed there, so that it stands apart from the title on its left.
std::shared_ptr<NSAttributedString> rightAligned(std::string text, const UITextField& field) {
    auto style = NSMutableParagraphStyle::make();
    style->setAlignment(NSTextAlignment::right);
    using Key = NSAttributedString::Key;
    return NSAttributedString::make(
        std::move(text), {{Key::font, field.font()},
                          {Key::foregroundColor, UIColor(0.24, 0.24, 0.26, 0.3)},
                          {Key::paragraphStyle, std::static_pointer_cast<NSParagraphStyle>(style)}});
}

} // namespace

// Creates the child views and nothing more. Wiring waits for setup(), because weakOf() relies on
// shared_from_this(), which needs a shared_ptr that already owns the view and so can't work while
// the constructor runs.
ProfileMenu::MenuView()
    : ageTitleLabel(Foundation::makeShared<UILabel>()),
      ageErrorLabel(Foundation::makeShared<UILabel>()),
      ageTextField(Foundation::makeShared<UITextField>()),
      ageSeparatorImageView(Foundation::makeShared<UIImageView>()),
      genderTitleLabel(Foundation::makeShared<UILabel>()),
      notActiveGenderView(make<NotActiveGenderView>()), activeGenderView(make<ActiveGenderView>()),
      genderSeparatorImageView(Foundation::makeShared<UIImageView>()),
      accessoryToolbar(Foundation::makeShared<UIToolbar>(
          CGRect{0, 0, UIScreen::mainScreen()->bounds().width(), accessoryToolbarHeight})),
      cancelButton(Foundation::makeShared<UIButton>()),
      doneButton(Foundation::makeShared<UIButton>()) {}

ProfileMenu::~MenuView() = default;

// Styles the children and builds the hierarchy. Subview order matters for the two selectors: the
// active one is added after the neutral one and so lies above it.
void ProfileMenu::setupViews() {
    for (const auto& title : {ageTitleLabel, genderTitleLabel}) {
        title->setTextColor(HRVProfileStyle::color("primary_medium_black"));
        title->setFont(HRVProfileStyle::font("SFProDisplay-Medium", 20));
    }
    ageTitleLabel->setText(localized("personalized_section_age"));
    genderTitleLabel->setText(localized("personalized_section_gender"));

    ageTextField->setTintColor(HRVProfileStyle::color("primary_medium_black"));
    ageTextField->setTextColor(HRVProfileStyle::color("primary_medium_black"));
    ageTextField->setFont(HRVProfileStyle::font("SFProDisplay-Medium", 20));
    ageTextField->setTextAlignment(NSTextAlignment::right);
    // Has to follow setFont and setTextColor's neighbours above, since rightAligned() copies the
    // field's current font into the placeholder; set earlier, the placeholder would carry whatever
    // font the field had before.
    ageTextField->setAttributedPlaceholder(rightAligned("How old are you?", *ageTextField));
    ageTextField->setKeyboardType(UIKeyboardType::asciiCapableNumberPad);
    ageTextField->setInputAccessoryView(accessoryToolbar);
    ageTextField->setAccessibilityIdentifier("profile.age");

    ageErrorLabel->setHidden(true);
    // Built from the same limits that validateAge() and isValid() check, so the message can't
    // drift from the rule; with 13 and 125 it ends in "(13-125)".
    ageErrorLabel->setText("Please provide valid age (" + std::to_string(minimumAge) + "-" +
                           std::to_string(maximumAge) + ")");
    ageErrorLabel->setTextColor(HRVProfileStyle::color("secondary_red"));
    ageErrorLabel->setFont(HRVProfileStyle::font("SFProDisplay-Medium", 14));

    for (const auto& separator : {ageSeparatorImageView, genderSeparatorImageView})
        separator->setBackgroundColor(HRVProfileStyle::hex("#638FDF", 0.15));

    setUpAgeFieldToolbar(*accessoryToolbar, cancelButton, doneButton);

    addSubview(ageTitleLabel);
    addSubview(ageErrorLabel);
    addSubview(ageTextField);
    addSubview(ageSeparatorImageView);
    addSubview(genderTitleLabel);
    addSubview(notActiveGenderView);
    addSubview(activeGenderView);
    addSubview(genderSeparatorImageView);
    // Until configure() is called no gender is known, so the neutral selector is the one on show.
    activeGenderView->setHidden(true);
}

// The constraints refer to the superview, so setupViews() must have added the children before
// makeConstraints() runs. The view must also be owned by a shared_ptr by now, for the delegate and
// both bindings.
void ProfileMenu::setup() {
    AppSubView::setup();
    ageTextField->setDelegate(
        std::static_pointer_cast<UITextFieldDelegate>(HRVProfileStyle::weakOf(this).lock()));
    makeConstraints();
    bindToolbar();
    bindNeutralSelector();
}

// Chains the rows from top to bottom: age title, separator, gender title, separator. The lambdas
// capture copies of the shared pointers to the views they are tied to.
void ProfileMenu::makeConstraints() {
    const auto ageTitle = ageTitleLabel;
    const auto genderTitle = genderTitleLabel;
    const auto ageSeparator = ageSeparatorImageView;
    const auto neutral = notActiveGenderView;
    ageTitle->makeConstraints([](ConstraintMaker& make) { make.left().top().equalToSuperview(); });
    ageTextField->makeConstraints([ageTitle](ConstraintMaker& make) {
        make.left().equalTo(ageTitle->rightAnchor());
        make.right().top().equalToSuperview();
        make.height().equalTo(ageTitle->heightAnchor());
    });
    // The error line hangs in the 20-point gap between the age title and the separator. The
    // separator is tied to the title and not to this label, so showing or hiding the error moves
    // nothing below it.
    ageErrorLabel->makeConstraints([ageTitle](ConstraintMaker& make) {
        make.top().equalTo(ageTitle->bottomAnchor());
        make.left().equalTo(ageTitle->leftAnchor());
    });
    ageSeparator->makeConstraints([ageTitle](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.height().equalTo(1);
        make.top().equalTo(ageTitle->bottomAnchor()).offset(20);
    });
    genderTitle->makeConstraints([ageSeparator](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.top().equalTo(ageSeparator->bottomAnchor()).offset(20);
    });
    neutral->makeConstraints([genderTitle](ConstraintMaker& make) {
        make.right().equalToSuperview();
        make.centerY().equalTo(genderTitle->centerYAnchor());
        make.size().equalTo(CGSize{165, 36});
    });
    // Same centre and same size as the neutral selector, so swapping the two on the first choice
    // looks like one control changing its state.
    activeGenderView->makeConstraints([neutral](ConstraintMaker& make) {
        make.centerX().equalTo(neutral->centerXAnchor());
        make.centerY().equalTo(neutral->centerYAnchor());
        make.size().equalTo(CGSize{165, 36});
    });
    genderSeparatorImageView->makeConstraints([genderTitle](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.height().equalTo(1);
        make.top().equalTo(genderTitle->bottomAnchor()).offset(20);
        // Closes the vertical chain. With both ends pinned, the rows give the menu its height,
        // which the stack view in HRVProfileView needs in order to place the blocks below.
        make.bottom().equalToSuperview().offset(-20);
    });
    layOutAgeFieldToolbar(*cancelButton, *doneButton);
}

void ProfileMenu::bindToolbar() {
    // The callback holds the view weakly: the subscription lives in the view's own disposeBag, and
    // a strong capture would let the view keep itself alive.
    bindAgeFieldToolbar(
        ageTextField, cancelButton, doneButton,
        [weak = HRVProfileStyle::weakOf(this)] {
            if (const auto self = weak.lock()) self->validateAge();
        },
        disposeBag);
}

// Hands over from the neutral selector to the active one at the first choice. Choosing index 1,
// for example, configures the active selector with 1 and not empty, then hides the neutral one.
// `gender` isn't touched here; genderChanged() stores it.
void ProfileMenu::bindNeutralSelector() {
    const auto weak = HRVProfileStyle::weakOf(this);
    notActiveGenderView->changedSubject.asObservable()
        .subscribe([weak](const int& index) {
            const auto self = weak.lock();
            if (!self) return;
            self->activeGenderView->configure(index, false);
            self->notActiveGenderView->setHidden(true);
            self->activeGenderView->setHidden(false);
        })
        .disposed(disposeBag);
}

// Starts from the empty state and overrides it with what the user has, so a second call leaves
// nothing of the first. A user aged 34 with the gender female gives the text "34", index 1 and the
// active selector. Without a gender the index stays 0, but isEmpty keeps the neutral selector on
// show. The stored age isn't checked against the limits here.
void ProfileMenu::configure(const std::optional<VitaluneUser>& user) {
    bool isEmpty = true;
    int index = 0;
    ageTextField->setText("");
    if (user) {
        if (user->age) ageTextField->setText(std::to_string(*user->age));
        isEmpty = !user->gender;
        index = user->gender == Gender::female ? 1 : 0;
    }
    activeGenderView->configure(index, isEmpty);
    notActiveGenderView->setHidden(!isEmpty);
    activeGenderView->setHidden(isEmpty);
    // Written directly, since genderChanged() only carries choices that come from the selectors'
    // subjects.
    gender = user ? user->gender : std::nullopt;
}

bool ProfileMenu::isValid() const {
    return isAgeInRange(ageTextField->text(), minimumAge, maximumAge) && gender.has_value();
}

// Merges both selectors, because the first choice comes from the neutral one and later ones from
// the active one. An index other than 0 or 1 is dropped and leaves `gender` as it was.
Rx::Observable<Gender> ProfileMenu::genderChanged() {
    const auto weak = HRVProfileStyle::weakOf(this);
    return Rx::Observable<int>::merge({notActiveGenderView->changedSubject.asObservable(),
                                       activeGenderView->changedSubject.asObservable()})
        .compactMap([](const int& index) -> std::optional<Gender> {
            if (index == 0) return Gender::male;
            if (index == 1) return Gender::female;
            return std::nullopt;
        })
        .doOnNext([weak](const Gender& chosen) {
            if (const auto self = weak.lock()) self->gender = chosen;
        });
}

void ProfileMenu::showNormalAgeLook() {
    ageTextField->setTextColor(HRVProfileStyle::color("primary_medium_black"));
    ageErrorLabel->setHidden(true);
}

// An empty field counts as not yet answered and isn't marked as an error, though isValid() still
// refuses it. "12" or "126" turns red and shows the error line.
void ProfileMenu::validateAge() {
    const auto& text = ageTextField->text();
    if (text.empty()) {
        showNormalAgeLook();
        return;
    }
    // Leaves the look alone for a valid age; the red is taken back in
    // textFieldDidChangeSelection() once the text is edited.
    if (isAgeInRange(text, minimumAge, maximumAge)) return;
    ageTextField->setTextColor(HRVProfileStyle::color("secondary_red"));
    ageErrorLabel->setHidden(false);
}

// Limits length, not range: the longest text allowed has as many characters as maximumAge, three
// for 125. "130" therefore gets through here and is only caught by validateAge() and isValid().
// When acceptsAgeEdit gives no answer, the edit is refused.
bool ProfileMenu::shouldChangeCharactersIn(UITextField& field, NSRange range,
                                    const std::string& replacement) {
    return acceptsAgeEdit(field.text(), range.location, range.length, replacement,
                          std::to_string(maximumAge).size())
        .value_or(false);
}

// UIKit calls this for caret moves as well as for edits, so either one takes the error look away
// until validateAge() runs again.
void ProfileMenu::textFieldDidChangeSelection(UITextField& field) {
    if (!field.text().empty()) field.setText(plainWholeInteger(field.text()));
    showNormalAgeLook();
}
