#pragma once
// The message card above today's tasks: the welcome message with its "Okay, I See" button while
// the day has tasks not yet done, the "Great Job" message without a button once every task of the
// day is done. The owner subscribes to `okButton` through `disposeBag`, which reuse renews. Main
// queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeView.hpp"

#include "Rx/DisposeBag.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UITableViewCell.hpp"

#include <memory>
#include <string>

class BouncingButton;
class TitleDescriptionView;

class ChallengeView::ChallengeInfoCollectionCell : public UITableViewCell {
public:
    using TwoPhaseRoot = ChallengeInfoCollectionCell;

    ChallengeInfoCollectionCell();

    [[nodiscard]] std::string className() const override { return "ChallengeInfoCollectionCell"; }

    Rx::DisposeBag disposeBag;
    const std::shared_ptr<UIView> mainView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<TitleDescriptionView> textContentView;
    const std::shared_ptr<BouncingButton> okButton;

    // True: the day has no task left undone (the great-job look, without the button).
    void configure(bool isDayCompleted);
    void prepareForReuse() override;

protected:
    // Builds the card once the cell is owned (made with make<>()).
    virtual void didConstruct();

private:
    friend struct TwoPhaseConstruction;
};
