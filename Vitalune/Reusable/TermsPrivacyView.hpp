#pragma once
// A row of two legal links, terms of use and privacy policy, with a thin separator between them;
// a tap emits which page the owner should open. The owner gives the buttons their titles. Made
// with make<TermsPrivacyView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/ConsentURLType.hpp"

#include <memory>

class TermsPrivacyView : public AppSubView {
public:
    TermsPrivacyView();
    explicit TermsPrivacyView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "TermsPrivacyView"; }

    Rx::PublishSubject<ConsentURLType> openURLSubject;
    const std::shared_ptr<UIButton> termsOfUseButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<UIButton> privacyPolicyButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    const std::shared_ptr<UIImageView> separatorImageView = Foundation::makeShared<UIImageView>();

protected:
    void setupViews() override;
    void setup() override;
};
