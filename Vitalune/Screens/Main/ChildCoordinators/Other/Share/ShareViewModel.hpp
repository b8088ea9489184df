#pragma once
// The share screen's model: the four requests of the screen (close, Instagram Stories, Facebook,
// the system share sheet), the measurement whose cards are shown (the one handed in, else the
// last stored one), the engine service's interpretation and at most the last two heart scores of
// its history, oldest first. Owned by ShareCoordinator; main queue only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareView.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace HealthMonitor {
class Service;
}

class ShareViewModel : public AppViewModelProtocol {
public:
    using Interpretation = ShareView::Interpretation;

    // A missing service reads as no stored measurement and no heart score.
    ShareViewModel(std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                   bool isFromResultCard, std::optional<HealthVariability> healthVariability);

    // The scores of the last two entries of a heart-score history, in history order.
    [[nodiscard]] static std::vector<std::int64_t>
    lastTwoScores(const std::vector<HMHealthMonitor::HeartScore>& history);

    Rx::PublishSubject<std::monostate> closeButtonTapped;
    Rx::PublishSubject<std::monostate> instagramButtonTapped;
    Rx::PublishSubject<std::monostate> facebookButtonTapped;
    Rx::PublishSubject<std::monostate> moreButtonTapped;
    const std::optional<HealthVariability> healthVariability;
    const Interpretation interpretation;
    const bool isFromResultCard;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    const std::vector<std::int64_t> heartScores;
};
