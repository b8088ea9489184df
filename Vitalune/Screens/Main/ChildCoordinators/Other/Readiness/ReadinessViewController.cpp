/*
 * Connects the readiness screen's controls to its view model and its help tips. The constructor
 * makes the bar items, the title and a tip overlay faded to nothing; bind then turns taps into
 * either a tip or an event on the view model's subjects. Appearing and returning to the foreground
 * with a current reading both go through configureView, which pushes the model's present state
 * into the root view. Handlers kept by the view or by disposeBag capture the controller weakly,
 * because a strong capture would make the controller keep itself alive.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessViewController.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/URL.hpp"
#include "Foundation/UserDefaults.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "Rx/MainScheduler.hpp"
#include "Rx/Operators/Filtering.hpp"
#include "Rx/Operators/Transforming.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Models/ReadinessType.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

namespace {

// The readiness explanation page, on the site named by the settings resource.
constexpr const char* articlePath = "/faq-hidden/tpost/uxzjf018g1-how-does-vitalune-readiness-work";

// The identifier goes on the inner button, which is also the control whose taps bind subscribes
// to.
std::shared_ptr<AppBarButtonItem> imageItem(const char* name, const char* identifier) {
    const auto item = Foundation::makeShared<AppBarButtonItem>(UIImage::named(name), std::nullopt);
    item->button->setAccessibilityIdentifier(identifier);
    return item;
}

// Taps recognised on `view` by a new recogniser.
Rx::Observable<std::monostate> recognisedTaps(const std::shared_ptr<UIView>& view) {
    const auto recognizer = Foundation::makeShared<UITapGestureRecognizer>();
    view->addGestureRecognizer(recognizer);
    // Only the ended state passes, so other states reported for the same gesture do not ask for a
    // tip.
    return gestureEvents(recognizer)
        .filter([](const std::shared_ptr<UITapGestureRecognizer>& r) {
            return r->state() == UIGestureRecognizer::State::ended;
        })
        .map([](const std::shared_ptr<UITapGestureRecognizer>&) { return std::monostate{}; });
}

} // namespace

ReadinessViewController::ReadinessViewController()
    : helpNavButton(imageItem("Readiness/ico_help", "readiness.help")),
      closeNavButton(imageItem("Stress/ico_close", "readiness.close")),
      tipView(make<ReadinessTipView>()) {
    // The overlay is brought to zero alpha here, so laying it over the navigation view later does
    // not cover the screen before a tip is asked for.
    const std::weak_ptr<ReadinessTipView> weakTip = tipView;
    UIView::animate(ReadinessTipView::fadeDuration, [weakTip] {
        if (const auto tip = weakTip.lock()) tip->setAlpha(0);
    });
    titleLabel->setTextColor(DashboardView::PanelText::namedColor("secondary_white"));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setText(localized("readiness_title"));
    setParagraphStyle(*titleLabel, TextStyle::semibold20);
}

NavigationBarStyle ReadinessViewController::navigationBarStyle() const {
    NavigationBarStyle style;
    // The bar gets the one label styled in the constructor, so repeated calls return the same
    // title view.
    style.title = NavigationTitle::view(titleLabel);
    style.backgroundColor = UIColor::clearColor();
    style.foregroundColor = DashboardView::PanelText::namedColor("secondary_white");
    style.keepsDefaultScrollEdgeAppearance = true;
    return style;
}

LeftBarItem ReadinessViewController::leftBarItem() const { return LeftBarItem::custom(helpNavButton); }

std::shared_ptr<UIBarButtonItem> ReadinessViewController::rightBarButtonItem() const {
    return closeNavButton;
}

// The tip goes into the navigation controller's view rather than the root view, so it covers the
// bar as well. It must be added before its edges are tied to the superview. Without a navigation
// controller none of this happens and the tip stays outside the view hierarchy.
void ReadinessViewController::viewWillAppearFirstTime() {
    const auto navigation = navigationController();
    if (!navigation) return;
    navigation->view()->addSubview(tipView);
    tipView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // This overrides the style of the navigation controller's own bar, so it is not limited to
    // this controller's items.
    navigation->navigationBar()->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::dark);
}

void ReadinessViewController::bind() {
    const auto view = rootView();
    // shared_from_this needs a controller already owned by a shared_ptr, so bind cannot be called
    // from the constructor.
    const std::weak_ptr<ReadinessViewController> weak =
        std::static_pointer_cast<ReadinessViewController>(shared_from_this());
    const std::weak_ptr<ReadinessTipView> weakTip = tipView;
    // Builds the handler for one tip type. It captures the tip alone, so showing help does not
    // depend on the view model.
    const auto showTip = [weakTip](ReadinessTipType type) {
        return [weakTip, type](const std::monostate&) {
            if (const auto tip = weakTip.lock()) tip->show(type);
        };
    };
    tap(helpNavButton->button).subscribe(showTip(ReadinessTipType::main)).disposed(disposeBag);
    tap(closeNavButton->button)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->viewModel()->closeSubject.onNext({});
        })
        .disposed(disposeBag);
    // The view asks for energy through this callback and gets 0 once the controller is gone.
    view->calculateEnergy = [weak](double totalPower) {
        const auto self = weak.lock();
        return self ? self->calculateEnergy(totalPower) : 0.0;
    };
    view->openLinkSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->openReadinessArticle();
        })
        .disposed(disposeBag);
    recognisedTaps(view->accuracyView).subscribe(showTip(ReadinessTipType::accuracy)).disposed(disposeBag);
    recognisedTaps(view->contributorTitleView)
        .subscribe(showTip(ReadinessTipType::contributors))
        .disposed(disposeBag);
    recognisedTaps(view->timelineTitleView).subscribe(showTip(ReadinessTipType::timeline)).disposed(disposeBag);
    tap(view->seeDetailsButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // The measurement is looked up at the moment of the tap, so it follows the day
            // selected then. With no measurement the event is still sent, carrying an empty
            // optional.
            const auto& model = self->viewModel();
            model->seeDetailsSubject.onNext(model->selectedMeasurement());
        })
        .disposed(disposeBag);
    // A notification arrives on the thread that posted it, so the handler is moved to the main
    // scheduler before it touches views or dismisses the flow.
    Rx::notification(Foundation::NotificationCenter::defaultCenter(),
                     UIApplicationLifecycle::willEnterForegroundNotification)
        .observeOn(Rx::MainScheduler::instance())
        .subscribe([weak](const Foundation::Notification&) {
            if (const auto self = weak.lock()) self->refreshOnForeground();
        })
        .disposed(disposeBag);
}

void ReadinessViewController::viewWillAppear(bool animated) {
    AppViewController::viewWillAppear(animated);
    configureView();
}

void ReadinessViewController::viewDidAppear(bool animated) {
    AppViewController::viewDidAppear(animated);
    const auto defaults = Foundation::UserDefaults::standard();
    if (defaults->boolForKey(openedFirstTimeKey)) return;
    // The flag is written before the mode is checked, so a first opening in another mode also uses
    // it up, and a later opening in full mode shows no tip by itself.
    defaults->set(true, openedFirstTimeKey);
    if (viewModel()->mediaSourceSettings._readinessFeature == ReadinessType::full)
        tipView->show(ReadinessTipType::main);
}

void ReadinessViewController::configureView() {
    // All three values are read afresh from the model on each call, so a changed day or a new
    // reading shows up at the next appearance or foreground return.
    const auto& model = viewModel();
    rootView()->configure(model->selectedMeasurement(), model->readinesses(), model->selectedDate());
}

bool ReadinessViewController::isNewestReadingCurrent(const std::optional<ReadinessEntry>& newest) const {
    return ReadinessProgressView::isReadinessCurrent(viewModel()->selectedDate(), newest);
}

void ReadinessViewController::refreshOnForeground() {
    const auto readinesses = viewModel()->readinesses();
    // The history runs newest first, so the front entry is the newest; front on an empty vector is
    // undefined, hence the check. An empty history still goes to the rule below, as no reading.
    const std::optional<ReadinessEntry> newest =
        readinesses.empty() ? std::nullopt : std::optional(readinesses.front());
    if (isNewestReadingCurrent(newest)) {
        configureView();
        return;
    }
    // The view is left as it is in this branch, since the whole flow is being dismissed. Without a
    // coordinator nothing happens.
    if (const auto flow = coordinator()) flow->dismissAll(nullptr, [] {});
}

void ReadinessViewController::openReadinessArticle() {
    const auto& host = viewModel()->websiteHost;
    // articlePath begins with a slash, so the host has to come without a trailing one. An empty
    // host passes no URL instead of a bare path.
    openInSafari(*this, host.empty() ? std::nullopt : Foundation::URL::make(host + articlePath));
}

double ReadinessViewController::calculateEnergy(double totalPower) const {
    const auto& service = viewModel()->healthMonitorService;
    if (!service || !service->hmHealthMonitor()) return 0;
    // The settings come from the service at each call, not from the copy the view model took at
    // its creation, so a changed limit applies to the next calculation.
    return service->hmHealthMonitor()->calculateEnergy(totalPower, service->hmMediaSourceSettings());
}
