#pragma once
// The challenge tab's root view: today's task table under a header bar that floats over the
// table's top and turns opaque once the table is scrolled more than 40 points. Its cells and
// headers are nested types, which the progress screen's view uses too. Made by the tab's
// controller; main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/ChallengeTaskTable.hpp"

#include <memory>
#include <string>

class ChallengeView : public ChallengeTaskTable {
public:
    class ChallengeHeaderView;
    class ChallengeCollectionHeader;
    class ChallengeTaskCollectionCell;
    class ChallengeProgressCollectionCell;
    class ChallengeInfoCollectionCell;
    class TaskRows;

    // The scroll (points of content offset) beyond which the header turns opaque.
    static constexpr CGFloat opaqueHeaderOffset = 40;

    ChallengeView();
    explicit ChallengeView(const CGRect& frame);
    ~ChallengeView() override;

    [[nodiscard]] std::string className() const override { return "ChallengeView"; }

    const std::shared_ptr<ChallengeHeaderView> headerView;

    void updateHeaderStyle();

protected:
    void setupViews() override;
    void setup() override;
};
