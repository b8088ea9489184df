#pragma once
// The sign-in method screen's view: the logo, a title and subtitle, the e-mail, Apple and Google
// buttons, the mode switch, and the disclaimer with its terms and privacy links. Two modes set
// the title and the four button titles; every mode set goes out on screenTypeChangedSubject, and
// a tapped legal link on openURLSubject. The mode switch fades the content out and in over
// 0.6 s, ignoring touches meanwhile. Made with make<AuthMethodView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Components/Controls/KXHyperLabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Reusable/ConsentURLType.hpp"

#include <memory>
#include <string>

class AuthMethodView : public AppSubView {
public:
    enum class AuthType { signIn, signUp };

    // The logo's and the buttons' distance below what is above them, by device class.
    struct Offsets {
        CGFloat logo;
        CGFloat buttons;
        bool operator==(const Offsets&) const = default;
    };
    [[nodiscard]] static Offsets offsets();

    AuthMethodView();
    explicit AuthMethodView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "AuthMethodView"; }

    [[nodiscard]] AuthType type() const { return type_; }
    void setType(AuthType type);
    void switchTypeAnimated();

    Rx::PublishSubject<AuthType> screenTypeChangedSubject;
    Rx::PublishSubject<ConsentURLType> openURLSubject;
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIImageView> logoImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> subtitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> buttonsStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<BouncingButton> signWithEmailButton =
        Foundation::makeShared<BouncingButton>();
    const std::shared_ptr<BouncingButton> signWithAppleButton =
        Foundation::makeShared<BouncingButton>();
    const std::shared_ptr<BouncingButton> signWithGoogleButton =
        Foundation::makeShared<BouncingButton>();
    const std::shared_ptr<UIButton> haveAccountButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<KXHyperLabel> termsAndConditionsLabel;

protected:
    void setup() override;

private:
    void build();

    AuthType type_ = AuthType::signIn;
};
