/*
 * Takes its data at construction and builds the page from it when the view loads. The constructor
 * splits the detail bindings into their two parts and reads the earlier measurements from storage;
 * viewDidLoad joins the parts again and hands them to makeContent, which picks the content view by
 * interpretation type. Because the history is read once, measurements stored later don't reach an
 * open page.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/HRVResult+DetailViewViewController.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Regular/HRVResult+DetailView+Regular.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Statistical/HRVResult+DetailView+Statistical.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Summary/HRVResult+DetailView+Summary.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Header/HRVResult+DetailView+Header.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <cassert>

namespace HRVResult {

using HealthMonitor::InterpretationType;

namespace {

// Without a service or its storage the result is an empty list, so the page still opens, just
// without history.
std::vector<HealthVariability> earlierThan(const HealthMonitor::Service* service,
                                           const HealthVariability& item) {
    if (!service || !service->storageService()) return {};
    return service->storageService()->healthVariabilityItems(item.date);
}

} // namespace

// Members are initialised in the order the header declares them, whatever the order here. item has
// to precede prevHealthVariabilityItems, which reads its date, and healthMonitorService has to
// stay last, because the move empties the pointer that detailBindings and earlierThan still read.
DetailViewViewController::DetailViewViewController(
    HealthVariability shown, std::shared_ptr<HealthMonitor::Service> service,
    InterpretationType parameter, HealthVariability::Profile person)
    : item(std::move(shown)), type(parameter), interpreter(detailBindings(service).interpreter),
      trend(detailBindings(service).trend), profile(person),
      prevHealthVariabilityItems(earlierThan(service.get(), item)),
      healthMonitorService(std::move(service)) {}

// The earlier measurements reach just the regular page; the summary and statistical pages get an
// empty list in that position.
std::shared_ptr<DetailView::ContentView> DetailViewViewController::makeContent(
    const HealthVariability& item, const std::shared_ptr<HealthMonitor::Service>& service,
    InterpretationType type, const HealthVariability::Profile& profile,
    const std::vector<HealthVariability>& earlier, const std::optional<DetailBindings>& bindings) {
    switch (type) {
    case InterpretationType::summary:
        return make<DetailView::SummaryView>(item, service, type, profile,
                                             std::vector<HealthVariability>{}, bindings);
    case InterpretationType::bpm:
    case InterpretationType::stress:
    case InterpretationType::energy:
    case InterpretationType::tension:
    case InterpretationType::healthBalance:
    case InterpretationType::harmony:
    case InterpretationType::brainBodySynthesis:
    case InterpretationType::hrv:
        return make<DetailView::RegularView>(item, service, type, profile, earlier, bindings);
    case InterpretationType::avrr:
    case InterpretationType::sdnn:
    case InterpretationType::rmssd:
    case InterpretationType::pnn50:
    case InterpretationType::cv:
    case InterpretationType::respiratoryRate:
        return make<DetailView::StatisticalView>(item, service, type, profile,
                                                 std::vector<HealthVariability>{}, bindings);
    default:
        // With NDEBUG defined the assert vanishes and the caller gets null; viewDidLoad then shows
        // the header without content.
        assert(false && "no necessary type");
        return nullptr;
    }
}

void DetailViewViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    const auto root = rootView();
    root->headerView->titleLabel->setText(HealthMonitor::title(type));
    contentView = makeContent(item, healthMonitorService, type, profile,
                              prevHealthVariabilityItems, DetailBindings{interpreter, trend});
    if (contentView) {
        // Index 0 puts the content behind root's other subviews; added on top, a view filling all
        // edges would cover the header and its close button.
        root->insertSubview(contentView, 0);
        contentView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    }
    // A strong capture would close a cycle from the controller through disposeBag and the
    // subscription back to the controller. shared_from_this also requires that a shared_ptr
    // already owns this object.
    const std::weak_ptr<DetailViewViewController> weak =
        std::static_pointer_cast<DetailViewViewController>(shared_from_this());
    tap(root->headerView->closeButton)
        .subscribe([weak](std::monostate) {
            const auto self = weak.lock();
            if (!self) return;
            if (const auto navigation = self->navigationController())
                navigation->popViewController(true);
        })
        .disposed(disposeBag);
}

} // namespace HRVResult
