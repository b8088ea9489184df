/*
 * Gathers what the share screen shows at construction: the measurement, an interpretation function
 * and the latest scores. These are read once, so later changes in the service's history don't
 * reach an open screen.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareViewModel.hpp"

#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <algorithm>

namespace {

std::optional<HealthVariability> shownMeasurement(const std::shared_ptr<HealthMonitor::Service>& service,
                                                  std::optional<HealthVariability> handedIn) {
    // A measurement handed in wins over the stored one; without a service or its storage the empty
    // value is returned as it came.
    if (handedIn || !service || !service->storageService()) return handedIn;
    return service->storageService()->lastHealthVariabilityItem();
}

ShareView::Interpretation boundInterpretation(
    const std::shared_ptr<HealthMonitor::Service>& service) {
    // With no service the function itself is empty and must be tested before a call; with a
    // service that has since gone it can be called and gives the empty interpretation.
    if (!service) return {};
    return [weak = std::weak_ptr<HealthMonitor::Service>(service)](
               HealthMonitor::InterpretationType type, const HealthVariability& with) {
        const auto self = weak.lock();
        return self ? self->interpret(type, with) : ShareView::emptyInterpretation();
    };
}

std::vector<std::int64_t> historyScores(const std::shared_ptr<HealthMonitor::Service>& service) {
    return service ? ShareViewModel::lastTwoScores(service->heartScores())
                   : std::vector<std::int64_t>{};
}

} // namespace

std::vector<std::int64_t>
ShareViewModel::lastTwoScores(const std::vector<HMHealthMonitor::HeartScore>& history) {
    // Stepping back two is valid only with enough entries: 61, 64, 70 gives 64, 70, while a single
    // 61 or an empty history is taken whole.
    const auto first = history.size() > 2 ? history.end() - 2 : history.begin();
    std::vector<std::int64_t> scores;
    std::transform(first, history.end(), std::back_inserter(scores),
                   [](const auto& entry) { return entry.heartScore; });
    return scores;
}

// Members are initialised in declaration order: the service is read twice before it is moved into
// healthMonitorService, and heartScores then reads that member, not the emptied parameter.
ShareViewModel::ShareViewModel(std::shared_ptr<HealthMonitor::Service> service,
                               bool fromResultCard, std::optional<HealthVariability> measurement)
    : healthVariability(shownMeasurement(service, std::move(measurement))),
      interpretation(boundInterpretation(service)), isFromResultCard(fromResultCard),
      healthMonitorService(std::move(service)), heartScores(historyScores(healthMonitorService)) {}
