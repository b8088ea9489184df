/*
 * Builds a message card and switches it between two looks. didConstruct() does the one-time work,
 * which is styling, the view tree and the constraints, and ends with configure(false), so a new
 * cell already shows the welcome look. configure() sets the image, both texts and the button's
 * visibility on each call, so a reused cell carries over no earlier look. Taps are left to the
 * owner, whose subscriptions prepareForReuse() drops.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/Cells/ChallengeView+ChallengeInfoCollectionCell.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"

namespace {

// Falls back to gray when no color has this name, so a wrong name shows up as a gray area or text.
UIColor infoColor(const char* name) { return UIColor::named(name).value_or(UIColor::grayColor()); }

constexpr const char* welcomeTitle = "Welcome to your challenge!";
constexpr const char* welcomeText = "You will receive several tasks throughout the day. Tap a task "
                                    "to complete it and get your next challenge!";
constexpr const char* doneTitle = "Great Job";
constexpr const char* doneText = "You\u2019re on your way to improving your heart health. Don\u2019t "
                                 "forget to check back in tomorrow and take your daily measurement.";

} // namespace

ChallengeView::ChallengeInfoCollectionCell::ChallengeInfoCollectionCell()
    : textContentView(make<TitleDescriptionView>()),
      okButton(Foundation::makeShared<BouncingButton>()) {}

void ChallengeView::ChallengeInfoCollectionCell::didConstruct() {
    mainView->layer()->setCornerRadius(12);
    mainView->setClipsToBounds(true);
    mainView->setBackgroundColor(infoColor("secondary_white"));
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setAlignment(UIStackView::Alignment::center);
    stackView->setSpacing(16);
    iconImageView->setImage(UIImage::named("Challenge/img_welcome_challenge"));
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    textContentView->setStackAlignment(UIStackView::Alignment::center);
    textContentView->stackView->setAlignment(UIStackView::Alignment::center);
    textContentView->stackView->setSpacing(4);
    auto& title = *textContentView->titleLabel;
    title.setTextColor(infoColor("primary_medium_black"));
    title.setTextAlignment(NSTextAlignment::center);
    title.setNumberOfLines(0);
    title.setLineBreakMode(NSLineBreakMode::byWordWrapping);
    auto& description = *textContentView->descriptionLabel;
    description.setTextColor(infoColor("primary_gray"));
    description.setTextAlignment(NSTextAlignment::center);
    description.setNumberOfLines(0);
    description.setLineBreakMode(NSLineBreakMode::byWordWrapping);
    okButton->setScale(0.95);
    okButton->setSpringBounciness(10);
    okButton->setContentEdgeInsets({13, 24, 13, 24});
    okButton->layer()->setCornerRadius(6);
    okButton->setClipsToBounds(true);
    okButton->setBackgroundColor(infoColor("secondary_bg_gray"));
    okButton->setTitle("Okay, I See");
    okButton->setTitleColor(infoColor("primary_gray"));
    setParagraphStyle(*okButton->titleLabel(), TextStyle::semibold17);
    setBackgroundColor(UIColor::clearColor());
    setSelectionStyle(SelectionStyle::none);

    contentView()->addSubview(mainView);
    mainView->addSubview(stackView);
    stackView->addArrangedSubview(iconImageView);
    stackView->addArrangedSubview(textContentView);
    stackView->addArrangedSubview(okButton);
    // The card touches the cell's top and leaves 16 points at the sides and below. In a 375-point
    // cell the card is 343 wide and the stack inside it 311.
    mainView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().bottom().equalToSuperview().inset(16);
    });
    // Pinned at top and bottom, the stack sets the card's height, so longer wrapped texts make the
    // card taller.
    stackView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview().inset(24);
        make.left().right().equalToSuperview().inset(16);
    });
    iconImageView->makeConstraints([](ConstraintMaker& make) { make.size().equalTo(56); });
    configure(false);
}

void ChallengeView::ChallengeInfoCollectionCell::configure(bool isDayCompleted) {
    iconImageView->setImage(UIImage::named(isDayCompleted ? "Challenge/img_great_job_challenge"
                                                          : "Challenge/img_welcome_challenge"));
    textContentView->titleLabel->setText(isDayCompleted ? doneTitle : welcomeTitle);
    textContentView->descriptionLabel->setText(isDayCompleted ? doneText : welcomeText);
    // A stack view gives a hidden arranged view no room, so the card shrinks by the button and the
    // spacing before it.
    okButton->setHidden(isDayCompleted);
    // The styles are applied again after each text change, so that they cover the new text.
    // didConstruct() relies on this, as it sets no text style on these two labels itself.
    setParagraphStyle(*textContentView->titleLabel, TextStyle::semibold20);
    setParagraphStyle(*textContentView->descriptionLabel, TextStyle::regular17);
}

// Replacing the bag disposes the subscriptions made for the previous row. If they stayed, a tap on
// the button would also be answered by those of earlier uses of the cell.
void ChallengeView::ChallengeInfoCollectionCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    disposeBag = Rx::DisposeBag();
}
