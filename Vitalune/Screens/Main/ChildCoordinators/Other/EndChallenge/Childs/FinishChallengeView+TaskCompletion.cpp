/*
 * Lays out a finish-screen row with a progress ring, an icon inside it and texts to its right,
 * styled by the kind of task given at construction. The two free functions map that kind to a
 * colour and an icon name, and the constructor applies both. setup then adds the subviews and
 * constrains them. The counts start at zero and completedShare derives the ring's share from them
 * on demand; it does not move the ring itself.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/Childs/FinishChallengeView+TaskCompletion.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"

using TaskType = ChallengeConfig::ChallengeTaskType;

std::optional<UIColor> challengeTaskColor(TaskType type) {
    switch (type) {
    case TaskType::measurements: return std::nullopt;
    case TaskType::diet: return UIColor::named("secondary_green");
    case TaskType::activities: return UIColor::named("secondary_red");
    case TaskType::learning: return UIColor::named("secondary_orange");
    case TaskType::rest: return UIColor::named("primary_gray");
    }
    return std::nullopt;
}

std::optional<std::string> challengeTaskIcon(TaskType type) {
    switch (type) {
    case TaskType::measurements: return std::nullopt;
    case TaskType::diet: return "Challenge/ico_challenge_diet";
    case TaskType::activities: return "Challenge/ico_challenge_activities";
    case TaskType::learning: return "Challenge/ico_challenge_learning";
    case TaskType::rest: return "Challenge/ico_challenge_rest";
    }
    return std::nullopt;
}

FinishChallengeTaskCompletionView::FinishChallengeTaskCompletionView(TaskType type) : type(type) {
    circularProgressView->lineWidth = 6;
    circularProgressView->trackColor = UIColor::named("secondary_bg_gray");
    circularProgressView->lineCap = CAShapeLayerLineCap::round;
    circularProgressView->progressColor = challengeTaskColor(type);
    circularProgressView->setProgress(0);
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    if (const auto icon = challengeTaskIcon(type)) {
        // Template rendering drops the image's own colours, so the tint set below decides how the
        // icon looks. A name that finds no image leaves the view empty.
        if (const auto image = UIImage::named(*icon))
            iconImageView->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    }
    iconImageView->setTintColor(challengeTaskColor(type));
    textsView->setContentAlignment(TitleDescriptionView::ContentAlignment::left);
    textsView->setStackAlignment(UIStackView::Alignment::leading);
    textsView->stackView->setSpacing(4);
    textsView->titleLabel->setTextColor(UIColor::named("primary_gray").value_or(UIColor::grayColor()));
    textsView->titleLabel->setNumberOfLines(0);
    textsView->descriptionLabel->setTextColor(UIColor::named("primary_medium_gray").value_or(UIColor::grayColor()));
    textsView->descriptionLabel->setNumberOfLines(0);
}

// Both counts are CGFloat, so the division keeps its fraction: 3 of 4 gives 0.75.
CGFloat FinishChallengeTaskCompletionView::completedShare() const {
    // A kind without tasks shows an empty ring rather than 0 / 0.
    return tasksCount > 0 ? completedTasksCount / tasksCount : 0;
}

void FinishChallengeTaskCompletionView::setup() {
    AppSubView::setup();
    // The ring rebuilds its own layers on every draw, so the icon lies over it as a sibling.
    addSubview(circularProgressView);
    addSubview(iconImageView);
    addSubview(textsView);
    circularProgressView->makeConstraints([](ConstraintMaker& make) {
        make.width().height().equalTo(48);
        make.left().equalToSuperview();
        make.centerY().equalToSuperview();
    });
    iconImageView->makeConstraints([this](ConstraintMaker& make) {
        // Insetting the 48-point ring by 5 on each side leaves the icon 38 by 38 points.
        make.edges().equalTo(circularProgressView).inset(5);
    });
    textsView->makeConstraints([this](ConstraintMaker& make) {
        // The texts begin 64 points from the left edge, the 48 of the ring plus 16. Pinning their
        // top and bottom ties the row's height to the wrapped text.
        make.left().equalTo(circularProgressView->rightAnchor()).offset(16);
        make.top().bottom().right().equalToSuperview();
        make.centerY().equalToSuperview();
    });
}
