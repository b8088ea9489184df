/*
 * Keeps a vertical stack of lesson rows and turns taps on their buttons into one stream of
 * reports. Each configuration throws the old rows away, builds new ones and joins their taps into
 * a single subscription. The subject outlives these rebuilds, so its listeners need to subscribe
 * only once.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Course/ChildViews/Lesson/Insights+Course+Lesson.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIStackView.hpp"

namespace InsightsView::CourseViewParts {

void LessonView::setup() {
    AppSubView::setup();
    const bool small = Device::isSmallScreen();
    stackView = Foundation::makeShared<UIStackView>();
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(small ? 14 : 18);
    setBackgroundColor(UIColor::clearColor());
    addSubview(stackView);
    stackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().centerX().equalToSuperview();
        // With the centre also fixed, the left inset is mirrored on the right: 16 pt in a 375 pt
        // view leaves 343 pt for the rows.
        make.left().equalToSuperview().offset(small ? 12 : 16);
    });
    // The view is as tall as its stack: three 100 pt rows with 18 pt gaps make 336 pt.
    makeConstraints([this](ConstraintMaker& make) { make.height().equalTo(stackView); });
}

void LessonView::configure(const std::vector<LessonReport>& lessons) {
    removeAllArrangedSubviewsAndConstraints(*stackView);
    for (const auto& lesson : lessons)
        stackView->addArrangedSubview(make<ItemView>(lesson));
    // Replacing the bag disposes of the subscription to the former rows' taps before the new one
    // is made.
    itemDisposeBag = Rx::DisposeBag();
    std::vector<Rx::Observable<LessonReport>> taps;
    for (const auto& item : items()) {
        // The closure is held by the tap stream of the row's own button. A strong pointer here
        // could keep the row alive through itself.
        std::weak_ptr<ItemView> weak = item;
        taps.push_back(tap(item->button).flatMap([weak](const std::monostate&) {
            const auto row = weak.lock();
            if (!row) return Rx::Observable<LessonReport>::empty();
            return Rx::Observable<LessonReport>::just(row->lesson);
        }));
    }
    // Only the values reach the subject: an empty list's merge completes at once.
    std::weak_ptr<LessonView> list = std::static_pointer_cast<LessonView>(shared_from_this());
    Rx::Observable<LessonReport>::merge(std::move(taps))
        .subscribe([list](const LessonReport& report) {
            if (const auto self = list.lock()) self->itemTappedSubject.onNext(report);
        })
        .disposed(itemDisposeBag);
}

std::vector<std::shared_ptr<LessonView::ItemView>> LessonView::items() const {
    std::vector<std::shared_ptr<ItemView>> rows;
    // Arranged views of another type are skipped, so the result holds lesson rows only, in stack
    // order.
    for (const auto& view : stackView->arrangedSubviews())
        if (auto row = std::dynamic_pointer_cast<ItemView>(view)) rows.push_back(std::move(row));
    return rows;
}

} // namespace InsightsView::CourseViewParts
