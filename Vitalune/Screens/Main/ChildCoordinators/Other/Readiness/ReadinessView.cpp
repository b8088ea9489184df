/*
 * Builds the page once in setup() and keeps it current through configure(), layout passes and
 * scroll events. Set-up styles the parts, adds them, constrains them, binds the events and then
 * loads the first clip, and later steps rely on earlier ones. Two times are in play: updateVideo()
 * compares the present hour with currentVideoType, while configure() takes the period for the
 * texts from the newest history entry. restingOffset_ carries the page's resting position from one
 * layout pass to the next, and scrollViewDidScroll() turns each content offset into the clip's top
 * constraint.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessView.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/Characters.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Date+DayTexts.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/String+Ranges.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

#include <string>

namespace {

namespace PanelText = DashboardView::PanelText;

// Parsing the hex string can yield none; black then keeps the background opaque, which the section
// headers depend on.
UIColor pageColor() { return UIColor::make("#031B30").value_or(UIColor::blackColor()); }

// Shared by both section headers. The header sits centred on a one-point line that spans the full
// width, so its opaque page colour and 16-point side insets hide the line behind the words and
// leave a gap around them.
void styleSectionHeader(ImageLabelView& header, const char* key) {
    header.setBackgroundColor(pageColor());
    header.setContentInsets({0, 16, 0, 16});
    header.setContentAlignment(ImageLabelView::ContentAlignment::edges);
    header.updateAlignment();
    header.setImageSize(16);
    header.setImageLocation(ImageLabelView::ImageLocation::right);
    header.updateImageLocation();
    header.stackView->setSpacing(4);
    header.titleLabel->setTextColor(PanelText::namedColor("primary_gray"));
    PanelText::setStyledText(*header.titleLabel, PanelText::uppercased(localized(key)), TextStyle::semibold14);
    // Template rendering makes the icon take the tint colour set below; without it the image would
    // keep its own colours. When the asset is absent the image is left unset.
    if (const auto image = UIImage::named("Readiness/ico_help"))
        header.imageView->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    header.imageView->setTintColor(PanelText::namedColor("primary_gray"));
}

void styleValueTile(TitleDescriptionView& tile, const char* key) {
    tile.setContentInsets({16, 0, 16, 0});
    tile.updateAlignment();
    // The alpha belongs to the background colour alone, so the labels inside the tile stay fully
    // opaque; lowering the view's own alpha would fade them too.
    tile.setBackgroundColor(PanelText::namedColor("secondary_white").withAlphaComponent(0.05));
    tile.layer()->setCornerRadius(12);
    tile.layer()->setMasksToBounds(true);
    tile.stackView->setSpacing(8);
    tile.setStackAlignment(UIStackView::Alignment::center);
    tile.titleLabel->setTextColor(PanelText::namedColor("primary_gray"));
    PanelText::setStyledText(*tile.titleLabel, localized(key), TextStyle::semibold15);
    tile.descriptionLabel->setTextColor(PanelText::namedColor("secondary_white"));
    PanelText::setStyledText(*tile.descriptionLabel, "90", TextStyle::medium32);
}

// The texts set here are those of the empty state and stay on screen until configure() first gets
// both a measurement and a history. Zero lines means no limit, so long translations wrap instead
// of being cut.
void styleDescription(TitleDescriptionView& view) {
    view.setContentAlignment(TitleDescriptionView::ContentAlignment::edges);
    view.updateAlignment();
    view.setStackAlignment(UIStackView::Alignment::center);
    view.stackView->setAlignment(UIStackView::Alignment::center);
    view.stackView->setSpacing(8);
    view.titleLabel->setTextColor(PanelText::namedColor("secondary_white"));
    view.titleLabel->setNumberOfLines(0);
    view.titleLabel->setTextAlignment(NSTextAlignment::center);
    PanelText::setStyledText(*view.titleLabel, localized("readiness_empty_title"), TextStyle::semibold20);
    view.descriptionLabel->setTextColor(PanelText::namedColor("primary_medium_gray"));
    view.descriptionLabel->setNumberOfLines(0);
    view.descriptionLabel->setTextAlignment(NSTextAlignment::center);
    PanelText::setStyledText(*view.descriptionLabel, localized("readiness_empty_description"), TextStyle::regular17);
}

std::shared_ptr<KXHyperLabel> makeReadinessDisclaimer() {
    const auto linkFont = TextStyle(TextStyle::medium13).font().value_or(UIFont::systemFont(13));
    return Foundation::makeShared<KXHyperLabel>(
        linkFont, PanelText::namedColor("primary_button_blue"),
        UIColor::blackColor().withAlphaComponent(0.4), false);
}

// Joins title, description and link words into one text. The link words come from the same key
// that bindParts() passes to setLinkForSubstring(), so the two must stay in step for the link to
// be found.
void fillDisclaimer(KXHyperLabel& label) {
    const auto title = localized("readiness_disclamer_title");
    const auto text = title + " " + localized("readiness_disclamer_description") + " " +
                      localized("readiness_link_here");
    const auto regular = UIFont::make("SFProDisplay-Regular", 13).value_or(UIFont::systemFont(13));
    const auto medium = UIFont::make("SFProDisplay-Medium", 13).value_or(UIFont::systemFont(13));
    const auto attributed = NSMutableAttributedString::make(
        text, {{NSAttributedString::Key::foregroundColor, PanelText::namedColor("primary_gray")},
               {NSAttributedString::Key::font, regular}});
    // The base attributes already cover the whole text; the title's font and colour are then laid
    // over them wherever the title occurs, so this has to follow the creation of the string.
    for (const auto& range : ranges(text, title)) {
        attributed->addAttribute(NSAttributedString::Key::font, medium, range);
        attributed->addAttribute(NSAttributedString::Key::foregroundColor,
                                 PanelText::namedColor("secondary_orange"), range);
    }
    label.setNumberOfLines(0);
    label.setAttributedText(attributed);
}

// The level word of the text keys and the time-of-day word (the evening takes the night texts).
std::string textKey(ReadinessLevel level, Foundation::Date readingDate) {
    // A reading at 19:30 is evening, becomes night here, and gives "readiness_", the level word,
    // then "_night"; one at 02:00 ends the same way. configure() appends "_title" or
    // "_description" to the result. The clip does not go through this step and keeps its own
    // evening version.
    auto period = readinessVideoType(readingDate);
    if (period == ReadinessVideoType::evening) period = ReadinessVideoType::night;
    return std::string("readiness_") + readinessLevelWord(level) + "_" + rawValue(period);
}

} // namespace

ReadinessView::ReadinessView() : ReadinessView(CGRect::zero()) {}

// The player starts without an item; updateVideo() supplies one during set-up. The layer holds
// this player from construction on, which is why the other methods use it without a null check.
// Work that needs shared_from_this() waits for setup(), since no shared pointer owns the view
// while its constructor runs.
ReadinessView::ReadinessView(const CGRect& frame)
    : AppSubView(frame), backgroundVideoLayer(Foundation::makeShared<AVPlayerLayer>(
                             Foundation::makeShared<AVPlayer>())),
      circleProgressView(make<ReadinessProgressView>()),
      accuracyView(make<ReadinessAccuracyView>()), descriptionView(make<TitleDescriptionView>()),
      contributorTitleView(make<ImageLabelView>()), pulseView(make<TitleDescriptionView>()),
      hrvView(make<TitleDescriptionView>()), stressView(make<PropertyLevelView>()),
      energyView(make<PropertyLevelView>()), timelineTitleView(make<ImageLabelView>()),
      timelineChartView(make<TimelineProgressView>()), disclaimerLabel(makeReadinessDisclaimer()) {}

ReadinessView::~ReadinessView() = default;

// The order matters: constraints refer to superviews and siblings, so addParts() precedes
// layoutParts(), and the disclaimer gets its text in styleParts() before bindParts() looks for the
// link words in it.
void ReadinessView::setup() {
    AppSubView::setup();
    styleParts();
    addParts();
    layoutParts();
    bindParts();
    updateVideo();
}

void ReadinessView::styleParts() {
    // With this behaviour the safe area is always added to the content insets, so the page rests
    // at a negative offset, for example -50 under a 50-point top inset. layoutSubviews() and
    // parallaxOffset() both count on that.
    scrollView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::always);
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setAlwaysBounceVertical(true);
    backgroundVideoLayer->setOpacity(0.7);
    latestReadingLabel->setTextColor(PanelText::namedColor("secondary_white"));
    PanelText::setStyledText(*latestReadingLabel, localized("readiness_latest_reading") + " Today at 10:14 am",
           TextStyle::medium13);
    mainContentStackView->setAxis(UILayoutConstraintAxis::vertical);
    mainContentStackView->setAlignment(UIStackView::Alignment::center);
    mainContentStackView->setSpacing(32);
    styleDescription(*descriptionView);
    seeDetailsButton->setBackgroundColor(PanelText::namedColor("secondary_white").withAlphaComponent(0.05));
    seeDetailsButton->layer()->setCornerRadius(12);
    seeDetailsButton->layer()->setMasksToBounds(true);
    const auto detailsTitle = NSMutableAttributedString::make(
        localized("readiness_see_details"),
        {{NSAttributedString::Key::foregroundColor, PanelText::namedColor("primary_button_blue")}});
    // The line height is applied to the mutable string before the button receives it, so the title
    // is complete when it is handed over.
    applyLineHeight(*detailsTitle, TextStyle::semibold17, NSTextAlignment::center);
    seeDetailsButton->setAttributedTitle(detailsTitle);
    for (const auto& separator : {contributorSeparatorView, timelineSeparatorView, bottomSeparatorView})
        separator->setBackgroundColor(PanelText::namedColor("secondary_light_gray").withAlphaComponent(0.1));
    styleSectionHeader(*contributorTitleView, "readiness_contributors");
    styleSectionHeader(*timelineTitleView, "readiness_daily_timeline");
    bpmHrvStackView->setAxis(UILayoutConstraintAxis::horizontal);
    bpmHrvStackView->setSpacing(8);
    bpmHrvStackView->setDistribution(UIStackView::Distribution::fillEqually);
    styleValueTile(*pulseView, "bpm_title");
    styleValueTile(*hrvView, "hrv_title");
    PanelText::setStyledText(*stressView->propertyNameLabel, localized("stress_title"), TextStyle::semibold15);
    PanelText::setStyledText(*stressView->propertyLevelLabel, localized("hrv_veryLow"), TextStyle::semibold15);
    PanelText::setStyledText(*energyView->propertyNameLabel, localized("energy_title"), TextStyle::semibold15);
    PanelText::setStyledText(*energyView->propertyLevelLabel, localized("hrv_medium"), TextStyle::semibold15);
    fillDisclaimer(*disclaimerLabel);
}

void ReadinessView::addParts() {
    addSubview(scrollView);
    backgroundVideoView->layer()->addSublayer(backgroundVideoLayer);
    // The clip's view goes in before the content view because later subviews are drawn on top;
    // swapped, the video would cover the page.
    scrollView->addSubview(backgroundVideoView);
    scrollView->addSubview(contentView);
    // The list's type is spelled out because the parts are pointers to different view classes. Its
    // order is also the drawing order: each section separator comes before its title, so the
    // title's background can cover the line.
    for (const auto& part : std::initializer_list<std::shared_ptr<UIView>>{
             latestReadingLabel, mainContentStackView, seeDetailsButton, contributorSeparatorView,
             contributorTitleView, bpmHrvStackView, stressView, energyView, timelineSeparatorView,
             timelineTitleView, timelineChartView, bottomSeparatorView, disclaimerLabel}) {
        contentView->addSubview(part);
    }
    mainContentStackView->addArrangedSubview(circleProgressView);
    mainContentStackView->addArrangedSubview(accuracyView);
    mainContentStackView->addArrangedSubview(descriptionView);
    bpmHrvStackView->addArrangedSubview(pulseView);
    bpmHrvStackView->addArrangedSubview(hrvView);
    setBackgroundColor(pageColor());
    // The cast goes to this class, not just to a view, so that the pointer can convert to the
    // scroll delegate base. It needs the view to be owned by a shared pointer already.
    scrollView->setDelegate(std::static_pointer_cast<ReadinessView>(shared_from_this()));
    // A sublayer takes no part in constraints, so its frame is set by hand: a square as wide as
    // the view at this moment, matching the square that layoutParts() gives its host view.
    auto videoFrame = backgroundVideoLayer->frame();
    videoFrame.size = {bounds().size.width, bounds().size.width};
    backgroundVideoLayer->setFrame(videoFrame);
}

void ReadinessView::layoutParts() {
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    backgroundVideoView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(backgroundVideoView->widthAnchor());
        make.top().left().right().equalToSuperview();
    });
    contentView->makeConstraints([&](ConstraintMaker& make) {
        // Edges pinned inside a scroll view describe its content, not its visible width, so the
        // width is tied to the scroll view itself. The 64 equals the two 32-point insets below: a
        // 390-point page leaves 326 for the content.
        make.width().equalTo(scrollView->widthAnchor()).offset(-64);
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(32);
    });
    latestReadingLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(8);
        make.centerX().equalToSuperview();
    });
    // Chains each part to the bottom of the one above. Centred parts get no side constraints and
    // keep their natural width, which lets the separators show on both sides of a header; the
    // others fill the content width.
    const auto below = [](const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& above,
                          CGFloat gap, bool centred) {
        view->makeConstraints([&](ConstraintMaker& make) {
            make.top().equalTo(above->bottomAnchor()).offset(gap);
            if (centred) make.centerX().equalToSuperview();
            else make.left().right().equalToSuperview();
        });
    };
    below(mainContentStackView, latestReadingLabel, 32, false);
    below(seeDetailsButton, mainContentStackView, 32, false);
    seeDetailsButton->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(48); });
    below(contributorTitleView, seeDetailsButton, 48, true);
    below(bpmHrvStackView, contributorTitleView, 32, false);
    below(stressView, bpmHrvStackView, 24, false);
    below(energyView, stressView, 24, false);
    below(timelineTitleView, energyView, 48, true);
    below(timelineChartView, timelineTitleView, 32, false);
    timelineChartView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(239); });
    below(bottomSeparatorView, timelineChartView, 48, false);
    below(disclaimerLabel, bottomSeparatorView, 48, false);
    // Closes the vertical chain. Pinning the last part to the bottom lets the constraints
    // determine the content view's height, with 107 points left below the disclaimer;
    // layoutSubviews() reads that height as the scrollable length. A part added after the
    // disclaimer must take over this constraint.
    disclaimerLabel->makeConstraints(
        [](ConstraintMaker& make) { make.bottom().equalToSuperview().offset(-107); });
    for (const auto& [separator, header] :
         {std::pair{contributorSeparatorView, contributorTitleView},
          std::pair{timelineSeparatorView, timelineTitleView}}) {
        // The init-capture gives the lambda an ordinary reference, since capturing a structured
        // binding directly is not allowed before C++20.
        separator->makeConstraints([&header = header](ConstraintMaker& make) {
            make.height().equalTo(1);
            make.centerY().equalTo(header);
            make.left().right().equalToSuperview();
        });
    }
    bottomSeparatorView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(1); });
}

void ReadinessView::bindParts() {
    // The callbacks hold the view weakly because the view itself keeps the observations and the
    // label; a strong capture could form a cycle and keep it alive after the screen has gone.
    const std::weak_ptr<ReadinessView> weak =
        std::static_pointer_cast<ReadinessView>(shared_from_this());
    auto& center = *Foundation::NotificationCenter::defaultCenter();
    // Delivered on the main queue because loopEnded() drives the player and may change
    // currentVideoType.
    endObservation_ = center.addObserver(AVPlayerItemDidPlayToEndTimeNotification,
                                         Foundation::DispatchQueue::main(),
                                         [weak](const Foundation::Notification&) {
                                             if (const auto self = weak.lock()) self->loopEnded();
                                         });
    // Video playback pauses when the app goes to the background, so it is started again on return.
    // The clip itself is not chosen anew here; a changed period is picked up at the next loop end.
    foregroundObservation_ = center.addObserver(
        UIApplicationLifecycle::willEnterForegroundNotification, std::nullopt,
        [weak](const Foundation::Notification&) {
            if (const auto self = weak.lock()) self->backgroundVideoLayer->player()->play();
        });
    disclaimerLabel->setLinkForSubstring(localized("readiness_link_here"),
                                         [weak](KXHyperLabel&, const std::string&) {
                                             if (const auto self = weak.lock())
                                                 self->openLinkSubject.onNext({});
                                         });
}

// Restarts first and then checks the clock. Within the same period updateVideo() returns at once
// and the clip simply loops; when a day clip ends at 18:00 or later, the evening clip replaces it.
void ReadinessView::loopEnded() {
    const auto& player = backgroundVideoLayer->player();
    player->seek(kCMTimeZero);
    player->play();
    updateVideo();
}

void ReadinessView::updateVideo() {
    const auto wanted = readinessVideoType(std::nullopt);
    // Empty before the first call, so the first clip always gets past this check. Returning early
    // also avoids restarting a clip that is already playing.
    if (currentVideoType == wanted) return;
    const auto& player = backgroundVideoLayer->player();
    const auto url = videoURL(wanted);
    // Logged at most once per view, even if the clips of several periods are absent.
    if (!url && !missingClipLogged_) {
        missingClipLogged_ = true;
        Foundation::Console::shared().print("ReadinessView: the clip readiness_" + rawValue(wanted) +
                                            ".mp4 is missing");
    }
    // Without a URL the item is cleared, so the previous period's clip does not linger on screen.
    player->replaceCurrentItem(url ? Foundation::makeShared<AVPlayerItem>(*url) : nullptr);
    player->play();
    // Recorded even when no clip was found, so the lookup is not repeated until the period
    // changes.
    currentVideoType = wanted;
}

std::string ReadinessView::latestReadingText(Foundation::Date date) {
    const auto calendar = Foundation::Calendar::current();
    // Compares calendar days rather than elapsed time: at 00:10 a reading from 23:50 is no longer
    // today's and gets its month and day.
    const bool today = calendar.startOfDay(date) == calendar.startOfDay(Foundation::Date::now());
    const auto day = today ? localized("common_words_today")
                           : PanelText::removingDots(PanelText::capitalized(monthDayString(date)));
    const auto time = PanelText::shortTimeText(date);
    // Day and time are put into a localized pattern by name, so each translation can place them in
    // its own order.
    const auto line = PanelText::replacing(
        PanelText::replacing(localized("dashboard_date_at_time"), "{date}", day), "{time}", time);
    return localized("readiness_latest_reading") + " " + line;
}

void ReadinessView::configure(const std::optional<HealthVariability>& healthVariability,
                              const std::vector<ReadinessEntry>& readinesses,
                              std::optional<Foundation::Date> selectedDate) {
    // Also guards front() below, which is undefined on an empty vector. Leaving before the first
    // change keeps the page from mixing old and new values.
    if (readinesses.empty() || !healthVariability) return;
    // Relies on the caller's newest-first order; the list is not sorted here. This entry sets the
    // level, the reading line and the texts, while the tiles and rows below take their values from
    // the measurement.
    const auto& newest = readinesses.front();
    // Rounded before the level is chosen, so a value such as 79.6 is judged as 80.
    const auto level = readinessLevel(static_cast<double>(roundedInt(newest.readiness)));
    PanelText::setStyledText(*latestReadingLabel, latestReadingText(newest.date), TextStyle::medium13);
    circleProgressView->configure(readinesses, selectedDate);
    accuracyView->update();
    const auto key = textKey(level, newest.date);
    PanelText::setStyledText(*descriptionView->titleLabel, localized(key + "_title"), TextStyle::semibold20);
    PanelText::setStyledText(*descriptionView->descriptionLabel, localized(key + "_description"), TextStyle::regular17);
    PanelText::setStyledText(*pulseView->descriptionLabel, std::to_string(roundedInt(healthVariability->bpm.mean)),
           TextStyle::medium32);
    PanelText::setStyledText(*hrvView->descriptionLabel,
           std::to_string(roundedInt(healthVariability->statistical.hrvScore.elite)),
           TextStyle::medium32);
    stressView->configure(PropertyLevelView::Kind::stress, healthVariability->bio.stress);
    // Uses the function held at this moment, so the controller has to assign calculateEnergy
    // before calling configure(); setting it later does not refresh the row.
    energyView->configure(PropertyLevelView::Kind::energy,
                          calculateEnergy(healthVariability->spectral.frequency.absolute.total));
    timelineChartView->timelineData = readinesses;
    // Layout alone does not draw: a later configure (the foreground refresh) must redraw the bars.
    timelineChartView->setNeedsDisplay();
    timelineChartView->layoutIfNeeded();
    setNeedsLayout();
}

void ReadinessView::layoutSubviews() {
    // The page rests at the top of its safe-area insets (below the bar) until it is scrolled; it
    // is moved before the constraints are solved, so the video's parallax offset follows it.
    const auto resting = scrollView->minimumContentOffset();
    // True on the first layout, or while the page still sits exactly at the last resting offset,
    // provided the new one differs. If the resting offset goes from -50 to -90, a page at -50
    // follows to -90, but one scrolled to 200 stays there.
    const bool moves = (!restingOffset_ || scrollView->contentOffset() == *restingOffset_) &&
                       scrollView->contentOffset() != resting;
    if (moves) scrollView->setContentOffset(resting);
    // Stored even when the page was not moved, so a page scrolled back to the new top follows
    // later inset changes again.
    restingOffset_ = resting;
    // Has to run before the content size is set, because the content view's frame has its final
    // height only once the constraints are solved.
    AppSubView::layoutSubviews();
    // The content's own height (top to the disclaimer's bottom) is what scrolls.
    scrollView->setContentSize({scrollView->bounds().size.width, contentView->frame().size.height});
}

// With an inset of 50, an offset of -80 returns -80, which pins the clip to the visible top.
// Offset 0 gives 25 - 50 = -25 and offset 100 gives 75 - 50 = 25. Both branches yield -50 at the
// resting offset, so the clip does not jump between them.
CGFloat ReadinessView::parallaxOffset(CGFloat y, CGFloat s) {
    if (y <= -s) return y;
    return (s + y) * 0.5 - s;
}

void ReadinessView::scrollViewDidScroll(UIScrollView& scroll) {
    const auto offset = parallaxOffset(scroll.contentOffset().y, safeAreaInsets().top);
    // Changes the offset of the top constraint made in layoutParts(), which therefore has to exist
    // already; the square shape and side edges stay as they were.
    backgroundVideoView->updateConstraints(
        [offset](ConstraintMaker& make) { make.top().equalToSuperview().offset(offset); });
}
