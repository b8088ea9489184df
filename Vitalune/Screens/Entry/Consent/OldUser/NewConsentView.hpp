#pragma once
// The updated consent screen's root view: the app logo, a welcome-back title, the description of
// the updated terms and privacy policy with both as links, a reminder line, one statement with a
// check box and the accept button, which takes touches (on its full dark background) only while
// the statement is ticked. No scrolling. Made with make<>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/ConsentURLType.hpp"
#include "Vitalune/Screens/Entry/Consent/ConsentView+CheckBoxItemView.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"

#include <memory>
#include <string>
#include <vector>

class BounceBottomButton;
class KXHyperLabel;

class NewConsentView : public AppView {
public:
    using CheckBoxItemView = ConsentCheckBoxItemView;

    NewConsentView();
    explicit NewConsentView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "NewConsentView"; }

    Rx::PublishSubject<ConsentURLType> openURLSubject;
    const std::vector<std::string> checkboxStatements;
    const std::shared_ptr<UIImageView> logoImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> welcomeTitleLabel = Foundation::makeShared<UILabel>();
    std::shared_ptr<KXHyperLabel> descriptionLabel;
    const std::shared_ptr<UILabel> warningLabel = Foundation::makeShared<UILabel>();
    std::vector<std::shared_ptr<CheckBoxItemView>> checkboxAndLabelViews;
    const std::shared_ptr<UIStackView> statementsStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<BounceBottomButton> acceptButton;

    void updateAcceptButtonState();

protected:
    void setupViews() override;
    void setup() override;

private:
    void makeConstraints();
};
