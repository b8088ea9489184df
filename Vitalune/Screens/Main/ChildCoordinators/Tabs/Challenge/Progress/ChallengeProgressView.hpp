#pragma once
// The challenge progress screen's root view: today's task table under a fixed white header with
// the title "Challenge" and a close button; the table's top inset keeps the first row below the
// header. Made by the progress screen's controller; main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/ChallengeTaskTable.hpp"

#include <memory>
#include <string>

class ChallengeProgressView : public ChallengeTaskTable {
public:
    class ChallengeProgressHeaderView;

    ChallengeProgressView();
    explicit ChallengeProgressView(const CGRect& frame);
    ~ChallengeProgressView() override;

    [[nodiscard]] std::string className() const override { return "ChallengeProgressView"; }

    const std::shared_ptr<ChallengeProgressHeaderView> headerView;

protected:
    void setupViews() override;
    void setup() override;
};
