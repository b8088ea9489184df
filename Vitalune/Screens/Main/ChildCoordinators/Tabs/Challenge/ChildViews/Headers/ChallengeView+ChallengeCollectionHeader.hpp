#pragma once
// The title of the task section of the challenge task table, "Today's tasks". Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeView.hpp"

#include "UIKit/UILabel.hpp"
#include "UIKit/UITableViewCell.hpp"

#include <memory>
#include <string>

class ChallengeView::ChallengeCollectionHeader : public UITableViewHeaderFooterView {
public:
    using TwoPhaseRoot = ChallengeCollectionHeader;

    ChallengeCollectionHeader();

    [[nodiscard]] std::string className() const override { return "ChallengeCollectionHeader"; }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();

protected:
    // Builds the card once the cell is owned (made with make<>()).
    virtual void didConstruct();

private:
    friend struct TwoPhaseConstruction;
};
