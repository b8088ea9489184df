/*
 * Builds the body shared by both readiness cards, then each card's own header and date line.
 * setup() assembles the views and calls the layoutHeader() and layoutSeparator() hooks.
 * configure() hands the readings to fill(), which picks the state through setEmptyState() and, for
 * a current reading, writes the texts. setEmptyState() also has updateBackgroundVideo() swap the
 * video when another one is wanted. fill() stores `selectedDate` and `newestReadinessDate`, so
 * loopEnded() can repeat the check later without the list.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Readiness/Dashboard+ReadinessCard.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/Characters.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/Operators/Filtering.hpp"
#include "Rx/Operators/Transforming.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "Vitalune/Extensions/Date+DayTexts.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

using PanelText::localized;

// The player and the subviews exist from construction on, but nothing is attached yet. That waits
// for setup(), which calls pure virtual hooks and shared_from_this(); neither would work inside
// this constructor.
ReadinessCardBase::ReadinessCardBase()
    : ZoomInOutView(CGRect::zero()), backgroundVideoLayer(Foundation::makeShared<AVPlayerLayer>(
                                         Foundation::makeShared<AVPlayer>())),
      titleView(make<ImageLabelView>()), circleProgressView(make<ReadinessProgressView>()),
      accuracyView(make<ReadinessAccuracyView>()), descriptionView(make<TitleDescriptionView>()) {}

ReadinessCardBase::~ReadinessCardBase() = default;

// Gives the view the empty-state texts as its first content, so it is not blank before fill() has
// run.
void ReadinessCardBase::styleDescriptionView(TitleDescriptionView& view) {
    view.setContentAlignment(TitleDescriptionView::ContentAlignment::center);
    view.updateAlignment();
    view.setStackAlignment(UIStackView::Alignment::center);
    view.stackView->setSpacing(8);
    view.titleLabel->setTextColor(PanelText::namedColor("secondary_white"));
    view.titleLabel->setNumberOfLines(2);
    view.titleLabel->setTextAlignment(NSTextAlignment::center);
    // 1000 is UIKit's required priority: when height is short, the title is not squeezed
    // vertically and something else has to give way.
    view.titleLabel->setContentCompressionResistancePriority(1000, UILayoutConstraintAxis::vertical);
    PanelText::setStyledText(*view.titleLabel, localized("readiness_empty_title"),
                             TextStyle::semibold20);
    view.descriptionLabel->setTextColor(PanelText::namedColor("primary_medium_gray"));
    view.descriptionLabel->setNumberOfLines(3);
    view.descriptionLabel->setTextAlignment(NSTextAlignment::center);
    PanelText::setStyledText(*view.descriptionLabel, localized("readiness_empty_description"),
                             TextStyle::regular17);
}

// Each view is added before its constraints are made, because Auto Layout needs both ends of a
// constraint in one hierarchy. The order also follows the chain downwards: the header, the
// separator placed against the title, then the stack, whose top hangs 32 points below the
// separator.
void ReadinessCardBase::setup() {
    ZoomInOutView::setup();
    contentView->setBackgroundColor(UIColor::make("#031B30"));
    contentView->layer()->setCornerRadius(12);
    contentView->setClipsToBounds(true);
    backgroundVideoLayer->setOpacity(0.7);
    backgroundVideoLayer->setVideoGravity(AVLayerVideoGravity::resizeAspectFill);
    separatorView->setBackgroundColor(
        PanelText::namedColor("secondary_light_gray").withAlphaComponent(0.1));
    mainContentStackView->setAxis(UILayoutConstraintAxis::vertical);
    mainContentStackView->setAlignment(UIStackView::Alignment::center);
    mainContentStackView->setSpacing(24);
    // Hidden until setEmptyState(false) shows it, which first happens when fill() gets a current
    // reading.
    accuracyView->setHidden(true);
    // The strip's greys are made for light screens; over the dark body it reads in the light
    // colour of the gauge's hours-ago line just above it.
    accuracyView->setContentColor(PanelText::namedColor("secondary_white").withAlphaComponent(0.75));
    styleDescriptionView(*descriptionView);

    addSubview(contentView);
    // Added ahead of the subviews, so the video lies behind the header, the gauge and the texts. A
    // layer takes no constraints; draw() gives this one its size.
    contentView->layer()->addSublayer(backgroundVideoLayer);
    layoutHeader();
    contentView->addSubview(separatorView);
    layoutSeparator();
    contentView->addSubview(mainContentStackView);
    mainContentStackView->addArrangedSubview(circleProgressView);
    // A stack view gives no room to a hidden arranged subview, so the gauge and the texts close up
    // while the strip is hidden.
    mainContentStackView->addArrangedSubview(accuracyView);
    mainContentStackView->addArrangedSubview(descriptionView);
    bindPressAnimation();

    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    // With the header chain above it, this bottom pin lets the content set the card's height: a
    // taller description makes a taller card.
    mainContentStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(separatorView->bottomAnchor()).offset(32);
        make.left().right().equalToSuperview().inset(16);
        make.bottom().equalToSuperview().offset(-32);
    });

    std::weak_ptr<ReadinessCardBase> weak =
        std::static_pointer_cast<ReadinessCardBase>(shared_from_this());
    // Every item's end, whichever player played it.
    endObservation_ = Foundation::NotificationCenter::defaultCenter()->addObserver(
        AVPlayerItemDidPlayToEndTimeNotification, Foundation::DispatchQueue::main(),
        [weak](const Foundation::Notification&) {
            if (const auto self = weak.lock()) self->loopEnded();
        });
    // Registers on a later turn of the main queue. If the card is gone by then, nothing is
    // registered.
    Foundation::DispatchQueue::main().async([weak] {
        const auto self = weak.lock();
        if (!self) return;
        self->foregroundObservation_ = Foundation::NotificationCenter::defaultCenter()->addObserver(
            UIApplicationLifecycle::willEnterForegroundNotification, std::nullopt,
            [weak](const Foundation::Notification&) {
                if (const auto card = weak.lock()) card->backgroundVideoLayer->player()->play();
            });
    });
    // Unless fill() has already run, `currentVideoType` is still unset here, so this call gets
    // past the early return and loads the first video.
    updateBackgroundVideo();
}

// Each call adds another recognizer to `contentView`. The flag is read at the moment of the tap,
// not at subscription: if the card has fallen to check-in since it was filled, the tap sends true.
// A tap that finds the card gone sends nothing.
Rx::Observable<bool> ReadinessCardBase::tapObservable() {
    const auto recognizer = Foundation::makeShared<UITapGestureRecognizer>();
    contentView->addGestureRecognizer(recognizer);
    std::weak_ptr<ReadinessCardBase> weak =
        std::static_pointer_cast<ReadinessCardBase>(shared_from_this());
    return gestureEvents(recognizer)
        .filter([](const std::shared_ptr<UITapGestureRecognizer>& r) {
            return r->state() == UIGestureRecognizer::State::ended;
        })
        .compactMap([weak](const std::shared_ptr<UITapGestureRecognizer>&) -> std::optional<bool> {
            const auto self = weak.lock();
            if (!self) return std::nullopt;
            return self->isEmptyState;
        });
}

// Makes the video layer a square as wide as the card body and keeps its origin. On a card 375
// points wide the body is 375 - 16 - 16 = 343, so the layer is 343 by 343; the body clips whatever
// reaches past its bottom edge.
void ReadinessCardBase::draw(const CGRect& rect) {
    ZoomInOutView::draw(rect);
    auto frame = backgroundVideoLayer->frame();
    const auto side = contentView->bounds().size.width;
    frame.size = {side, side};
    backgroundVideoLayer->setFrame(frame);
}

// The flag is set first because updateBackgroundVideo() reads it to choose the video.
void ReadinessCardBase::setEmptyState(bool isEmpty) {
    isEmptyState = isEmpty;
    dateLabel->setHidden(isEmpty);
    accuracyView->setHidden(isEmpty);
    setEmptyHeaderHidden(isEmpty);
    updateBackgroundVideo();
    // The reading state's texts depend on level and period, which are not known here; fill()
    // writes them after this call.
    if (!isEmpty) return;
    circleProgressView->setCheckInMode(true);
    PanelText::setStyledText(*descriptionView->titleLabel, localized("readiness_empty_title"),
                             TextStyle::semibold20);
    PanelText::setStyledText(*descriptionView->descriptionLabel,
                             localized("readiness_empty_description"), TextStyle::regular17);
}

// Does nothing when the wanted type is already loaded, so repeated fills and loop ends do not
// restart a running video. In the reading state the type is asked for without a date, so it does
// not follow the time of the reading.
void ReadinessCardBase::updateBackgroundVideo() {
    const auto wanted = isEmptyState ? ReadinessVideoType::empty : readinessVideoType(std::nullopt);
    if (currentVideoType == wanted) return;
    const auto& player = backgroundVideoLayer->player();
    if (const auto url = videoURL(wanted)) {
        player->replaceCurrentItem(Foundation::makeShared<AVPlayerItem>(*url));
    } else {
        // With no video for the type, the old item is taken out rather than left playing under the
        // wrong state.
        player->replaceCurrentItem(nullptr);
    }
    player->play();
    // Recorded even when there was no URL, so the lookup is not repeated until another type is
    // wanted.
    currentVideoType = wanted;
}

void ReadinessCardBase::loopEnded() {
    const auto& player = backgroundVideoLayer->player();
    player->seek(kCMTimeZero);
    player->play();
    circleProgressView->updateDateLabel(newestReadinessDate);
    std::optional<ReadinessEntry> newest;
    // Only the date of the newest reading is kept, so the entry is rebuilt around it with 0 in
    // place of the score.
    if (newestReadinessDate) newest = ReadinessEntry{*newestReadinessDate, 0};
    setEmptyState(!ReadinessProgressView::isReadinessCurrent(selectedDate, newest));
}

// Takes the front entry as the newest, so callers must pass the list newest first. An empty list
// leaves no newest date. Both dates are stored before the state is chosen and also when the card
// ends up empty, as loopEnded() works from them.
void ReadinessCardBase::fill(const std::vector<ReadinessEntry>& readinesses,
                             std::optional<Foundation::Date> day) {
    selectedDate = day;
    const std::optional<ReadinessEntry> newest =
        readinesses.empty() ? std::nullopt : std::optional(readinesses.front());
    const auto level = newest ? readinessLevel(newest->readiness) : ReadinessLevel::veryLow;
    newestReadinessDate = newest ? std::optional(newest->date) : std::nullopt;
    const bool current = ReadinessProgressView::isReadinessCurrent(selectedDate, newest);
    setEmptyState(!current);
    // The empty texts are already written by setEmptyState(). The lines below read `newest`
    // without a check, so they rely on isReadinessCurrent() being false when there is no reading.
    if (!current) return;
    writeDateLine(newest->date);
    circleProgressView->configure(readinesses, selectedDate);
    accuracyView->update();
    // The texts follow the time of the reading itself. For a morning reading whose level word is
    // "high", the key is "readiness_high_morning", and its "_title" and "_description" entries are
    // shown. A type other than morning or day gives "night".
    const auto period = readinessVideoType(newest->date);
    const char* periodWord = period == ReadinessVideoType::morning ? "morning"
                             : period == ReadinessVideoType::day   ? "day"
                                                                   : "night";
    const auto key = std::string("readiness_") + readinessLevelWord(level) + "_" + periodWord;
    PanelText::setStyledText(*descriptionView->titleLabel, localized(key + "_title"),
                             TextStyle::semibold20);
    PanelText::setStyledText(*descriptionView->descriptionLabel, localized(key + "_description"),
                             TextStyle::regular17);
}

// The current design's card.

void ReadinessBlackCardView::styleTitleView(ImageLabelView& view) {
    view.setContentAlignment(ImageLabelView::ContentAlignment::edges);
    view.updateAlignment();
    // No image is set here, so the image place is cut to one point with no spacing and the title
    // starts almost at the left edge.
    view.setImageSize(1);
    view.stackView->setSpacing(0);
    view.titleLabel->setText(localized("readiness_title"));
    view.titleLabel->setTextColor(UIColor::whiteColor());
    if (const auto font = UIFont::make("SFProDisplay-Medium", 24)) view.titleLabel->setFont(*font);
}

void ReadinessBlackCardView::styleDateLabel(UILabel& label) {
    label.setText("Today at 10:14 am");
    label.setTextColor(UIColor::whiteColor().withAlphaComponent(0.5));
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 14)) label.setFont(*font);
    label.setHidden(true);
}

void ReadinessBlackCardView::styleArrowIcon(UIImageView& view) {
    view.setImage(UIImage::named("ActivitySleep/ico_arrow_circle"));
    view.setHidden(true);
}

void ReadinessBlackCardView::layoutHeader() {
    styleTitleView(*titleView);
    styleDateLabel(*dateLabel);
    styleArrowIcon(*iconImageView);
    contentView->addSubview(titleView);
    contentView->addSubview(dateLabel);
    contentView->addSubview(iconImageView);
    dateLabel->makeConstraints([](ConstraintMaker& make) { make.top().left().equalToSuperview().offset(16); });
    titleView->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalTo(dateLabel->bottomAnchor()).offset(8);
    });
    iconImageView->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(30);
        make.right().equalToSuperview().offset(-16);
        make.bottom().equalTo(titleView);
    });
}

void ReadinessBlackCardView::layoutSeparator() {
    separatorView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(1);
        // Measured from the title's top, not its bottom, so the line stays 39 points below that
        // top however tall the title grows.
        make.top().equalTo(titleView->topAnchor()).offset(39);
        make.left().right().equalToSuperview().inset(16);
    });
}

// The arrow shares the date line's visibility: both show only in the reading state.
void ReadinessBlackCardView::setEmptyHeaderHidden(bool hidden) { iconImageView->setHidden(hidden); }

std::string ReadinessBlackCardView::dateLine(Foundation::Date date) {
    const auto day = Foundation::Calendar::current().isDateInToday(date)
                         ? localized("common_words_today")
                         : PanelText::capitalized(monthDayString(date));
    // Upper-casing comes after joining, so it also covers the letters in the time, such as "am" or
    // "pm".
    return PanelText::uppercased(day + ", " + PanelText::shortTimeText(date));
}

void ReadinessBlackCardView::writeDateLine(Foundation::Date date) { dateLabel->setText(dateLine(date)); }

void ReadinessBlackCardView::configure(const std::vector<ReadinessEntry>& readinesses,
                                       std::optional<Foundation::Date> selectedDate) {
    fill(readinesses, selectedDate);
}

// The older design's card.

void ReadinessCardView::layoutHeader() {
    titleView->setContentAlignment(ImageLabelView::ContentAlignment::edges);
    titleView->updateAlignment();
    titleView->setImageSize(24);
    titleView->stackView->setSpacing(8);
    titleView->imageView->setImage(UIImage::named("Readiness/ico_readiness"));
    titleView->titleLabel->setTextColor(PanelText::namedColor("secondary_white"));
    PanelText::setStyledText(*titleView->titleLabel, PanelText::uppercased(localized("readiness_title")),
                             TextStyle::semibold14);
    dateLabel->setTextColor(PanelText::namedColor("secondary_white"));
    PanelText::setStyledText(*dateLabel, "Today at 10:14 am", TextStyle::semibold15);
    dateLabel->setHidden(true);
    contentView->addSubview(titleView);
    contentView->addSubview(dateLabel);
    titleView->makeConstraints([](ConstraintMaker& make) { make.top().left().equalToSuperview().offset(16); });
    dateLabel->makeConstraints([&](ConstraintMaker& make) {
        // The date shares the title's row at the right edge, so hiding it in the empty state moves
        // nothing else.
        make.centerY().equalTo(titleView);
        make.right().equalToSuperview().offset(-16);
    });
}

void ReadinessCardView::layoutSeparator() {
    separatorView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(titleView->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
    });
}

std::string ReadinessCardView::dateLine(Foundation::Date date) {
    const auto day = Foundation::Calendar::current().isDateInToday(date)
                         ? localized("common_words_today")
                         : PanelText::removingDots(PanelText::capitalized(monthDayString(date)));
    const auto time = PanelText::shortTimeText(date);
    // The localized template decides the order of the parts. With "{date}, {time}", the day "Dec
    // 14" and the time "9:02 PM", the result is "Dec 14, 9:02 PM".
    return PanelText::replacing(PanelText::replacing(localized("dashboard_date_at_time"), "{date}", day),
                                "{time}", time);
}

void ReadinessCardView::writeDateLine(Foundation::Date date) {
    PanelText::setStyledText(*dateLabel, dateLine(date), TextStyle::semibold15);
}

void ReadinessCardView::configure(const std::vector<ReadinessEntry>& readiness,
                                  std::optional<Foundation::Date> date) {
    fill(readiness, date);
}

} // namespace DashboardView
