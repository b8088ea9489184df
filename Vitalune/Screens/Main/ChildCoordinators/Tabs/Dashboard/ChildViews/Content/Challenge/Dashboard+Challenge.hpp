#pragma once
// The dashboard's challenge invitation with a close button in its top-right corner; the owner
// hides the card for good when it is pressed. Made with make<ChallengeView>(); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+ChallengeCard.hpp"

namespace DashboardView {

class ChallengeView : public ChallengeCardView {
public:
    using CheckmarkType = ChallengeCheckmarkType;

    ChallengeView() : ChallengeCardView(true) {}
    [[nodiscard]] std::string className() const override { return "ChallengeView"; }
};

} // namespace DashboardView
