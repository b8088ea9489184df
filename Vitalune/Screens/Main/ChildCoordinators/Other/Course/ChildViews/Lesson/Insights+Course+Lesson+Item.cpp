/*
 * Draws one lesson as a row: a thumbnail on the left, the texts and progress bar beside it, and a
 * button over the whole. The constructor creates and styles the parts, while setup(), which needs
 * the row to be owned by a shared pointer, arranges them and then fills them from the stored
 * report. Two helpers decide what the description says and whether the bar appears, and
 * configure() applies their results.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/ChildViews/Lesson/Insights+Course+Lesson+Item.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UIView+PressScale.hpp"
#include "Vitalune/Reusable/NukeImageView.hpp"

#include "Foundation/URL.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <algorithm>

namespace InsightsView::CourseViewParts {

namespace {

constexpr const char* separator = " \u2022 ";

UIFont font(const char* name, CGFloat size) {
    return UIFont::make(name, size).value_or(UIFont::systemFont(size));
}

} // namespace

// The report is moved into a const member, so the row keeps the same one for life; the lesson list
// reads that member when the row is tapped.
LessonItemView::LessonItemView(LessonReport report) : lesson(std::move(report)) {
    const bool small = Device::isSmallScreen();
    thumbnailImageView = Foundation::makeShared<NukeImageView>();
    thumbnailImageView->setBackgroundColor(UIColor::make("#EEF2F5"));
    thumbnailImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    thumbnailImageView->layer()->setCornerRadius(4);
    thumbnailImageView->setClipsToBounds(true);
    successOverlayView = Foundation::makeShared<UIImageView>();
    successOverlayView->setBackgroundColor(UIColor::blackColor().withAlphaComponent(0.2));
    successIconImageView =
        Foundation::makeShared<UIImageView>(UIImage::named("Insights/Course/ico_lesson_success"));
    titleLabel = Foundation::makeShared<UILabel>();
    // Two lines at most, cut with an ellipsis: the row is 100 pt high, and a third line would
    // push the lesson's number and its progress onto the separator.
    titleLabel->setNumberOfLines(2);
    titleLabel->setLineBreakMode(NSLineBreakMode::byTruncatingTail);
    titleLabel->setTextColor(UIColor::make("#293F53").value_or(UIColor::blackColor()));
    titleLabel->setFont(font("SFProText-Semibold", small ? 15 : 17));
    descriptionLabel = Foundation::makeShared<UILabel>();
    descriptionLabel->setNumberOfLines(1);
    descriptionLabel->setTextColor(UIColor::make("#597086").value_or(UIColor::grayColor()));
    descriptionLabel->setFont(font("SFProText-Regular", small ? 13 : 15));
    progressView = make<ProgressView>(CGRect::zero());
    separateLineImageView = Foundation::makeShared<UIImageView>();
    separateLineImageView->setBackgroundColor(UIColor::make("#E9E9E9"));
    button = Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);
    using Unit = Foundation::DateComponentsFormatter::Unit;
    // The units are bit flags joined into one mask, so a duration can be told in hours, minutes
    // and seconds: 320 seconds come out as 5 minutes and 20 seconds.
    durationFormatter.allowedUnits = static_cast<unsigned>(Unit::hour) |
                                     static_cast<unsigned>(Unit::minute) |
                                     static_cast<unsigned>(Unit::second);
    durationFormatter.unitsStyle = Foundation::DateComponentsFormatter::UnitsStyle::short_;
}

void LessonItemView::setup() {
    AppSubView::setup();
    const bool small = Device::isSmallScreen();
    const CGFloat gap = small ? 10 : 14;
    setBackgroundColor(UIColor::clearColor());
    // The order is also the stacking order. The button goes last so that it lies over the other
    // parts and receives touches anywhere on the row.
    for (const auto& part : std::initializer_list<std::shared_ptr<UIView>>{
             thumbnailImageView, titleLabel, descriptionLabel, progressView, separateLineImageView,
             button})
        addSubview(part);
    // The shade goes in before the mark, which would otherwise be dimmed by it.
    thumbnailImageView->addSubview(successOverlayView);
    thumbnailImageView->addSubview(successIconImageView);
    // The fixed height leaves 16 pt under the 84 pt thumbnail, and the separator takes the last
    // one of them.
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(100); });
    thumbnailImageView->makeConstraints([&](ConstraintMaker& make) {
        make.left().top().equalToSuperview();
        make.size().equalTo(CGSize{small ? 144.0 : 150.0, 84});
    });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(thumbnailImageView->rightAnchor()).offset(gap);
        make.top().right().equalToSuperview();
    });
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(thumbnailImageView->rightAnchor()).offset(gap);
        make.top().equalTo(titleLabel->bottomAnchor()).offset(small ? 4 : 5);
    });
    progressView->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(thumbnailImageView->rightAnchor()).offset(gap);
        make.right().equalToSuperview();
        // The bar would like to end 9 pt above the thumbnail's bottom, at 75 pt in the row, but
        // only at priority 500. Keeping 5 pt clear of the description ranks higher (750), so a
        // title of two lines can push the bar further down instead of being overlapped by it.
        make.bottom().equalTo(thumbnailImageView->bottomAnchor()).offset(-9).priority(500);
        make.top().greaterThanOrEqualTo(descriptionLabel->bottomAnchor()).offset(5).priority(750);
    });
    separateLineImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(1);
    });
    button->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    successOverlayView->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    successIconImageView->makeConstraints([&](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.size().equalTo(small ? CGSize{28, 28} : CGSize{30, 30});
    });
    // shared_from_this() works only once a shared pointer owns the row, which is why this is done
    // here and not in the constructor.
    addPressScaleAnimation(std::static_pointer_cast<UIView>(shared_from_this()))
        .subscribe()
        .disposed(disposeBag);
    // Comes last, when the parts are in place, so a row is already filled when setup ends.
    configure(lesson);
}

std::string LessonItemView::descriptionText(const Course::Lesson& l) const {
    std::string text = "Lesson " + std::to_string(l.order);
    // Without a duration to tell the line ends at the number, with no bullet left hanging.
    if (l.durationSeconds)
        if (const auto duration = durationFormatter.string(*l.durationSeconds);
            duration && !duration->empty())
            text += separator + *duration;
    return text;
}

std::optional<double> LessonItemView::shownProgress(const LessonReport& report) {
    // Viewed wins over the numbers: such a lesson gets a full bar even with no duration or a
    // position of 0.
    if (report.isViewed) return 1.0;
    const auto& duration = report.lesson.durationSeconds;
    // Written as a negated comparison so that a NaN position is turned away along with zero and
    // negative ones.
    if (!duration || !(report.progress > 0)) return std::nullopt;
    // A position of 90 in 300 seconds gives 0.3. One of 350 gives about 1.17, cut to 1, and a
    // duration of 0 gives infinity, also cut to 1. The next test relies on this cut to catch both.
    const double share = std::clamp(report.progress / *duration, 0.0, 1.0);
    // A full bar is kept for viewed lessons, so one played to its end but not marked as viewed
    // shows no bar.
    if (share == 1.0) return std::nullopt;
    return share;
}

// Changes only what is displayed. The stored report stays as it was, so a different one passed
// here would not be what a tap publishes.
void LessonItemView::configure(const LessonReport& report) {
    successIconImageView->setHidden(!report.isViewed);
    successOverlayView->setHidden(!report.isViewed);
    const auto& l = report.lesson;
    titleLabel->setText(l.title.current());
    descriptionLabel->setText(descriptionText(l));
    setTextColor(*descriptionLabel, UIColor::make("#DBE1E9").value_or(UIColor::lightGrayColor()),
                 "\u2022");
    const auto shown = shownProgress(report);
    progressView->setHidden(!shown);
    // A hidden bar keeps its former value, which does no harm as a new one is set before it shows
    // again.
    if (shown) progressView->setProgress(*shown);
    std::optional<Foundation::URL> thumbnail;
    // With no address, or one that doesn't parse, the image view is handed an empty optional
    // instead of a URL.
    if (l._thumbnail_url) thumbnail = Foundation::URL::make(*l._thumbnail_url);
    thumbnailImageView->setImage(thumbnail);
}

} // namespace InsightsView::CourseViewParts
