/*
 * Puts a fixed header over the shared task table. The base constructor receives the table's top
 * inset and the supplier of its rows, setupViews() adds the header, and setup() pins it.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChallengeProgressView.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/ChallengeView+TaskRows.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChildViews/ChallengeProgressView+ChallengeProgressHeaderView.hpp"

#include "UIKit/ConstraintMaker.hpp"

ChallengeProgressView::ChallengeProgressView() : ChallengeProgressView(CGRect::zero()) {}

ChallengeProgressView::ChallengeProgressView(const CGRect& frame)
    : ChallengeTaskTable(frame, Device::hasNotch() ? 110 : 84,
                         Foundation::makeShared<ChallengeView::TaskRows>()),
      headerView(make<ChallengeProgressHeaderView>()) {}

ChallengeProgressView::~ChallengeProgressView() = default;

void ChallengeProgressView::setupViews() {
    ChallengeTaskTable::setupViews();
    // Added after the base call, so the header lies above the views added there.
    addSubview(headerView);
}

void ChallengeProgressView::setup() {
    ChallengeTaskTable::setup();
    // Neither bottom nor height is given, so the height has to come from the header's own layout.
    headerView->makeConstraints([](ConstraintMaker& make) { make.top().left().right().equalToSuperview(); });
}
