/*
 * Provides what the history lists share: the collection view, month titles and boundaries, pull to
 * refresh, swipe actions and the delete confirmation. The list and the refresh control are created
 * on first access, and row sizes are worked out at layout time from the actual width. A tapped
 * delete action leads to confirmDeletion(), which gets the work to run from the subclass's
 * deletion() and places it behind an alert. Callbacks that can outlive the view hold it weakly.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+DetailView+HistoryList.hpp"

#include "Foundation/DateFormatter.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIAlertAction.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIViewController.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

namespace DashboardView::DetailView {

using Foundation::Calendar;
using Foundation::Date;
using PanelText::localized;

namespace {

// Used both as the list's content inset and in the row width calculation; the two must agree or
// the rows will not fit between the insets.
constexpr CGFloat sideInset = 15;

// The view must already be owned by a shared_ptr, because shared_from_this() throws when called
// from a constructor.
std::weak_ptr<HistoryListView> weakSelf(HistoryListView* view) {
    return std::static_pointer_cast<HistoryListView>(view->shared_from_this());
}

} // namespace

// Locale and time zone come from the calendar so that the title names the same month that
// startOfMonth() finds. For example, 23:30 UTC on 31 January is already February in a calendar one
// hour ahead.
std::string monthTitle(Date date, const Calendar& calendar) {
    Foundation::DateFormatter formatter;
    formatter.setLocale(calendar.locale);
    formatter.setTimeZone(calendar.timeZone);
    formatter.setDateFormat("MMMM yyyy");
    return PanelText::uppercased(formatter.string(date));
}

// Keeps only year and month and rebuilds the date with day 1, so 17 May 14:20 becomes the start of
// 1 May in the calendar's time zone. The result is empty if the calendar cannot form that date.
std::optional<Date> startOfMonth(Date date, const Calendar& calendar) {
    using Component = Calendar::Component;
    const auto parts = calendar.dateComponents({Component::year, Component::month}, date);
    return calendar.date(Foundation::DateComponents{parts.year, parts.month, 1});
}

void trackDeletion(const std::string& type) {
    AnalyticsService::shared()->track(
        AnalyticsEvent::dashboard(AnalyticsDashboardEvent::measurementDeleted(type)));
}

Header::Header() : Header(CGRect::zero()) {}

Header::Header(const CGRect& frame) : UICollectionReusableView(frame) {}

void Header::configure(const std::string& title) {
    // Headers are recycled, so styling, subview and constraints are set up on the first call and
    // later calls change only the text.
    if (!built_) {
        built_ = true;
        titleLabel->setTextColor(PanelText::namedColor("primary_gray"));
        // If the font is not available, the label keeps its default one.
        if (const auto font = UIFont::make("SFProDisplay-Medium", 14)) titleLabel->setFont(*font);
        addSubview(titleLabel);
        titleLabel->makeConstraints([](ConstraintMaker& make) {
            make.top().equalToSuperview().offset(24);
            make.left().equalToSuperview();
        });
    }
    titleLabel->setText(title);
}

HistoryListView::HistoryListView(Metrics metrics) : AppSubView(CGRect::zero()), metrics(metrics) {}

// Reads the metrics when the list is first built, so they must be set by then. It needs no shared
// owner, which is why a subclass constructor can call it to register cells.
const std::shared_ptr<UICollectionView>& HistoryListView::collectionView() {
    if (collectionView_) return collectionView_;
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::vertical);
    layout->setSectionInset({0, 0, metrics.sectionBottomInset, 0});
    layout->setMinimumLineSpacing(4);
    collectionView_ = Foundation::makeShared<UICollectionView>(CGRect::zero(), layout);
    collectionView_->setContentInset({5, sideInset, Device::hasNotch() ? 95.0 : 75.0, sideInset});
    // At rest the content starts inside the insets, so the month headers stand 15 in.
    collectionView_->setContentOffset({-sideInset, -5});
    collectionView_->setAlwaysBounceVertical(true);
    collectionView_->setBackgroundColor(UIColor::clearColor());
    collectionView_->setShowsVerticalScrollIndicator(false);
    collectionView_->setShowsHorizontalScrollIndicator(false);
    // `always` adds the safe area to the insets set above; `never` leaves those insets as the only
    // ones.
    collectionView_->setContentInsetAdjustmentBehavior(
        metrics.adjustsInsets ? UIScrollViewContentInsetAdjustmentBehavior::always
                              : UIScrollViewContentInsetAdjustmentBehavior::never);
    return collectionView_;
}

// Unlike collectionView(), the first call needs a shared owner for the weak capture, so it cannot
// come from a constructor.
const std::shared_ptr<UIRefreshControl>& HistoryListView::refreshControl() {
    if (refreshControl_) return refreshControl_;
    refreshControl_ = Foundation::makeShared<UIRefreshControl>();
    refreshControl_->setTintColor(UIColor::make("#9BAAB8"));
    refreshControl_->addTarget(UIControlEvents::valueChanged, [weak = weakSelf(this)] {
        if (const auto self = weak.lock()) self->refresh();
    });
    return refreshControl_;
}

// Loads nothing itself; it only ends the spinner after a delay, and does nothing if the view has
// gone by then.
void HistoryListView::refresh() {
    Async::main(1, [weak = weakSelf(this)] {
        if (const auto self = weak.lock()) self->refreshControl()->endRefreshing();
    });
}

void HistoryListView::attachRefreshControl() {
    // The comparison makes repeated calls harmless: a control that is already attached is not set
    // again.
    if (collectionView()->refreshControl() != refreshControl())
        collectionView()->setRefreshControl(refreshControl());
}

void HistoryListView::setupViews() {
    addSubview(collectionView());
}

void HistoryListView::setup() {
    AppSubView::setup();
    collectionView()->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    foregroundObservation_ = Foundation::NotificationCenter::defaultCenter()->addObserver(
        UIApplicationLifecycle::willEnterForegroundNotification, std::nullopt,
        [weak = weakSelf(this)](const Foundation::Notification&) {
            const auto self = weak.lock();
            if (!self) return;
            const auto controller = nearestViewController(*self);
            if (!controller) return;
            // Only an alert is closed on return to the foreground; any other screen the controller
            // presents stays open.
            if (std::dynamic_pointer_cast<UIAlertController>(controller->presentedViewController()))
                controller->dismiss(true);
        });
}

void HistoryListView::layoutSubviews() {
    AppSubView::layoutSubviews();
    // A list 390 points wide gives rows of 390 - 2 * 15 = 360. Before the first real layout the
    // bounds can be zero, and the clamp keeps the width from becoming negative.
    const auto width = std::max<CGFloat>(collectionView()->bounds().size.width - 2 * sideInset, 0);
    if (width == laidOutWidth_) return;
    // Stored before layoutIfNeeded() below, so a layout pass set off by that call finds the width
    // unchanged and returns early instead of repeating the work.
    laidOutWidth_ = width;
    const auto layout = std::static_pointer_cast<UICollectionViewFlowLayout>(
        collectionView()->collectionViewLayout());
    layout->setItemSize({width, metrics.rowHeight});
    layout->setHeaderReferenceSize({width, metrics.headerHeight});
    collectionView()->layoutIfNeeded();
}

std::optional<std::vector<std::shared_ptr<SwipeAction>>>
HistoryListView::editActionsForItemAt(UICollectionView&, const IndexPath&,
                                      SwipeActionsOrientation orientation) {
    // Returning no actions for the other side means only a swipe to the left uncovers anything.
    if (orientation != SwipeActionsOrientation::right) return std::nullopt;
    auto remove = Foundation::makeShared<SwipeAction>(
        SwipeActionStyle::destructive, std::nullopt,
        [weak = weakSelf(this)](SwipeAction&, const IndexPath& at) {
            if (const auto self = weak.lock()) self->confirmDeletion(at);
        });
    remove->image = UIImage::named("Dashboard/Measurements/ico_trash");
    remove->backgroundColor = UIColor::make("#F25568");
    remove->identifier = "swipe.delete";
    // The action has an icon and no title, so this label is what VoiceOver reads.
    remove->accessibilityLabel = localized("common_words_delete");
    return std::vector{remove};
}

SwipeOptions HistoryListView::editActionsOptionsForItemAt(UICollectionView&, const IndexPath&,
                                                          SwipeActionsOrientation) {
    SwipeOptions options;
    options.transitionStyle = SwipeTransitionStyle::border;
    // Automatic deletion is off, so a full swipe runs the handler but leaves the row in place; the
    // row goes only when the data without it arrives.
    options.expansionStyle = SwipeExpansionStyle::destructive(
        false, SwipeExpansionStyle::FillOptions::HandlerInvocationTiming::with);
    return options;
}

void HistoryListView::confirmDeletion(const IndexPath& indexPath) {
    // Fetched before the alert appears, so the confirmed deletion does not depend on the index
    // path, which may point to another row if the list changes meanwhile. An empty function ends
    // the call without an alert.
    auto remove = deletion(indexPath);
    if (!remove) return;
    const auto controller = nearestViewController(*this);
    if (!controller) return;
    auto alert = Foundation::makeShared<UIAlertController>(localized("measurement_delete_title"),
                                                           localized("measurement_delete_message"),
                                                           metrics.confirmationStyle);
    alert->addAction(Foundation::makeShared<UIAlertAction>(
        localized("common_words_delete"), UIAlertActionStyle::destructive,
        [remove = std::move(remove)](UIAlertAction&) { remove(); }));
    // The row stays swiped open behind the alert, and cancelling slides it shut. The cell is held
    // weakly, and a row with no swipe cell on screen gives a null pointer that the handler skips.
    const auto cell = std::dynamic_pointer_cast<SwipeCollectionViewCell>(
        collectionView()->cellForItem(indexPath));
    alert->addAction(Foundation::makeShared<UIAlertAction>(
        localized("common_words_cancel"), UIAlertActionStyle::cancel,
        [weakCell = std::weak_ptr(cell)](UIAlertAction&) {
            if (const auto row = weakCell.lock()) row->setSwipeOffset(0, true);
        }));
    controller->present(alert, true);
}

} // namespace DashboardView::DetailView
