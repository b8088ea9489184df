/*
 * Builds one settings section: a heading in capitals, a thin line and a stack of rows picked by
 * items(). Texts, icons and analytics actions come from a single table that is indexed by the
 * item's value. The section subscribes to the button of each ItemView and passes the row's item on
 * through itemTappedSubject, so whoever listens there decides what a tap does. The haptic row
 * stands apart: it has a switch in place of the arrow, and it stores and tracks its changes
 * itself. Both kinds of row share the same helpers for styling and layout.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViews/Section/SettingsView+SectionView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Extensions/UIKit/UIView+PressScale.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/LocalNotification/UserDefaults+DecodedValues.hpp"

#include "Foundation/UserDefaults.hpp"
#include "HealthKit/HKHealthStore.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIBezierPath.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UISwitch.hpp"

#include <algorithm>
#include <cctype>

using Item = SettingsView::ItemType;
using Section = SettingsView::SectionType;
using SectionView = SettingsView::SectionView;

namespace {

constexpr CGFloat settingsRowHeight = 56;
constexpr CGFloat settingsIconSide = 24;
constexpr CGFloat settingsEdgeInset = 16;

struct Row {
    Item type;
    const char* titleKey; // none for the e-mail row
    const char* icon;
    const char* action; // the "Settings_action" text, none for sectionRows that send none
};

// The order matters: row() finds an entry by position, so the entries must follow the order of the
// ItemType values without gaps. A new item needs its entry at the matching place, or the items
// after it show their neighbour's text and icon.
constexpr Row sectionRows[] = {
    {Item::email, nullptr, "Consent/ico_vitalune", nullptr},
    {Item::profile, "common_words_profile", "Settings/ico_profile", "profile_account"},
    {Item::healthkit, "settings_sync_health", "Settings/ico_healthkit", "healthkit"},
    {Item::reminder, "settings_reminder", "Settings/ico_reminder", "reminder"},
    {Item::haptic, "settings_haptic", "Settings/ico_haptic", nullptr},
    {Item::aboutUs, "settings_about_us", "Settings/ico_about", "about_us"},
    {Item::faq, "settings_faq", "Settings/ico_faq", "faq"},
    {Item::requestFeature, "settings_request_feature", "Settings/ico_request_feature",
     "feature_request"},
    {Item::support, "settings_support", "Settings/ico_support", "support"},
    {Item::privacy, "common_words_privacy_policy", "Settings/ico_privacy", "privacy"},
    {Item::terms, "common_words_terms", "Settings/ico_terms", "terms"},
};

// The enum value is used as the index with no bounds check. Value 0 gives the e-mail entry and
// value 3 the reminder entry.
const Row& row(Item type) {
    return sectionRows[static_cast<std::size_t>(type)];
}

// The view must already be owned by a shared pointer, so call this from setup() or later, not from
// a constructor.
template <class View> std::weak_ptr<View> weakSettingsView(View* view) {
    return std::static_pointer_cast<View>(view->shared_from_this());
}

// Icon, title and trailing view (arrow or switch) of a row, laid out in `contentView`.
void layOutRow(UIView& row, UIView& contentView, UIImageView& icon, UILabel& title,
               UIView& trailing) {
    // The fixed height gives each stack its size: four account rows take 4 × 56 = 224 points, the
    // six application rows 336.
    row.makeConstraints([](ConstraintMaker& make) { make.height().equalTo(settingsRowHeight); });
    contentView.makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    icon.makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{settingsIconSide, settingsIconSide});
        make.left().equalToSuperview().offset(settingsEdgeInset);
        make.centerY().equalToSuperview();
    });
    // Only the position is set here. The caller gives the trailing view its size, 24 × 24 for the
    // arrow and 51 × 31 for the switch.
    trailing.makeConstraints([](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-settingsEdgeInset);
        make.centerY().equalToSuperview();
    });
    // The title fills what is left between icon and trailing view. It starts 16 + 24 + 16 = 56
    // points from the left edge and ends 16 + 24 + 10 = 50 points from the right in an arrow row,
    // 16 + 51 + 10 = 77 in the switch row.
    title.makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(icon.rightAnchor()).offset(settingsEdgeInset);
        make.right().equalTo(trailing.leftAnchor()).offset(-10);
        make.centerY().equalToSuperview();
    });
}

void styleRowTitle(UILabel& label, const std::string& text) {
    const auto styled = NSMutableAttributedString::make(text);
    styled->addAttribute(NSAttributedString::Key::foregroundColor,
                         EntryStyle::color("primary_medium_black"), {0, styled->length()});
    // Takes the label's alignment and line break mode as they are now, so set those before styling
    // the text.
    applyLineHeight(*styled, TextStyle::semibold17, label.textAlignment(), label.lineBreakMode());
    label.setAttributedText(styled);
}

void setUpRowViews(UIView& row, UIView& contentView, UIImageView& iconView, UILabel& title,
                   std::optional<Item> type) {
    row.addSubview(std::static_pointer_cast<UIView>(contentView.shared_from_this()));
    contentView.addSubview(std::static_pointer_cast<UIView>(iconView.shared_from_this()));
    contentView.addSubview(std::static_pointer_cast<UIView>(title.shared_from_this()));
    iconView.setContentMode(UIViewContentMode::scaleAspectFill);
    // A long translation shrinks to as little as half its font size before it is cut off.
    title.setAdjustsFontSizeToFitWidth(true);
    title.setMinimumScaleFactor(0.5);
    // Without an item the row keeps an empty icon and title. The title() call needs its "::"
    // because the label parameter hides the function of that name.
    if (type) {
        iconView.setImage(icon(*type));
        styleRowTitle(title, ::title(*type));
    }
}

} // namespace

// Empty for the e-mail item, which has no key; its row gets its text through setTitle().
std::string title(Item type) {
    const auto* key = row(type).titleKey;
    return key ? localized(key) : std::string();
}

std::shared_ptr<UIImage> icon(Item type) {
    return UIImage::named(row(type).icon);
}

std::string title(Section type) {
    auto text = localized(type == Section::account ? "settings_account" : "settings_application");
    // The lambda takes an unsigned char because std::toupper is undefined for the negative values
    // that bytes above 127 can have as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The order here is the order of the rows on screen. The e-mail item is in neither list, so
// stackView() makes no row for it.
std::vector<Item> items(Section type) {
    if (type == Section::application)
        return {Item::aboutUs, Item::faq, Item::requestFeature, Item::support, Item::privacy,
                Item::terms};
    // Without health data on the device the HealthKit row is left out, and the account section has
    // three rows instead of four.
    if (HKHealthStore::isHealthDataAvailable())
        return {Item::profile, Item::healthkit, Item::reminder, Item::haptic};
    return {Item::profile, Item::reminder, Item::haptic};
}

// Empty for the e-mail and haptic items. The haptic row tracks its own event in
// HapticView::setup().
std::optional<std::string> actionText(Item type) {
    const auto* text = row(type).action;
    if (!text) return std::nullopt;
    return std::string(text);
}

// ---- Section -----------------------------------------------------------------------------------

SectionView::SectionView(Section type)
    : titleLabel(Foundation::makeShared<UILabel>()),
      separateLineImageView(Foundation::makeShared<UIImageView>()), type(type) {}

// Built on the first call and kept, so setupViews() fills the section with the same rows that
// setup() later subscribes to. The choice of rows is therefore made once and does not change while
// the section exists.
const std::shared_ptr<UIStackView>& SectionView::stackView() {
    if (stackView_) return stackView_;
    stackView_ = Foundation::makeShared<UIStackView>();
    stackView_->setAxis(UILayoutConstraintAxis::vertical);
    stackView_->setDistribution(UIStackView::Distribution::fill);
    stackView_->setSpacing(0);
    for (const auto item : items(type)) {
        if (item == Item::haptic)
            stackView_->addArrangedSubview(make<HapticView>());
        else
            stackView_->addArrangedSubview(make<ItemView>(item));
    }
    return stackView_;
}

void SectionView::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    addSubview(titleLabel);
    addSubview(separateLineImageView);
    addSubview(stackView());
    const auto styled = NSMutableAttributedString::make(title(type));
    styled->addAttribute(NSAttributedString::Key::foregroundColor,
                         EntryStyle::color("primary_gray").withAlphaComponent(0.5),
                         {0, styled->length()});
    applyLineHeight(*styled, TextStyle::semibold14, titleLabel->textAlignment(),
                    titleLabel->lineBreakMode());
    titleLabel->setAttributedText(styled);
    separateLineImageView->setBackgroundColor(
        EntryStyle::color("primary_medium_black").withAlphaComponent(0.2));
}

void SectionView::setup() {
    AppSubView::setup();
    const CGFloat titleTop = Device::isSmallScreen() ? 20 : 25;
    titleLabel->makeConstraints([titleTop](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(settingsEdgeInset);
        make.top().equalToSuperview().offset(titleTop);
    });
    separateLineImageView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(16);
        make.left().right().equalTo(titleLabel);
        make.height().equalTo(1);
    });
    // Tying the stack to the bottom edge lets the heading, the line and the rows together
    // determine the section's height.
    stackView()->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(separateLineImageView->bottomAnchor()).offset(5);
        make.left().right().bottom().equalToSuperview();
    });
    const auto weak = weakSettingsView(this);
    for (const auto& view : stackView()->arrangedSubviews()) {
        const auto row = std::dynamic_pointer_cast<ItemView>(view);
        // Skips the haptic row, which is not an ItemView and has no tap to forward.
        if (!row) continue;
        // Section and row are captured weakly because the subscription is held by the section's
        // own disposeBag, and the section holds the rows. A row without an item sends nothing.
        tap(row->button)
            .subscribe([weak, weakRow = std::weak_ptr<ItemView>(row)](const std::monostate&) {
                const auto self = weak.lock();
                const auto tapped = weakRow.lock();
                if (!self || !tapped || !tapped->type) return;
                self->itemTappedSubject.onNext(*tapped->type);
            })
            .disposed(disposeBag);
    }
}

void SectionView::layoutSubviews() {
    AppSubView::layoutSubviews();
    // Repeated on each layout pass so that the rounding follows the current size. The account
    // section rounds its top corners and the application section its bottom ones, by 20 points.
    roundCorners(*this,
                 type == Section::account ? (UIRectCorner::topLeft | UIRectCorner::topRight)
                                          : (UIRectCorner::bottomLeft | UIRectCorner::bottomRight),
                 20);
}

// ---- Rows --------------------------------------------------------------------------------------

SectionView::ItemView::ItemView(std::optional<Item> type)
    : type(type), contentView(Foundation::makeShared<UIView>()),
      iconImageView(Foundation::makeShared<UIImageView>()),
      titleLabel(Foundation::makeShared<UILabel>()),
      arrowImageView(Foundation::makeShared<UIImageView>()),
      button(Foundation::makeShared<UIButton>()) {}

// Call it after setupViews(), which writes the item's own title and would replace this text.
void SectionView::ItemView::setTitle(const std::string& text) {
    styleRowTitle(*titleLabel, text);
}

void SectionView::ItemView::setupViews() {
    setUpRowViews(*this, *contentView, *iconImageView, *titleLabel, type);
    contentView->addSubview(arrowImageView);
    // The shared arrow artwork is white (the slider's), so the row draws it as a template in grey.
    if (const auto arrow = UIImage::named("Settings/ico_arrow"))
        arrowImageView->setImage(arrow->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    arrowImageView->setTintColor(EntryStyle::color("primary_gray"));
    // Added last, so it lies above the content, and setup() stretches it over the whole row: a tap
    // on the icon, title or arrow reaches the button.
    addSubview(button);
}

void SectionView::ItemView::setup() {
    AppSubView::setup();
    // layOutRow() leaves the size of the trailing view open, so it is fixed here.
    arrowImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{settingsIconSide, settingsIconSide});
    });
    layOutRow(*this, *contentView, *iconImageView, *titleLabel, *arrowImageView);
    button->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Subscribed only to keep the press animation alive.
    addPressScaleAnimation(contentView).subscribe([](const std::monostate&) {}).disposed(disposeBag);
}

SectionView::HapticView::HapticView()
    : contentView(Foundation::makeShared<UIView>()),
      iconImageView(Foundation::makeShared<UIImageView>()),
      titleLabel(Foundation::makeShared<UILabel>()),
      switchView(Foundation::makeShared<UISwitch>()) {}

void SectionView::HapticView::setupViews() {
    setUpRowViews(*this, *contentView, *iconImageView, *titleLabel, type);
    contentView->addSubview(switchView);
    switchView->setOnTintColor(EntryStyle::color("primary_medium_black"));
    switchView->setThumbTintColor(UIColor::whiteColor());
    switchView->setAccessibilityIdentifier("settings.haptic");
}

void SectionView::HapticView::setup() {
    AppSubView::setup();
    switchView->makeConstraints([](ConstraintMaker& make) { make.size().equalTo(CGSize{51, 31}); });
    layOutRow(*this, *contentView, *iconImageView, *titleLabel, *switchView);
    // The stored setting goes onto the switch before the subscription exists, so restoring it is
    // neither written back nor tracked as a tap.
    switchView->setOn(isHapticEffectEnabled(*Foundation::UserDefaults::standard()));
    isOnChanges(switchView)
        .subscribe([](const bool& isOn) {
            // The key has to match the one isHapticEffectEnabled() reads, or the choice is lost
            // the next time the row is built. The handler uses no member of the row, so it needs
            // no weak reference.
            Foundation::UserDefaults::standard()->set(isOn, "isHapticEffectEnabled");
            AnalyticsService::shared()->track(
                AnalyticsEvent::settings(AnalyticsSettingsEvent::hapticFeedbackToggleTap(isOn)));
        })
        .disposed(disposeBag);
}
