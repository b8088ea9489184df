#pragma once
// What the onboarding pagers share: the card index an offset stands at, the card motion of a
// card as the pager moves, the continue rule (page on, ask for the tracking answer on the first
// card, or end on the last) and the pager's collection view. Main queue only.

#include "Vitalune/Models/OnboardingBehavior.hpp"
#include "Vitalune/Reusable/ConsentURLType.hpp"

#include "CoreGraphics/CGGeometry.hpp"

#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

class KXHyperLabel;
class OneTouchCollectionView;
class UICollectionView;
class UIControl;
class UIView;

namespace OnboardingPager {

// truncate(offset ÷ width); 0 for a zero width or a quotient that is not finite.
[[nodiscard]] int index(CGFloat offset, CGFloat width);
// The card at `index` slides at half the scroll speed and fades as it leaves; nothing without a
// cell there or at zero width.
void applyCardMotion(UICollectionView& collection, int index);
// The continue rule over `count` cards of a pager `width` wide: before the last card it scrolls
// on (touches of `button` off for 0.25 s) and gives nothing, unless the first card waits for the
// tracking answer (asking on, answer undetermined): then attRequest; on the last card close.
[[nodiscard]] std::optional<OnboardingBehavior> next(UICollectionView& collection, CGFloat width,
                                                     const std::shared_ptr<UIView>& button,
                                                     int count, bool isAttDuringOnboardingEnabled);
// Makes `privacy` and `terms` in the consent line links that send their page on `subject`.
void linkConsentLine(KXHyperLabel& label, const std::string& privacy, const std::string& terms,
                     const Rx::PublishSubject<ConsentURLType>& subject);
// Forwards the taps of a welcome card's sign-in `button` to `subject`, once per button however
// often its cell is handed out; the subscription lives in `bag`.
void forwardLoginTaps(std::set<const void*>& forwarded, const std::shared_ptr<UIControl>& button,
                      const Rx::PublishSubject<std::monostate>& subject, Rx::DisposeBag& bag);
// On every scroll of `collection`: `pageChanged` with the card index when it differs from the
// last one, then the card motion of that card; each value of `scrollAvailable` switches swiping.
void bindScrolling(const std::shared_ptr<UICollectionView>& collection,
                   std::function<void(int)> pageChanged,
                   const Rx::PublishSubject<bool>& scrollAvailable, Rx::DisposeBag& bag);
// A horizontal, paging, clear collection view without indicators or inset adjustment.
[[nodiscard]] std::shared_ptr<OneTouchCollectionView> makeCollectionView();

} // namespace OnboardingPager
