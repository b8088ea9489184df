#pragma once
// The progress screen's view model: the challenge tab's, with the screen's close request. Made
// with ChallengeProgressViewModel::make(...) by the flow; main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeViewModel.hpp"

class Dependencies;

class ChallengeProgressViewModel : public ChallengeViewModel {
public:
    using ChallengeViewModel::ChallengeViewModel;

    // From the flow's services (the engine service asserted in debug builds).
    [[nodiscard]] static std::shared_ptr<ChallengeProgressViewModel> make(const Dependencies& dependencies);

    Rx::PublishSubject<Void> closeSubject;
};
