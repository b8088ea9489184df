/*
 * Decides what a tapped story opens, draws the story card and holds the layout steps shared by
 * chip rows and vertical lists. A tap goes through openItem(), or through trackOpened() and
 * route() when the caller tracks for itself, and ends in at most one request subject. A card
 * builds its views on the first configure() and refreshes just their content on later ones. The
 * layout helpers work in order: the setUp function adds the views, the constrain function needs
 * them in place, and layOutContent() runs on each layout pass to keep the scrollable size current.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/ChildViews/Content/Insights+StoryCard.hpp"

#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UIView+PressScale.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "ImageLoader/ImagePipeline.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

namespace InsightsView {

namespace {

using ItemKind = InstaStory::Item::ActionKind;
using SwipeCase = InstaStory::Item::Slide::SwipeAction::Case;

// As the result is dereferenced directly, the text has to be a valid colour.
UIColor cardHex(std::string_view text, CGFloat alpha = 1) {
    return *UIColor::make(text, alpha);
}

void styleBadge(UIImageView& badge) {
    badge.setBackgroundColor(cardHex("#293F53", 0.5));
    badge.setClipsToBounds(true);
    badge.layer()->setCornerRadius(4);
}

void styleBadgeLabel(UILabel& label, const std::string& text) {
    label.setText(text);
    label.setTextColor(UIColor::whiteColor());
    if (const auto font = TextStyle(TextStyle::regular12).font()) label.setFont(*font);
}

// Looks at the first slide alone: a test reached by swiping a later slide gives no badge. Missing
// slides, an empty list and a slide without a swipe action all count as no test.
bool opensATest(const InstaStory::Item& item) {
    if (!item._slides || item._slides->empty()) return false;
    const auto& action = item._slides->front().swipeAction;
    return action &&
           (action->kind() == SwipeCase::openASCVD || action->kind() == SwipeCase::openStressTest);
}

} // namespace

// Static, so the strip's data source can track a card without holding a StoryRequests object.
void StoryRequests::trackOpened(const InstaStory::Item& item) {
    AnalyticsService::shared()->track(AnalyticsEvent::insights(
        AnalyticsInsightsEvent::newCardOpened(item.id, InstaStory::Item::name(item.actionKind()),
                                              AnalyticsInsightsEvent::OpenSpot::insights)));
}

void StoryRequests::openItem(int position, const std::vector<InstaStory>& stories) {
    // Checked here as well as in route(), because tracking reads the item first. With 3 stories
    // the positions 0 to 2 pass, and -1 or 3 is neither tracked nor opened.
    if (position < 0 || static_cast<std::size_t>(position) >= stories.size()) return;
    trackOpened(stories[static_cast<std::size_t>(position)].item);
    route(position, stories);
}

// Repeats the range check because the category rows call it without openItem(). It does no
// tracking of its own.
void StoryRequests::route(int position, const std::vector<InstaStory>& stories) {
    if (position < 0 || static_cast<std::size_t>(position) >= stories.size()) return;
    const auto& item = stories[static_cast<std::size_t>(position)].item;
    switch (item.actionKind()) {
    case ItemKind::story:
        // Sends the whole list, since the position has meaning only as an index into it.
        openStorySubject.onNext({position, stories});
        return;
    case ItemKind::heartRiskTest:
        openHeartRiskTestSubject.onNext({});
        return;
    case ItemKind::stressTest:
        openStressTestSubject.onNext({});
        return;
    case ItemKind::article:
        openArticleSubject.onNext(item.id);
        return;
    case ItemKind::course:
        // A course item without a course id raises no request, although its tap has been tracked
        // by then.
        if (const auto courseId = item.courseId()) openCourseSubject.onNext(*courseId);
        return;
    case ItemKind::undefined:
        return;
    }
}

// The colour is just stored here and reaches the layer in build().
StoryCardCell::StoryCardCell(UIColor borderColor) : borderColor_(borderColor) {}

// Runs from configure() and not from the constructor, because the press animation needs
// shared_from_this(), which works only once a shared_ptr holds the cell.
void StoryCardCell::build() {
    // Cells are reused and configured again and again; without this guard each pass would repeat
    // the constraints and the animation subscription.
    if (built_) return;
    built_ = true;
    const auto& content = contentView();
    content->setClipsToBounds(true);
    content->setBackgroundColor(UIColor::whiteColor());
    content->layer()->setCornerRadius(12);
    content->layer()->setBorderWidth(1);
    content->layer()->setBorderColor(borderColor_.cgColor());
    imageView->setContentMode(UIViewContentMode::scaleAspectFill);
    imageView->setClipsToBounds(true);
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextColor(cardHex("#293F53"));
    if (const auto font = TextStyle(TextStyle::semibold15).font()) titleLabel->setFont(*font);
    styleBadge(*testContentImageView);
    styleBadge(*courseContentImageView);
    styleBadgeLabel(*testTitleLabel, "Test");
    styleBadgeLabel(*courseTitleLabel, "Video Course");
    courseIconImageView->setImage(UIImage::named("Insights/Insta/ico_video_play"));
    // The thumbnail goes in first because it fills the card; the title and badges added after it
    // draw on top.
    content->addSubview(imageView);
    content->addSubview(titleLabel);
    content->addSubview(testContentImageView);
    // The label is a child of its badge, so hiding the badge in configure() hides the text with
    // it. The course badge works the same way for its icon and label.
    testContentImageView->addSubview(testTitleLabel);
    content->addSubview(courseContentImageView);
    courseContentImageView->addSubview(courseIconImageView);
    courseContentImageView->addSubview(courseTitleLabel);
    imageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // Pinned at the bottom with a fixed width and no line limit, so a longer title wraps and grows
    // upwards.
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(10);
        make.bottom().equalToSuperview().offset(-10);
        make.width().equalTo(130);
    });
    testContentImageView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().equalToSuperview().offset(10);
        make.height().equalTo(18);
        // The badge is as wide as its text with 4 points on each side: a 24-point label gives 32.
        make.right().equalTo(testTitleLabel->rightAnchor()).offset(4);
    });
    testTitleLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().equalToSuperview().offset(4);
    });
    courseContentImageView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().equalToSuperview().offset(10);
        make.height().equalTo(18);
        // Adds up to 4 + 10 + 3 + label + 5, so a 70-point label makes the badge 92 points wide.
        make.right().equalTo(courseTitleLabel->rightAnchor()).offset(5);
    });
    courseIconImageView->makeConstraints([](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().equalToSuperview().offset(4);
        make.width().equalTo(10);
        make.height().equalTo(14);
    });
    courseTitleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().equalTo(courseIconImageView->rightAnchor()).offset(3);
    });
    const auto self = std::static_pointer_cast<UICollectionViewCell>(shared_from_this());
    // The handler has nothing to do; the subscription is there to keep the press animation
    // connected for as long as the cell's bag lives.
    addHighlightScaleAnimation(self).subscribe([](const std::monostate&) {}).disposed(disposeBag);
}

// Sets the title, the image and both badges on every call, because a reused cell still carries the
// state of its previous story.
void StoryCardCell::configure(const InstaStory& story) {
    build();
    titleLabel->setText(story.item.title.current());
    imageView->setImage(Foundation::URL::make(story.item._thumbnail));
    testContentImageView->setHidden(!opensATest(story.item));
    courseContentImageView->setHidden(story.item.actionKind() != ItemKind::course);
}

void StoryCardCell::prepareForReuse() {
    UICollectionViewCell::prepareForReuse();
    // Clears the old thumbnail so it doesn't show under the next story's title while the new one
    // loads. The typed null pointer selects the image overload of setImage, not the URL one used
    // in configure().
    imageView->setImage(std::shared_ptr<UIImage>());
}

void setUpChipRow(UIView& owner, const std::shared_ptr<UIScrollView>& scrollView,
                  const std::shared_ptr<UIStackView>& stackView) {
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setContentInset({0, 16, 0, 16});
    // The offset cancels the left inset, so the first chip starts 16 points in from the edge
    // instead of flush against it.
    scrollView->setContentOffset({-16, 0});
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    stackView->setSpacing(8);
    owner.addSubview(scrollView);
    scrollView->addSubview(stackView);
}

void constrainChipRow(UIView& owner, const std::shared_ptr<UIScrollView>& scrollView,
                      UIStackView& stackView) {
    // The 48 points divide into 6 above the chips, 32 for the chips and 10 below.
    owner.makeConstraints([](ConstraintMaker& make) { make.height().equalTo(48); });
    scrollView->makeConstraints([](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.height().equalTo(32);
        make.bottom().equalToSuperview().offset(-10);
    });
    stackView.makeConstraints([&](ConstraintMaker& make) {
        // No right edge or width is set, so the stack becomes as wide as its chips, and
        // layOutContent() makes that width scrollable.
        make.top().left().equalToSuperview();
        make.height().equalTo(scrollView);
    });
}

void setUpVerticalList(UIView& owner, const std::shared_ptr<UIScrollView>& scrollView,
                       const std::shared_ptr<UIStackView>& stackView, CGFloat bottomInset) {
    scrollView->setLayoutMargins({0, 0, 0, 0});
    // Keeps the system from adding safe-area insets, so the insets set below are exactly the ones
    // that apply.
    scrollView->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
    scrollView->setContentInset({16, 0, bottomInset, 0});
    // Matches the top inset of 16, so the list starts with its gap visible; CategoryView later
    // stores the resting offset to return to it.
    scrollView->setContentOffset({0, -16});
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    // Lets the list bounce even when its rows are shorter than the screen.
    scrollView->setAlwaysBounceVertical(true);
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(24);
    owner.addSubview(scrollView);
    scrollView->addSubview(stackView);
}

void constrainVerticalList(const std::shared_ptr<UIScrollView>& scrollView,
                           UIStackView& stackView) {
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    stackView.makeConstraints([&](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        // Ties the rows to the list's width, which leaves nothing to scroll sideways. The height
        // stays free and follows from the rows.
        make.width().equalTo(scrollView);
    });
}

// Call it from layoutSubviews(), as the stack's size changes with its content. Two 236-point rows
// spaced 24 apart give a content height of 496; the insets are not part of it.
void layOutContent(UIScrollView& scrollView, const UIStackView& stackView) {
    scrollView.setContentSize(stackView.frame().size);
}

void lowerImagePriority(UICollectionViewCell& cell) {
    const auto* card = dynamic_cast<StoryCardCell*>(&cell);
    // The cell may be the plain one storyCard returns without a list, and a card may have no image
    // task; both are left alone.
    if (!card || !card->imageView->imageTask()) return;
    // The download goes on at low priority instead of being cancelled, so cards still on screen
    // can load ahead of it.
    card->imageView->imageTask()->setPriority(ImageLoader::ImageRequestPriority::low);
}

} // namespace InsightsView
