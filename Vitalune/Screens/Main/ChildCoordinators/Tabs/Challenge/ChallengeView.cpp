/*
 * Hands ChallengeTaskTable the rows and the top inset, then adds a header bar after the base's own
 * views, so the bar draws over the rows. Scroll events of the table drive the bar's look through
 * updateHeaderStyle(). Both setup overrides run the base step first and then add their part.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeView.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/ChallengeView+ChallengeHeaderView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChildViews/ChallengeView+TaskRows.hpp"

#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIScrollView+Rx.hpp"

namespace {
// Room above the first row.
constexpr CGFloat tableTopInset = 20;
} // namespace

ChallengeView::ChallengeView() : ChallengeView(CGRect::zero()) {}

ChallengeView::ChallengeView(const CGRect& frame)
    : ChallengeTaskTable(frame, tableTopInset, Foundation::makeShared<TaskRows>()),
      headerView(make<ChallengeHeaderView>()) {
    headerView->updateStyle();
}

ChallengeView::~ChallengeView() = default;

void ChallengeView::setupViews() {
    ChallengeTaskTable::setupViews();
    addSubview(headerView);
}

void ChallengeView::setup() {
    ChallengeTaskTable::setup();
    headerView->makeConstraints([](ConstraintMaker& make) { make.top().left().right().equalToSuperview(); });
    // The first scroll event is dropped, so the look set in the constructor stays until a later
    // one. The capture is weak because the view's own bag holds the subscription; a strong one
    // would keep the view alive.
    didScroll(tableView)
        .skip(1)
        .subscribe([weak = std::weak_ptr<ChallengeView>(
                        std::static_pointer_cast<ChallengeView>(std::static_pointer_cast<AppSubView>(
                            shared_from_this())))](const std::monostate&) {
            if (const auto self = weak.lock()) self->updateHeaderStyle();
        })
        .disposed(disposeBag);
}

// The comparison is strict: an offset of 40 keeps the default look, 41 switches to the scroll
// look.
void ChallengeView::updateHeaderStyle() {
    headerView->style = tableView->contentOffset().y > opaqueHeaderOffset ? ChallengeHeaderView::Style::scroll
                                                                          : ChallengeHeaderView::Style::default_;
    headerView->updateStyle();
}
