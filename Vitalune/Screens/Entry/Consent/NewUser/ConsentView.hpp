#pragma once
// The consent screen's root view: the app logo, a welcome title, a short description and three
// statements with their own check boxes in a vertically scrolling column, with "Accept all" and
// the accept button pinned at the bottom over a fading gradient. The accept button takes touches
// (at full alpha) only while all three statements are ticked; "Accept all" ticks what is not yet
// ticked and never unticks. Made with make<>(); main queue only.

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
class GradientView;
class OneTouchScrollView;

class ConsentView : public AppView {
public:
    using CheckBoxItemView = ConsentCheckBoxItemView;

    ConsentView();
    explicit ConsentView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "ConsentView"; }

    Rx::PublishSubject<ConsentURLType> openURLSubject;
    const int numberOfStatements = 3;
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    std::vector<std::shared_ptr<CheckBoxItemView>> checkboxAndLabelViews;
    const std::shared_ptr<OneTouchScrollView> scrollView;
    const std::shared_ptr<UIImageView> logoImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> welcomeLabelTitle = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> descriptionLabelTitle = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> statementsStackView = Foundation::makeShared<UIStackView>();
    const std::vector<std::string> text;
    const std::shared_ptr<BounceBottomButton> acceptAllButton;
    const std::shared_ptr<BounceBottomButton> acceptButton;
    std::shared_ptr<GradientView> bottomGradientView;

    void updateAcceptButtonState();
    void selectAllStatements();

protected:
    void setupViews() override;
    void setup() override;

private:
    void makeConstraints();
};

// Whether every row's box is ticked (true for none).
[[nodiscard]] bool allTicked(const std::vector<std::shared_ptr<ConsentCheckBoxItemView>>& rows);
