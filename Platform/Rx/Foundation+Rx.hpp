#pragma once
// Streams over Foundation's observation points: the notifications of a NotificationCenter and the
// value of one UserDefaults key. Each subscription holds its own observation token and gives it
// up when disposed. The streams hold the center or defaults weakly: once it is gone, a new
// subscriber just gets completed.

#include "Foundation/NotificationCenter.hpp"
#include "Foundation/PropertyListValue.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/Observable.hpp"

#include <memory>
#include <optional>
#include <string>

namespace Rx {

// Every notification named `name` (empty: every notification) posted to `center`, delivered on
// the poster's thread, or through `queue` when one is given. Never completes by itself.
[[nodiscard]] Observable<Foundation::Notification>
notification(const std::shared_ptr<Foundation::NotificationCenter>& center,
             Foundation::Notification::Name name,
             std::optional<Foundation::DispatchQueue> queue = std::nullopt);

// The effective value of `key` in `defaults` at subscription, then after every change of it, on
// the changing thread.
[[nodiscard]] Observable<std::optional<Foundation::PropertyListValue>>
observe(const std::shared_ptr<Foundation::UserDefaults>& defaults, std::string key);

} // namespace Rx
