/*
 * Builds the card's views once in didConstruct(), then fits them to a task in configure(), which
 * the owner can call again with another task as the cell is reused. The parts below the title sit
 * in a vertical stack, so hiding one closes its gap. The description passes through two free
 * functions: one strips the brackets for display, the other collects the bracketed phrases.
 * configureDescription() styles those phrases and keeps them in `linkData`, where openLink() later
 * looks up the phrase under a tap. The text on the label and `linkData` must therefore come from
 * the same description.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/Cells/ChallengeView+ChallengeTaskCollectionCell.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/ChallengeTaskMedia.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/ChildViews/Dashboard+InsightsInfoView+Header.hpp"
#include "Vitalune/Services/Analytics/AnalyticsContentEvents.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Foundation/URL.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"

#include <algorithm>
#include <regex>

namespace {

using ButtonType = ChallengeConfig::ChallengeTaskButtonType;

// A name missing from the asset catalogue gives plain gray, so callers need not handle an absent
// colour.
UIColor taskColor(const char* name) { return UIColor::named(name).value_or(UIColor::grayColor()); }

// No button type gives no title. The return after the switch covers a value outside the listed
// kinds.
std::optional<std::string> buttonTitle(std::optional<ButtonType> type) {
    if (!type) return std::nullopt;
    switch (*type) {
    case ButtonType::measurement: return "Measure";
    case ButtonType::riskTest: return "Take Test";
    case ButtonType::showTrends: return "Show Trends";
    }
    return std::nullopt;
}

} // namespace

// "Read <this page> or <that one>" gives "this page" and "that one". The pattern allows no bracket
// inside a segment, so "<a <b>" gives only "b" and a "<" that is never closed gives nothing. "<>"
// gives an empty phrase, which openLink() skips.
std::vector<std::string> challengeLinkPhrases(const std::string& description) {
    // Static, so the pattern is compiled on the first call only.
    static const std::regex segment("<[^<>]*>");
    std::vector<std::string> phrases;
    for (auto it = std::sregex_iterator(description.begin(), description.end(), segment);
         it != std::sregex_iterator(); ++it) {
        phrases.push_back(challengeShownDescription(it->str()));
    }
    return phrases;
}

// Works on its own copy of the text. Single brackets go as well as pairs: "a <b> c" becomes "a b
// c", and "x < 5" loses its sign.
std::string challengeShownDescription(std::string description) {
    description.erase(std::remove_if(description.begin(), description.end(),
                                     [](char c) { return c == '<' || c == '>'; }),
                      description.end());
    return description;
}

// The header only declares BouncingButton, so the button is made here, where the type is complete.
// The media tile goes through make<>() because its setup needs an owned object.
ChallengeView::ChallengeTaskCollectionCell::ChallengeTaskCollectionCell()
    : actionButton(Foundation::makeShared<BouncingButton>()),
      mediaContentView(make<ChallengeTaskMediaContentView>()) {}

// Runs after construction because the link handler below needs shared_from_this(), which works
// only once a shared pointer owns the cell.
void ChallengeView::ChallengeTaskCollectionCell::didConstruct() {
    mainView->layer()->setCornerRadius(12);
    mainView->setClipsToBounds(true);
    mainView->layer()->setBorderColor(taskColor("secondary_light_gray").cgColor());
    mainView->setBackgroundColor(taskColor("secondary_white"));
    titleLabel->setTextColor(taskColor("primary_gray"));
    titleLabel->setNumberOfLines(0);
    titleLabel->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    markImageView->setImage(UIImage::named("Challenge/ico_unchecked_challenge"));
    markImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(16);
    separatorView->setBackgroundColor(taskColor("secondary_light_gray"));
    descriptionLabel->setNumberOfLines(0);
    descriptionLabel->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    // Labels ignore touches by default; without this the link recognizer would get no taps.
    descriptionLabel->setUserInteractionEnabled(true);
    actionButton->setScale(0.95);
    actionButton->setSpringBounciness(10);
    actionButton->layer()->setCornerRadius(6);
    actionButton->setClipsToBounds(true);
    actionButton->setBackgroundColor(taskColor("secondary_bg_gray"));
    actionButton->setTitle(localized("tab_bar_measure"));
    actionButton->setTitleColor(taskColor("primary_gray"));
    setParagraphStyle(*actionButton->titleLabel(), TextStyle::semibold17);
    mediaContentView->layer()->setCornerRadius(6);
    mediaContentView->setClipsToBounds(true);

    contentView()->addSubview(mainView);
    mainView->addSubview(titleLabel);
    mainView->addSubview(markImageView);
    // Added after the mark's picture, so this button lies over it and takes its taps.
    mainView->addSubview(markButton);
    mainView->addSubview(stackView);
    stackView->addArrangedSubview(separatorView);
    stackView->addArrangedSubview(descriptionLabel);
    stackView->addArrangedSubview(actionButton);
    stackView->addArrangedSubview(mediaContentView);

    mainView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().bottom().equalToSuperview().inset(16);
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().left().equalToSuperview().offset(16);
    });
    markImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(22);
        make.top().right().equalToSuperview().inset(16);
    });
    // The button covers the right quarter of the card and also sets where the title ends. On a
    // card 320 points wide it takes 80, starting at 240, so the title runs from 16 to 224. Its
    // bottom follows the title, so a title of several lines gives a taller tap area.
    markButton->makeConstraints([this](ConstraintMaker& make) {
        make.width().equalToSuperview().multipliedBy(0.25);
        make.top().right().equalToSuperview();
        make.left().equalTo(titleLabel->rightAnchor()).offset(16);
        make.bottom().equalTo(titleLabel->bottomAnchor());
    });
    stackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
        // On its own, so each configuration can change it.
        make.bottom().equalToSuperview().inset(16);
        // With every part hidden (a done task) the stack is empty, not of a negative height.
        make.height().greaterThanOrEqualTo(0);
    });
    separatorView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(1); });
    actionButton->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(48); });
    mediaContentView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(244); });

    descriptionLabel->addGestureRecognizer(linkRecognizer);
    // The cell owns the recognizer, which keeps this handler, so a strong capture would be a cycle
    // that keeps the cell alive.
    linkRecognizer->addTarget(
        [weak = std::weak_ptr<ChallengeTaskCollectionCell>(
             std::static_pointer_cast<ChallengeTaskCollectionCell>(shared_from_this()))](UIGestureRecognizer&) {
            if (const auto self = weak.lock()) self->openLink(*self->linkRecognizer);
        });
    setBackgroundColor(UIColor::clearColor());
    setSelectionStyle(SelectionStyle::none);
}

// Sets each property for both the done and the open state, since a reused cell still carries the
// look of its last task.
void ChallengeView::ChallengeTaskCollectionCell::configure(const ChallengeConfig::ChallengeTaskData& task) {
    const bool done = task.isChecked;
    mainView->layer()->setBorderWidth(done ? 1 : 0);
    mainView->setBackgroundColor(done ? UIColor::clearColor() : taskColor("secondary_white"));
    titleLabel->setAlpha(done ? 0.5 : 1);
    markImageView->setImage(UIImage::named(done ? "Challenge/ico_checked_challenge"
                                                : "Challenge/ico_unchecked_challenge"));
    // The stack starts 16 points below the title. When a task is done the stack is empty, and that
    // gap alone serves as the bottom margin; keeping the inset would leave 32 points.
    stackView->updateConstraints(
        [done](ConstraintMaker& make) { make.bottom().equalToSuperview().inset(done ? 0 : 16); });
    // A done task hides all four parts. An open one shows those it has data for, and the line only
    // when there is no media tile.
    separatorView->setHidden(done || task.mediaActionType.has_value());
    descriptionLabel->setHidden(done || !task.description);
    actionButton->setHidden(done || !task.buttonActionType);
    mediaContentView->setHidden(done || !task.mediaActionType);

    titleLabel->setText(task.title);
    setParagraphStyle(*titleLabel, TextStyle::semibold17);
    // Without a media kind the picture and the caption are cleared, so nothing of the last task
    // stays in the hidden tile.
    const auto media = task.mediaActionType ? std::optional(challengeTaskMedia(*task.mediaActionType))
                                            : std::nullopt;
    mediaContentView->backgroundImageView->setImage(
        media ? UIImage::named(media->image) : nullptr);
    mediaContentView->subtitleLabel->setText(media ? media->caption : "");
    setParagraphStyle(*mediaContentView->subtitleLabel, TextStyle::semibold15);
    actionButton->setTitle(buttonTitle(task.buttonActionType));
    setParagraphStyle(*actionButton->titleLabel(), TextStyle::semibold17);
    configureDescription(task);
    contentView()->layoutIfNeeded();
}

// The phrases come from the raw text, since the shown text no longer has the brackets that mark
// them.
void ChallengeView::ChallengeTaskCollectionCell::configureDescription(
    const ChallengeConfig::ChallengeTaskData& task) {
    const auto raw = task.description.value_or("");
    const auto shown = challengeShownDescription(raw);
    const auto phrases = challengeLinkPhrases(raw);
    auto text = NSMutableAttributedString::make(shown);
    // Attribute ranges count UTF-16 units, not the bytes of the std::string: "é" is two bytes in
    // UTF-8 but one unit.
    if (const auto gray = UIColor::named("primary_gray"))
        text->addAttribute(NSAttributedString::Key::foregroundColor, *gray,
                           {0, NSString::length(shown)});
    applyLineHeight(*text, TextStyle::regular17, NSTextAlignment::natural);
    // Follows the base colour and style, which cover the whole text and would otherwise overwrite
    // the blue and the heavier font of the links.
    for (const auto& phrase : phrases)
        applyParagraphStyle(*text, phrase, taskColor("primary_button_blue"), TextStyle::semibold17,
                            NSTextAlignment::natural);
    // Replaces the last task's links. A task has one address, so each of its phrases opens the
    // same one.
    linkData.clear();
    for (const auto& phrase : phrases) linkData.push_back({phrase, task.link});
    descriptionLabel->setAttributedText(text);
    descriptionLabel->invalidateIntrinsicContentSize();
}

// Replacing the bag ends the subscriptions made for the last row. Otherwise one tap on a reused
// cell would also act on the task it showed before.
void ChallengeView::ChallengeTaskCollectionCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    disposeBag = Rx::DisposeBag();
}

void ChallengeView::ChallengeTaskCollectionCell::openLink(const UITapGestureRecognizer& gesture) {
    const auto& text = descriptionLabel->text();
    if (text.empty() || linkData.empty()) return;
    for (const auto& entry : linkData) {
        const auto at = text.find(entry.substring);
        if (entry.substring.empty() || at == std::string::npos) continue;
        // find() gives byte offsets, while the hit test takes UTF-16 units. In "Café tips" the
        // phrase "tips" starts at byte 6 but at unit 5; its end is byte 10 or unit 9, so the range
        // is {5, 4}.
        const auto location = NSString::utf16Offset(text, at);
        const NSRange range{location, NSString::utf16Offset(text, at + entry.substring.size()) - location};
        // The tap was outside this phrase, so the next one is tried.
        if (!didTapAttributedText(gesture, *descriptionLabel, range)) continue;
        const auto url = entry.link ? Foundation::URL::make(*entry.link) : std::nullopt;
        // Only web pages open; another scheme counts as no valid address.
        if (!url || (url->scheme() != "http" && url->scheme() != "https")) return;
        // Opening needs a controller to present from; the event below is sent with or without one.
        if (const auto controller = nearestViewController(*this)) openInSafari(*controller, url);
        AnalyticsService::shared()->track(
            AnalyticsEvent::challenge(AnalyticsChallengeEvent::cardSorceTapped()));
        // One tap opens one link at most, even where phrases overlap.
        return;
    }
}
