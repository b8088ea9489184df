#pragma once
// The dashboard's challenge invitation without a close button (the corner is part of the card).
// Made with make<StartChallengeView>(); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+ChallengeCard.hpp"

namespace DashboardView {

class StartChallengeView : public ChallengeCardView {
public:
    using CheckmarkType = ChallengeCheckmarkType;

    StartChallengeView() : ChallengeCardView(false) {}
    [[nodiscard]] std::string className() const override { return "StartChallengeView"; }
};

} // namespace DashboardView
