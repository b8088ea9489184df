/*
 * Feeds a fixed reference series through the engine once per loading and hands the result to the
 * root view with the topic and the interpreter. The controller keeps no state of its own beyond
 * the three constructor arguments; the view is filled before the close button gets its handler.
 * Both happen only in viewDidLoad(), so nothing is analysed until the sheet's view is needed.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/TrendHelp/Dashboard+TrendHelpViewController.hpp"

#include "UIKit/UIControl+Rx.hpp"

namespace DashboardView {

TrendHelpViewController::TrendHelpViewController(
    TrendHelpType type, TrendHelpView::Interpreter interpreter,
    std::shared_ptr<HealthMonitor::Service> healthMonitorService)
    : type(type), interpreter(std::move(interpreter)),
      healthMonitorService(std::move(healthMonitorService)) {}

// The static is built on the first call and then lives on, so the returned reference stays valid
// for every caller.
const std::vector<double>& TrendHelpViewController::referenceRRIntervals() {
    static const std::vector<double> values = {
        603.5077916458249, 532.8508332604542, 533.1362499855459, 600.0642499420792,
        526.8698333529755, 607.6360833831131, 593.355166609399,  599.3304166477174,
        603.7950833560899, 594.6658333996311, 529.3661250034347, 603.0030417023227,
        608.576541650109,  594.9743749806657, 598.5851666191593, 602.98120835796,
        530.7957499753684, 599.8693333240226, 603.236333350651,  537.1705833822489};
    return values;
}

const std::vector<double>& TrendHelpViewController::referenceRRBpmIntervals() {
    static const std::vector<double> values = {
        599.7720312443562, 576.6323541562693, 574.7273750021122, 577.5425833287753,
        575.4695265151729, 579.712910255274,  580.6873571377115, 583.3330156237935,
        580.1317083293244, 584.346909315654,  580.3027598064065, 588.6019044144846,
        592.5070343141937, 592.2076299046988, 592.2066715669215, 591.9054264736855,
        588.2254607893307, 588.2661568603534, 584.4381225487108, 581.8866921278337};
    return values;
}

void TrendHelpViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    if (!healthMonitorService) return;
    // The sample is made for every topic, not just the one that shows it.
    const auto sample = healthMonitorService->analyze(referenceRRIntervals(),
                                                      referenceRRBpmIntervals(), referenceBpm);
    const auto root = rootView();
    root->configure(type, interpreter, healthMonitorService, sample);
    // Captured weakly because the subscription sits in this controller's own disposeBag; a strong
    // capture would form a cycle and keep the sheet alive after it is dismissed.
    std::weak_ptr<TrendHelpViewController> weak =
        std::static_pointer_cast<TrendHelpViewController>(shared_from_this());
    tap(root->closeButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss(true);
        })
        .disposed(disposeBag);
}

} // namespace DashboardView
