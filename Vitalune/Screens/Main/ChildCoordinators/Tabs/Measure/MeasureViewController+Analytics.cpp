/*
 * Reports a cancelled measurement to analytics, as "low_accuracy" when the retake screen was
 * closed and "cancel_dialog" for the confirmed cancel alert.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureViewController.hpp"

#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

void MeasureViewController::trackCancelled(CancelReason reason) {
    const char* text = reason == CancelReason::lowAccuracy ? "low_accuracy" : "cancel_dialog";
    AnalyticsService::shared()->track(AnalyticsEvent::heartRateVariability(
        AnalyticsHeartRateVariabilityEvent::cancelledMeasurement(text)));
}
