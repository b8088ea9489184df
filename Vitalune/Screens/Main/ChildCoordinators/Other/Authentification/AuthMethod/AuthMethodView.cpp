/*
 * Builds the sign-in method screen and switches it between sign-up and sign-in without replacing
 * any view. The constructor runs build(), which sets looks and fixed texts; setup() then adds and
 * constrains the views, applies the first mode and connects the links and the account button.
 * setType() stores the mode, announces it and rewrites the title and the button titles. A tap on
 * the account button reaches it through switchTypeAnimated(), which calls it while the content is
 * faded out.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodView.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthFormFields.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthLocalization.hpp"

#include <array>

namespace {

std::shared_ptr<KXHyperLabel> makeDisclaimer() {
    // The fallback has the same size, so a missing font changes the typeface but not the 15
    // points.
    const auto font = UIFont::make("SFProDisplay-Semibold", 15).value_or(UIFont::systemFont(15));
    return Foundation::makeShared<KXHyperLabel>(
        font, Authentification::color("primary_medium_black"),
        Authentification::color("primary_medium_black").withAlphaComponent(0.4), false);
}

// True for a listed model or a matching model name. offsets() uses it to pick the middle of its
// three layouts.
bool isFourPointSevenInch() {
    using Model = Device::ModelType;
    const auto model = Device::model();
    for (const auto candidate :
         {Model::iPhone6, Model::iPhone6s, Model::iPhone7, Model::iPhone8, Model::iPhoneSE2,
          Model::iPhoneSE3})
        if (model == candidate) return true;
    const auto name = Device::rawValue(model);
    return name == "iPhone SE (3nd generation)" || name == "iPhone SE (2nd generation)";
}

// Holds localisation keys, not display texts; setType() looks them up at each change. The brace
// lists in texts() fill the members by position, so a new or moved member means changing both
// lists.
struct ModeTexts {
    const char* title;
    const char* email;
    const char* apple;
    const char* google;
    const char* haveAccount;
};

ModeTexts texts(AuthMethodView::AuthType type) {
    if (type == AuthMethodView::AuthType::signUp)
        return {"registration_create_acc_title", "registration_sign_up_with_email",
                "registration_sign_up_with_apple", "registration_sign_up_with_google",
                "registration_already_have_acc"};
    return {"registration_sign_in_to_acc", "registration_sign_in_with_email",
            "registration_sign_in_with_apple", "registration_sign_in_with_google",
            "registration_i_dont_have_acc"};
}

// The title label serves as the workplace: the plain title goes in, the label's text is styled
// with its own alignment and line breaks, and the result is read back as the button's attributed
// title. Styling the label alone would not last, since a button sets its label's text from its
// stored titles.
void setStyledTitle(UIButton& button, const std::string& text) {
    button.setTitle(text, UIControlState::normal);
    const auto& label = button.titleLabel();
    Authentification::setStyledText(*label, text, TextStyle::semibold17, true);
    button.setAttributedTitle(label->attributedText(), UIControlState::normal);
}

} // namespace

AuthMethodView::Offsets AuthMethodView::offsets() {
    // Compact is tested first, so a listed model that also reports a compact layout gets {10, 20},
    // not {10, 40}.
    if (Device::isCompactLayout()) return {10, 20};
    if (isFourPointSevenInch()) return {10, 40};
    return {27, 110.5};
}

AuthMethodView::AuthMethodView() : AuthMethodView(CGRect::zero()) {}

AuthMethodView::AuthMethodView(const CGRect& frame)
    : AppSubView(frame), termsAndConditionsLabel(makeDisclaimer()) {
    // Runs inside the constructor, where shared_from_this() cannot be used yet; this is why
    // handlers that need a weak pointer to the view are connected in setup().
    build();
}

void AuthMethodView::build() {
    logoImageView->setImage(UIImage::named("Consent/ico_vitalune"));
    logoImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    titleLabel->setTextColor(Authentification::color("primary_medium_black"));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setNumberOfLines(1);
    subtitleLabel->setTextColor(UIColor::make("597086", 1).value_or(UIColor(0, 0, 0, 1)));
    subtitleLabel->setTextAlignment(NSTextAlignment::center);
    subtitleLabel->setNumberOfLines(Device::isCompactLayout() ? 2 : 0);
    subtitleLabel->setAdjustsFontSizeToFitWidth(true);
    // Lets long translations shrink far before they are cut: 17 * 0.25 = 4.25 points at the least.
    subtitleLabel->setMinimumScaleFactor(0.25);
    subtitleLabel->setFont(UIFont::make("SFProText-Regular", 17).value_or(UIFont::systemFont(17)));
    subtitleLabel->setText(Authentification::localized("registration_create_acc_subtitle"));
    buttonsStackView->setAxis(UILayoutConstraintAxis::vertical);
    buttonsStackView->setDistribution(UIStackView::Distribution::fillEqually);
    buttonsStackView->setSpacing(12);
    // Raw pointers are enough here: the array lives only for this function, and the view's members
    // own the buttons.
    const std::array<std::pair<BouncingButton*, const char*>, 3> buttons{{
        {signWithEmailButton.get(), "Settings/Registration/ico_mail"},
        {signWithAppleButton.get(), "Settings/Registration/ico_apple"},
        {signWithGoogleButton.get(), "Settings/Registration/ico_google"},
    }};
    for (const auto& [button, imageName] : buttons) {
        button->setScale(0.95);
        button->setSpringBounciness(10);
        button->setBackgroundColor(UIColor::named("secondary_bg_gray"));
        button->setTitleColor(Authentification::color("primary_medium_black"),
                              UIControlState::normal);
        // The two insets work as a pair. In centred content each moves its element by half its
        // value, the title 6 points right and the image 6 points left, which opens a 12-point gap.
        button->setTitleEdgeInsets({0, 12, 0, 0});
        button->setImageEdgeInsets({0, 0, 0, 12});
        button->imageView()->setContentMode(UIViewContentMode::scaleAspectFit);
        button->layer()->setCornerRadius(12);
        button->setClipsToBounds(true);
        auto image = UIImage::named(imageName);
        // The mail icon alone is made a template and tinted with the text colour; the other two
        // images are used as loaded.
        if (image && button == signWithEmailButton.get()) {
            image = image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate);
            button->setTintColor(Authentification::color("primary_medium_black"));
        }
        button->setImage(image, UIControlState::normal);
        // Given explicitly so that UIKit does not darken the normal image while the button is
        // pressed.
        button->setImage(image, UIControlState::highlighted);
    }
    haveAccountButton->setTitleColor(Authentification::color("primary_medium_black"),
                                     UIControlState::normal);
    if (Device::isCompactLayout())
        haveAccountButton->setTransform(CGAffineTransform::translation(0, -15));
    termsAndConditionsLabel->setNumberOfLines(0);
    auto disclaimer =
        NSMutableAttributedString::make(Authentification::localized("registration_disclaimer"));
    applyParagraphStyle(*disclaimer, std::nullopt, Authentification::color("primary_medium_gray"),
                        TextStyle::regular15, NSTextAlignment::center);
    termsAndConditionsLabel->setAttributedText(disclaimer);
}

void AuthMethodView::setup() {
    AppSubView::setup();
    // All elements go into contentView, not into the view itself, so fading this one view fades
    // them together while the background colour set below stays. They are added before any
    // constraint is made, because constraints between views need a common ancestor.
    addSubview(contentView);
    for (const auto& view : std::array<std::shared_ptr<UIView>, 5>{
             logoImageView, titleLabel, subtitleLabel, buttonsStackView, termsAndConditionsLabel})
        contentView->addSubview(view);
    for (const auto& button : std::array<std::shared_ptr<UIView>, 4>{
             signWithEmailButton, signWithAppleButton, signWithGoogleButton, haveAccountButton})
        buttonsStackView->addArrangedSubview(button);
    setBackgroundColor(UIColor::named("secondary_white"));

    const auto offset = offsets();
    contentView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    logoImageView->makeConstraints([this, offset](ConstraintMaker& make) {
        make.width().height().equalTo(72);
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(offset.logo);
        make.centerX().equalToSuperview();
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(logoImageView->bottomAnchor()).offset(24);
        make.left().right().equalToSuperview().inset(32);
    });
    subtitleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(10);
        make.left().right().equalToSuperview().inset(32);
    });
    buttonsStackView->makeConstraints([this, offset](ConstraintMaker& make) {
        make.top().equalTo(subtitleLabel->bottomAnchor()).offset(offset.buttons);
        make.left().right().equalTo(titleLabel);
    });
    // One height is enough, because the stack view fills equally: four buttons of 56 and three
    // gaps of 12 make 4 * 56 + 3 * 12 = 260 points.
    signWithEmailButton->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(56); });
    termsAndConditionsLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalTo(titleLabel);
        make.bottom().equalTo(safeAreaLayoutGuide()->bottomAnchor()).offset(-20);
    });

    // Gives the title and the buttons their first texts. It also sends the starting mode on
    // screenTypeChangedSubject, so that subject carries more than later switches.
    setType(type_);

    // The label and the bag belong to this view, so their handlers hold it weakly to avoid a
    // cycle.
    const auto weak = std::weak_ptr<AuthMethodView>(
        std::static_pointer_cast<AuthMethodView>(shared_from_this()));
    // Makes one handler per link, each with its own type. The handler ignores the tapped text, so
    // translations do not affect which page is asked for.
    const auto link = [weak](ConsentURLType type) {
        return [weak, type](KXHyperLabel&, const std::string&) {
            if (const auto self = weak.lock()) self->openURLSubject.onNext(type);
        };
    };
    // The link is found by its text, so in each language this string has to occur word for word in
    // the disclaimer set by build().
    termsAndConditionsLabel->setLinkForSubstring(Authentification::localized("registration_terms"),
                                                 link(ConsentURLType::terms));
    termsAndConditionsLabel->setLinkForSubstring(Authentification::localized("registration_policy"),
                                                 link(ConsentURLType::privacy));
    tap(haveAccountButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->switchTypeAnimated();
        })
        .disposed(disposeBag);
}

void AuthMethodView::setType(AuthType type) {
    // Stored before it is announced, so a subscriber acting on the event finds the new mode in
    // place; the visible texts change only afterwards. The old mode is not compared, so setting
    // the same type again announces it again.
    type_ = type;
    screenTypeChangedSubject.onNext(type);
    const auto t = texts(type);
    Authentification::setStyledText(*titleLabel, Authentification::localized(t.title),
                                    TextStyle::bold28, true);
    setStyledTitle(*signWithEmailButton, Authentification::localized(t.email));
    setStyledTitle(*signWithAppleButton, Authentification::localized(t.apple));
    setStyledTitle(*signWithGoogleButton, Authentification::localized(t.google));
    setStyledTitle(*haveAccountButton, Authentification::localized(t.haveAccount));
}

void AuthMethodView::switchTypeAnimated() {
    const auto weak = std::weak_ptr<AuthMethodView>(std::static_pointer_cast<AuthMethodView>(shared_from_this()));
    Authentification::fadeSwitch(contentView, [weak] {
        // The mode is read once the content is hidden, not at the tap, so the switch starts from
        // whatever mode holds at that moment.
        if (const auto self = weak.lock())
            self->setType(self->type_ == AuthType::signUp ? AuthType::signIn : AuthType::signUp);
    });
}
