#pragma once
// One task of today's challenge day as a rounded card: the title and the done mark, and while the
// task is not done, a description whose bracketed phrases are links to the task's address, an
// action button and a media tile. The owner configures it for its row and subscribes to its
// mark button, action button and media tile through `disposeBag`, which reuse renews. A tap on a
// link opens the address (http and https only) from the nearest controller and sends
// "challenge_card_source_tapped". Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/ChallengeTaskMediaContentView.hpp"

#include "Rx/DisposeBag.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UITableViewCell.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BouncingButton;

class ChallengeView::ChallengeTaskCollectionCell : public UITableViewCell {
public:
    struct Link {
        std::string substring;
        std::optional<std::string> link;
        bool operator==(const Link&) const = default;
    };

    using TwoPhaseRoot = ChallengeTaskCollectionCell;

    ChallengeTaskCollectionCell();

    [[nodiscard]] std::string className() const override { return "ChallengeTaskCollectionCell"; }

    Rx::DisposeBag disposeBag;
    // The link phrases of the description shown, in order, each with the address it opens.
    std::vector<Link> linkData;
    const std::shared_ptr<UIView> mainView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> markImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIButton> markButton = Foundation::makeShared<UIButton>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UIView> separatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<BouncingButton> actionButton;
    const std::shared_ptr<ChallengeTaskMediaContentView> mediaContentView;
    // On `descriptionLabel`.
    const std::shared_ptr<UITapGestureRecognizer> linkRecognizer =
        Foundation::makeShared<UITapGestureRecognizer>();

    void configure(const ChallengeConfig::ChallengeTaskData& task);
    void prepareForReuse() override;
    // The description's tap: opens the first link phrase whose first occurrence was tapped.
    void openLink(const UITapGestureRecognizer& gesture);

protected:
    // Builds the card once the cell is owned (made with make<>()).
    virtual void didConstruct();

private:
    friend struct TwoPhaseConstruction;
    void configureDescription(const ChallengeConfig::ChallengeTaskData& task);
};

// The link phrases of a description ("<" ... ">" segments without their brackets), in order; a
// repeated phrase is listed each time.
[[nodiscard]] std::vector<std::string> challengeLinkPhrases(const std::string& description);
// The description with every "<" and ">" removed.
[[nodiscard]] std::string challengeShownDescription(std::string description);
