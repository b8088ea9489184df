#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/BloodPressures/Dashboard+DetailView+BloodPressures.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIAlertAction.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIViewController.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+PanelText.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

namespace DashboardView::DetailView {

using PanelText::localized;

namespace {

constexpr CGFloat rowHeight = 62;
constexpr CGFloat headerHeight = 48;
constexpr CGFloat sideInset = 15;

std::weak_ptr<BloodPressuresView> weakSelf(BloodPressuresView* view) {
    return std::static_pointer_cast<BloodPressuresView>(view->shared_from_this());
}

} // namespace

BloodPressuresView::BloodPressuresView() : BloodPressuresView(CGRect::zero()) {}

BloodPressuresView::BloodPressuresView(const CGRect& frame)
    : AppSubView(frame), emptyView(make<MeasurementEmptyView>()) {
    emptyView->setTexts(localized("dashboard_no_readings"), localized("dashboard_can_use_bp_montor"),
                        localized("dashboard_add_bp"));
}

const std::shared_ptr<UICollectionView>& BloodPressuresView::collectionView() {
    if (collectionView_) return collectionView_;
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::vertical);
    layout->setSectionInset({0, 0, 16, 0});
    layout->setMinimumLineSpacing(4);
    collectionView_ = std::make_shared<UICollectionView>(CGRect::zero(), layout);
    collectionView_->setContentInset({5, sideInset, Device::hasNotch() ? 95.0 : 75.0, sideInset});
    // At rest the content starts inside the insets, so the month headers stand 15 in.
    collectionView_->setContentOffset({-sideInset, -5});
    collectionView_->setAlwaysBounceVertical(true);
    collectionView_->setBackgroundColor(UIColor::clearColor());
    collectionView_->setShowsVerticalScrollIndicator(false);
    collectionView_->setShowsHorizontalScrollIndicator(false);
    collectionView_->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    registerCell<Cell>(*collectionView_);
    registerHeader<Header>(*collectionView_);
    return collectionView_;
}

void BloodPressuresView::setupViews() {
    addSubview(collectionView());
    addSubview(emptyView);
}

void BloodPressuresView::setup() {
    AppSubView::setup();
    collectionView()->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    emptyView->makeConstraints([](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    bind();
    dismissAlertOnForeground();
}

void BloodPressuresView::layoutSubviews() {
    AppSubView::layoutSubviews();
    const auto width = collectionView()->bounds().size.width - 2 * sideInset;
    if (width == laidOutWidth_) return;
    laidOutWidth_ = width;
    const auto layout = std::static_pointer_cast<UICollectionViewFlowLayout>(
        collectionView()->collectionViewLayout());
    layout->setItemSize({std::max<CGFloat>(width, 0), rowHeight});
    layout->setHeaderReferenceSize({std::max<CGFloat>(width, 0), headerHeight});
    collectionView()->layoutIfNeeded();
}

void BloodPressuresView::bind() {
    const auto weak = weakSelf(this);
    dataSource = std::make_shared<DataSource>(
        [weak](DataSource&, UICollectionView& view, const IndexPath& at,
               const BloodPressureMeasurement& reading) -> std::shared_ptr<UICollectionViewCell> {
            auto cell = dequeue<Cell>(view, at);
            cell->delegate = weak;
            cell->configure(reading);
            return cell;
        });
    dataSource->configureSupplementaryView =
        [](DataSource& source, UICollectionView& view, const std::string& kind,
           const IndexPath& at) -> std::shared_ptr<UICollectionReusableView> {
        auto reusable = view.dequeueReusableSupplementaryView(kind, reuseIdentifier<Header>(), at);
        const auto header = std::dynamic_pointer_cast<Header>(reusable);
        if (!header) return std::make_shared<UICollectionReusableView>();
        header->configure(source.sectionModels().at(static_cast<std::size_t>(at.section)).title);
        return header;
    };
    bindItems(items.asObservable().map([](const std::vector<BloodPressureMeasurement>& readings) {
                  return makeBloodPressureSections(readings, Foundation::Calendar::current());
              }),
              collectionView(), dataSource)
        .disposed(disposeBag);
}

std::vector<std::shared_ptr<SwipeAction>>
BloodPressuresView::editActionsForItemAt(SwipeCollectionViewCell&,
                                         SwipeActionsOrientation orientation) {
    if (orientation != SwipeActionsOrientation::right) return {};
    const auto weak = weakSelf(this);
    auto remove = std::make_shared<SwipeAction>(
        SwipeActionStyle::destructive, std::nullopt,
        [weak](SwipeAction&, const IndexPath& at) {
            if (const auto self = weak.lock()) self->confirmDeletion(at);
        });
    remove->image = UIImage::named("Dashboard/Measurements/ico_trash");
    remove->backgroundColor = UIColor::make("#F25568");
    remove->identifier = "history.delete";
    return {remove};
}

SwipeOptions BloodPressuresView::editActionsOptionsForItemAt(SwipeCollectionViewCell&,
                                                             SwipeActionsOrientation) {
    SwipeOptions options;
    SwipeExpansionStyle expansion;
    expansion.edgeInset = 30;
    expansion.touchThreshold = 0.8;
    expansion.elasticOverscroll = false;
    expansion.minimumTargetOverscroll = 20;
    expansion.targetOverscrollElasticity = 0.2;
    expansion.minimumExpansionTranslation = 8;
    options.expansionStyle = expansion;
    return options;
}

void BloodPressuresView::confirmDeletion(const IndexPath& indexPath) {
    const auto cell = std::dynamic_pointer_cast<Cell>(collectionView()->cellForItem(indexPath));
    if (!cell || !cell->item) return;
    const auto reading = *cell->item;
    const auto controller = nearestViewController(*this);
    if (!controller) return;
    auto alert = std::make_shared<UIAlertController>(localized("measurement_delete_title"),
                                                     localized("measurement_delete_message"),
                                                     UIAlertControllerStyle::alert);
    const auto weak = weakSelf(this);
    alert->addAction(std::make_shared<UIAlertAction>(
        localized("common_words_delete"), UIAlertActionStyle::destructive,
        [weak, reading](UIAlertAction&) {
            if (const auto self = weak.lock()) self->deleteSubject.onNext(reading);
            AnalyticsService::shared()->track(AnalyticsEvent::dashboard(
                AnalyticsDashboardEvent::measurementDeleted("blood_pressure")));
        }));
    alert->addAction(std::make_shared<UIAlertAction>(
        localized("common_words_cancel"), UIAlertActionStyle::cancel,
        [weakCell = std::weak_ptr(cell)](UIAlertAction&) {
            if (const auto row = weakCell.lock()) row->setSwipeOffset(0, true);
        }));
    controller->present(alert, true);
}

void BloodPressuresView::dismissAlertOnForeground() {
    foregroundObservation_ = Foundation::NotificationCenter::defaultCenter()->addObserver(
        UIApplicationLifecycle::willEnterForegroundNotification, std::nullopt,
        [weak = weakSelf(this)](const Foundation::Notification&) {
            const auto self = weak.lock();
            if (!self) return;
            const auto controller = nearestViewController(*self);
            if (!controller) return;
            if (std::dynamic_pointer_cast<UIAlertController>(controller->presentedViewController()))
                controller->dismiss(true);
        });
}

} // namespace DashboardView::DetailView
