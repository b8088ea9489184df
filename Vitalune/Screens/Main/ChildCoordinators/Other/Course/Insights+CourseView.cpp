/*
 * Assembles the course page as one scrolling column with two buttons floating over it. Setup
 * builds the tree and binds scrolling to the header's stretch and the favourite button to the list
 * of ids; configure() hands the course and reports on to the child views. Layout passes keep the
 * scroll view's inset and content size in step with the column, and the first draw starts the
 * entrance animation. The children are created in setup, so configuring has to come after it.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/Insights+CourseView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Rx/Observable.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIScrollView+Rx.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include <algorithm>
#include <cmath>

namespace InsightsView {

namespace {

// How far the info block and action bar come up, and the lessons down, as they appear.
constexpr CGFloat appearanceShift = 30;

std::shared_ptr<UIImage> original(const char* name) {
    const auto image = UIImage::named(name);
    // Original rendering keeps the picture's own colours, as a system button would otherwise draw
    // it as a template in its tint colour.
    return image ? image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal) : nullptr;
}

// Moves the frame and leaves the constraints alone, so a later layout pass can put the view back
// in its place.
void shift(UIView& view, CGFloat dy) {
    auto frame = view.frame();
    frame.origin.y += dy;
    view.setFrame(frame);
}

} // namespace

// The height is a divisor and must not be 0. With y = -50 and a height of 200, s is 1.25 and t is
// -25: scaling about the centre adds 25 pt at the top and bottom, and the move up by 25 brings the
// bottom edge back and the top edge 50 pt higher, where the pull left a gap.
CGAffineTransform CourseView::headerTransform(double y, double height) {
    const double d = std::abs(y);
    const double s = (height + d) / height;
    const double t = y + (height * s - height) / 2;
    // For y above 0, t is 1.5 times y, and for 0 it is 0, so scrolling up or resting leaves the
    // header untouched.
    if (!(t < 0)) return CGAffineTransform::identity();
    // The translation is applied before the scale and so gets multiplied by it; dividing by s
    // cancels that. In the example -20 becomes the -25 wanted.
    return CGAffineTransform::scale(s, s).translatedBy(0, t / s);
}

void CourseView::setup() {
    AppView::setup();
    closeButton = Foundation::makeShared<UIButton>(UIButton::ButtonType::system);
    closeButton->setImage(original("Insights/Course/ico_close"));
    closeButton->setAccessibilityIdentifier("course.close");
    favoritesButton = Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);
    favoritesButton->setImage(UIImage::named("Insights/Course/ico_favorite"));
    favoritesButton->setImage(UIImage::named("Insights/Course/ico_favorite_added"),
                              UIControlState::selected);
    favoritesButton->setAdjustsImageWhenHighlighted(false);
    favoritesButton->setAdjustsImageWhenDisabled(false);
    favoritesButton->setAccessibilityIdentifier("course.favorite");
    scrollView = Foundation::makeShared<OneTouchScrollView>();
    // Without automatic insets the header can reach under the status bar. The bottom safe area
    // then has to be added by hand, in layoutSubviews().
    scrollView->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setShowsVerticalScrollIndicator(false);
    // Lets a page shorter than the screen be pulled down too, which the header's stretch depends
    // on.
    scrollView->setAlwaysBounceVertical(true);
    headerView = make<HeaderView>();
    infoView = make<InfoView>();
    actionView = make<ActionView>();
    // Stays hidden until configure() finds lessons to act on.
    actionView->setHidden(true);
    lessonView = make<LessonView>();
    stackView = Foundation::makeShared<UIStackView>(
        std::vector<std::shared_ptr<UIView>>{headerView, infoView, actionView, lessonView});
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(0);

    setBackgroundColor(UIColor::whiteColor());
    addSubview(scrollView);
    // The buttons are added after the scroll view so that they float above it and don't move with
    // the content.
    addSubview(favoritesButton);
    addSubview(closeButton);
    scrollView->addSubview(stackView);
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The column keeps its own height; the content size follows it at each layout pass.
    stackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.width().equalTo(scrollView);
    });
    favoritesButton->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(5);
        make.left().equalToSuperview().offset(10);
        make.size().equalTo(CGSize{40, 40});
    });
    closeButton->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor()).offset(5);
        make.right().equalToSuperview().offset(-10);
        make.size().equalTo(CGSize{40, 40});
    });
    bindHeaderStretch();
    std::weak_ptr<CourseView> weak = std::static_pointer_cast<CourseView>(shared_from_this());
    tap(favoritesButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->toggleFavorite();
        })
        .disposed(disposeBag);
}

void CourseView::bindHeaderStretch() {
    // Settles the layout before the first offset is handled.
    layoutIfNeeded();
    const double height = HeaderView::height();
    std::weak_ptr<HeaderView> header = headerView;
    contentOffset(scrollView)
        .share(1)
        .subscribe([header, height](const CGPoint& offset) {
            // A transform leaves the column's layout as it is, so the blocks below don't move
            // while the header grows.
            if (const auto view = header.lock())
                view->setTransform(headerTransform(offset.y, height));
        })
        .disposed(disposeBag);
}

void CourseView::layoutSubviews() {
    AppView::layoutSubviews();
    auto insets = scrollView->contentInset();
    // A safe area of 34 pt gives an inset of 54, which lets the last row scroll clear of the
    // screen's bottom edge.
    insets.bottom = safeAreaInsets().bottom + 20;
    scrollView->setContentInset(insets);
    scrollView->setContentSize(stackView->frame().size);
}

void CourseView::draw(const CGRect& rect) {
    AppView::draw(rect);
    // Drawing can happen many times, but the entrance runs once in the view's life, even if the
    // page is configured again.
    if (didOnce) return;
    runAppearance();
}

void CourseView::runAppearance() {
    didOnce = true;
    for (const auto& view :
         std::initializer_list<std::shared_ptr<UIView>>{infoView, actionView, lessonView})
        view->setAlpha(0);
    // The views start off their places and the animator applies the opposite shifts: a block at
    // 300 jumps to 330, then glides back to 300. Each shift here needs its counterpart in the
    // block below.
    shift(*infoView, appearanceShift);
    shift(*actionView, appearanceShift);
    shift(*lessonView, -appearanceShift);
    std::weak_ptr<CourseView> weak = std::static_pointer_cast<CourseView>(shared_from_this());
    // The animator is held by the view, so its block takes the view weakly to avoid a cycle. It
    // runs for 0.8 seconds on a cubic curve given by the two control points.
    appearance_ = Foundation::makeShared<UIViewPropertyAnimator>(
        0.8, CGPoint{0.25, 0.1}, CGPoint{0.25, 1.0}, [weak] {
            const auto self = weak.lock();
            if (!self) return;
            for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
                     self->infoView, self->actionView, self->lessonView})
                view->setAlpha(1);
            shift(*self->infoView, -appearanceShift);
            shift(*self->actionView, -appearanceShift);
            shift(*self->lessonView, appearanceShift);
        });
    appearance_->startAnimation();
}

void CourseView::toggleFavorite() {
    // The button's state is flipped first and then read back, so the event and the list below both
    // follow the new state.
    favoritesButton->setSelected(!favoritesButton->isSelected());
    const bool saved = favoritesButton->isSelected();
    AnalyticsService::shared()->track(AnalyticsEvent::insights(
        AnalyticsInsightsEvent::newFavoritesTapped(courseId, saved ? "save" : "unsave")));
    // Looking the id up first prevents a second entry when saving, and erase() must not be given
    // end() when there is nothing to remove.
    const auto found = std::find(favorites.begin(), favorites.end(), courseId);
    if (saved && found == favorites.end()) favorites.push_back(courseId);
    if (!saved && found != favorites.end()) favorites.erase(found);
}

// Replaces the favourites as a whole, so an owner that configures again should first read back the
// changes made by taps.
void CourseView::configure(const Course& course, const std::vector<LessonReport>& lessons,
                           std::vector<std::string> favoriteIds) {
    courseId = course.id;
    infoView->configure(course);
    actionView->configure(lessons);
    lessonView->configure(lessons);
    actionView->setHidden(lessons.empty());
    favorites = std::move(favoriteIds);
    // Searches the member, not the parameter, which has been moved from by now.
    favoritesButton->setSelected(std::find(favorites.begin(), favorites.end(), courseId) !=
                                 favorites.end());
}

} // namespace InsightsView
