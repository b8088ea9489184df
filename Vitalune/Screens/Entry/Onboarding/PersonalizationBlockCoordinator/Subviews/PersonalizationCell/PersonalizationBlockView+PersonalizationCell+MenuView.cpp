/*
 * Keeps the age field, the two gender selectors and the `gender` value in step. setupViews fills
 * and adds the subviews; setup constrains them and binds the toolbar and the neutral selector. A
 * tap on the neutral selector passes its index to the active one, which then takes its place.
 * genderChanged merges both selectors and writes `gender`, while isInputValid reads that value
 * together with the field's text, so the stored gender depends on configure and on a live
 * subscription to genderChanged.
 */
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/PersonalizationCell/PersonalizationBlockView+PersonalizationCell+MenuView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/String+AgeText.hpp"
#include "Vitalune/Reusable/AgeFieldToolbar.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/PersonalizationCell/PersonalizationBlockView+PersonalizationCell+MenuView+GenderViews.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIToolbar.hpp"

using Menu = PersonalizationCellMenuView;

namespace {

std::weak_ptr<Menu> weakMenu(Menu* menu) {
    return std::static_pointer_cast<Menu>(menu->shared_from_this());
}

} // namespace

// The toolbar gets its frame here, as wide as the screen at that moment, because it is shown above
// the keyboard and lies outside this view's constraints.
Menu::PersonalizationCellMenuView()
    : ageTitleLabel(Foundation::makeShared<UILabel>()),
      ageErrorLabel(Foundation::makeShared<UILabel>()),
      ageTextField(Foundation::makeShared<UITextField>()),
      ageSeparatorImageView(Foundation::makeShared<UIImageView>()),
      genderTitleLabel(Foundation::makeShared<UILabel>()),
      notActiveGenderView(make<UnselectedGenderView>()),
      activeGenderView(make<SelectedGenderView>()),
      genderSeparatorImageView(Foundation::makeShared<UIImageView>()),
      accessoryToolbar(Foundation::makeShared<UIToolbar>(
          CGRect{0, 0, UIScreen::mainScreen()->bounds().width(), accessoryToolbarHeight})),
      cancelButton(Foundation::makeShared<UIButton>()),
      doneButton(Foundation::makeShared<UIButton>()) {}

Menu::~PersonalizationCellMenuView() = default;

void Menu::setupViews() {
    for (const auto& title : {ageTitleLabel, genderTitleLabel}) {
        title->setTextColor(EntryStyle::color("primary_medium_black"));
        title->setFont(EntryStyle::font("SFProDisplay-Semibold", 20));
    }
    ageTitleLabel->setText(localized("personalized_section_age"));
    genderTitleLabel->setText(localized("personalized_section_gender"));

    ageTextField->setTintColor(EntryStyle::color("primary_medium_black"));
    ageTextField->setTextColor(EntryStyle::color("primary_medium_black"));
    ageTextField->setFont(EntryStyle::font("SFProDisplay-Semibold", 20));
    ageTextField->setPlaceholder("How old are you?");
    ageTextField->setTextAlignment(NSTextAlignment::right);
    ageTextField->setKeyboardType(UIKeyboardType::asciiCapableNumberPad);
    ageTextField->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);
    ageTextField->setInputAccessoryView(accessoryToolbar);
    ageTextField->setAccessibilityIdentifier("block.age");

    ageErrorLabel->setHidden(true);
    // Built from the two limits, the text reads (13-125) and follows them when they change.
    ageErrorLabel->setText("Please provide valid age (" + std::to_string(minimumAge) + "-" +
                           std::to_string(maximumAge) + ")");
    ageErrorLabel->setTextColor(EntryStyle::color("secondary_red"));
    ageErrorLabel->setFont(EntryStyle::font("SFProDisplay-Medium", 13));

    for (const auto& separator : {ageSeparatorImageView, genderSeparatorImageView})
        separator->setBackgroundColor(EntryStyle::color("#DBE1E9"));

    setUpAgeFieldToolbar(*accessoryToolbar, cancelButton, doneButton);

    addSubview(ageTitleLabel);
    addSubview(ageErrorLabel);
    addSubview(ageTextField);
    addSubview(ageSeparatorImageView);
    addSubview(genderTitleLabel);
    addSubview(notActiveGenderView);
    addSubview(activeGenderView);
    addSubview(genderSeparatorImageView);
    activeGenderView->setHidden(true);
}

void Menu::setup() {
    AppSubView::setup();
    ageTextField->setDelegate(std::static_pointer_cast<UITextFieldDelegate>(weakMenu(this).lock()));
    // The constraints relate subviews to each other and to this view, so they must already have
    // been added by setupViews.
    layoutRows();
    bindToolbar();
    bindNeutralSelector();
}

// The chain runs from the top edge to the bottom one and so gives the view its height: 16 + title
// + 20 + 1 + 16 + 38 + 16 + 1, or 108 points plus the title's height.
void Menu::layoutRows() {
    const auto ageTitle = ageTitleLabel;
    const auto ageSeparator = ageSeparatorImageView;
    const auto neutral = notActiveGenderView;
    ageTitle->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        make.left().equalToSuperview();
    });
    // The error line hangs in the 20-point gap under the title and nothing is constrained to it,
    // so showing or hiding it moves no row.
    ageErrorLabel->makeConstraints([ageTitle](ConstraintMaker& make) {
        make.top().equalTo(ageTitle->bottomAnchor()).offset(2);
        make.left().equalTo(ageTitle->leftAnchor());
    });
    ageTextField->makeConstraints([ageTitle](ConstraintMaker& make) {
        make.centerY().equalTo(ageTitle->centerYAnchor());
        make.height().equalTo(ageTitle->heightAnchor());
        make.left().equalTo(ageTitle->rightAnchor());
        make.right().equalToSuperview();
    });
    ageSeparator->makeConstraints([ageTitle](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.left().right().equalToSuperview();
        make.top().equalTo(ageTitle->bottomAnchor()).offset(20);
    });
    genderTitleLabel->makeConstraints([neutral](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.centerY().equalTo(neutral->centerYAnchor());
    });
    neutral->makeConstraints([ageSeparator](ConstraintMaker& make) {
        make.top().equalTo(ageSeparator->bottomAnchor()).offset(16);
        make.right().equalToSuperview();
        make.size().equalTo(CGSize{164, 38});
    });
    activeGenderView->makeConstraints([neutral](ConstraintMaker& make) {
        make.centerX().equalTo(neutral->centerXAnchor());
        make.centerY().equalTo(neutral->centerYAnchor());
        make.size().equalTo(CGSize{164, 38});
    });
    genderSeparatorImageView->makeConstraints([neutral](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.left().right().bottom().equalToSuperview();
        make.top().equalTo(neutral->bottomAnchor()).offset(16);
    });
    layOutAgeFieldToolbar(*cancelButton, *doneButton);
}

void Menu::bindToolbar() {
    bindAgeFieldToolbar(ageTextField, cancelButton, doneButton,
                        [weak = weakMenu(this)] {
                            if (const auto self = weak.lock()) self->validateAge();
                        },
                        disposeBag);
}

void Menu::bindNeutralSelector() {
    const auto weak = weakMenu(this);
    notActiveGenderView->changedSubject.asObservable()
        .subscribe([weak](const int& index) {
            const auto self = weak.lock();
            if (!self) return;
            // Selecting comes before showing: an active selector that has not drawn yet jumps to
            // the segment, so it first appears with the choice already marked.
            self->activeGenderView->select(index);
            self->notActiveGenderView->setHidden(true);
            self->activeGenderView->setHidden(false);
        })
        .disposed(disposeBag);
}

void Menu::configure(const std::optional<VitaluneUser>& user) {
    // The age goes in before the gender because select can emit at once, and a listener of
    // genderChanged may then read the field to check the input.
    ageTextField->setText(user && user->age ? std::to_string(*user->age) : std::string());
    const auto known = user ? user->gender : std::nullopt;
    if (known) {
        activeGenderView->select(*known == Gender::female ? 1 : 0);
    } else {
        activeGenderView->select(std::nullopt);
    }
    notActiveGenderView->setHidden(known.has_value());
    activeGenderView->setHidden(!known.has_value());
    // Set directly too, since genderChanged stores a gender only while somebody subscribes, after
    // a slide the index arrives late, and an absent gender is not emitted at all.
    gender = known;
}

bool Menu::isInputValid() const {
    // With a gender set, 13 and 125 pass while 12, 126 and an empty field do not.
    return isAgeInRange(ageTextField->text(), minimumAge, maximumAge) && gender.has_value();
}

std::optional<int> Menu::typedAge() const {
    const auto age = parseWholeInteger(ageTextField->text());
    // The parsed number can be wider than int, so 3000000000 gives nothing rather than a wrapped
    // value. A 7 is returned as it is: the 13-125 limits are checked by isInputValid.
    if (!age || *age < INT32_MIN || *age > INT32_MAX) return std::nullopt;
    return static_cast<int>(*age);
}

// The gender is stored before the subscriber runs, which can therefore call isInputValid and get
// the new state. A first choice may pass twice, once from the neutral selector and once from the
// active one it sets.
Rx::Observable<Gender> Menu::genderChanged() {
    const auto weak = weakMenu(this);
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

void Menu::showNormalAgeLook() {
    ageTextField->setTextColor(EntryStyle::color("primary_medium_black"));
    ageErrorLabel->setHidden(true);
}

void Menu::validateAge() {
    const auto& text = ageTextField->text();
    if (text.empty()) {
        showNormalAgeLook();
        return;
    }
    // A valid age needs no reset, as textFieldDidChangeSelection has already put the normal look
    // back during editing.
    if (isAgeInRange(text, minimumAge, maximumAge)) return;
    ageTextField->setTextColor(EntryStyle::color("secondary_red"));
    ageErrorLabel->setHidden(false);
}

bool Menu::shouldChangeCharactersIn(UITextField& field, NSRange range,
                                    const std::string& replacement) {
    if (field.text().empty()) return true;
    // The length limit is the digit count of maximumAge: 125 gives 3, so a fourth digit after 125
    // is refused.
    return acceptsAgeEdit(field.text(), range.location, range.length, replacement,
                          std::to_string(maximumAge).size())
        .value_or(true);
}

void Menu::textFieldDidChangeSelection(UITextField& field) {
    if (!field.text().empty()) field.setText(plainWholeInteger(field.text()));
    // A red age returns to normal as soon as the user edits or moves the cursor; only validateAge
    // marks it again.
    showNormalAgeLook();
}
