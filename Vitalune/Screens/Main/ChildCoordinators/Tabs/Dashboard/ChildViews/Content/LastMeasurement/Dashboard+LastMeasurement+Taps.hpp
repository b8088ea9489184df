#pragma once
// The two bindings every last-measurement panel makes: the empty view's button sends one empty
// value to `take` per tap, and each recognised tap on `content` sends the record the content
// holds in `item` at that moment to `open` (nothing while it holds none, or once it is gone).
// Both live in `bag`. Main queue only.

#include "Foundation/Shared.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/Operators/Filtering.hpp"
#include "Rx/Operators/Transforming.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include <memory>
#include <optional>
#include <variant>

namespace DashboardView {

template <class Content>
void bindTakeAndOpen(const std::shared_ptr<UIControl>& button,
                     const std::shared_ptr<Content>& content,
                     const Rx::PublishSubject<std::monostate>& take,
                     const Rx::PublishSubject<HealthVariability>& open, Rx::DisposeBag& bag) {
    tap(button).bind(take).disposed(bag);
    const auto recognizer = Foundation::makeShared<UITapGestureRecognizer>();
    content->addGestureRecognizer(recognizer);
    const std::weak_ptr<Content> weak = content;
    gestureEvents(recognizer)
        .filter([](const std::shared_ptr<UITapGestureRecognizer>& r) {
            return r->state() == UIGestureRecognizer::State::ended;
        })
        .compactMap([weak](const std::shared_ptr<UITapGestureRecognizer>&)
                        -> std::optional<HealthVariability> {
            const auto view = weak.lock();
            if (!view) return std::nullopt;
            return view->item;
        })
        .bind(open)
        .disposed(bag);
}

} // namespace DashboardView
