#pragma once
// The device-interest flow, shown by its caller over the top-most screen. It reports
// `fakedoor.shown` when it is made; once its screen has gone the router's
// `fakedoor.disappearedSubject` emits. For now a plain screen with the flow's name whose
// "Continue" closes it. Main queue only.

#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"

#include <memory>

class FakedoorStartCoordinator : public PlaceholderFlowCoordinator {
public:
    FakedoorStartCoordinator(std::shared_ptr<Dependencies> dependencies,
                             const std::shared_ptr<BaseCoordinator>& parent);

protected:
    void interactions() override;
};
