#pragma once
// The first page of the challenge's start screen: the target picture, the title, the subtitle,
// three reasons to join and the continue button. Owned by the start screen's root view; main
// queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// One reason row: an icon on a tinted square and a title over a description.
class StartChallengeDescriptionView : public AppSubView {
public:
    StartChallengeDescriptionView();

    [[nodiscard]] std::string className() const override { return "StartChallengeDescriptionView"; }

    const std::shared_ptr<ImageLabelView> iconView = make<ImageLabelView>();
    const std::shared_ptr<TitleDescriptionView> descriptionView = make<TitleDescriptionView>();

protected:
    void setup() override;
};

class StartChallengePageView : public AppSubView {
public:
    enum class StartChallengeDescriptionType { noPressure, easyTasks, healthcareTips };
    static constexpr StartChallengeDescriptionType allDescriptionTypes[] = {
        StartChallengeDescriptionType::noPressure, StartChallengeDescriptionType::easyTasks,
        StartChallengeDescriptionType::healthcareTips};
    [[nodiscard]] static std::string title(StartChallengeDescriptionType type);
    [[nodiscard]] static std::string description(StartChallengeDescriptionType type);
    [[nodiscard]] static std::string icon(StartChallengeDescriptionType type);
    [[nodiscard]] static std::optional<UIColor> iconBackgroundColor(StartChallengeDescriptionType type);

    StartChallengePageView();

    [[nodiscard]] std::string className() const override { return "StartChallengePageView"; }
    [[nodiscard]] static std::shared_ptr<StartChallengeDescriptionView>
    makeDescriptionView(StartChallengeDescriptionType type);

    // The main screen is less than 812 points high.
    const bool isDeviceSmall;
    const std::vector<StartChallengeDescriptionType> descriptionTypes;
    const std::shared_ptr<UIImageView> targetImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UILabel> substitleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<BounceBottomButton> continueButton =
        Foundation::makeShared<BounceBottomButton>();

protected:
    void setup() override;

private:
    void layoutParts();
};
