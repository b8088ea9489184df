/*
 * Helpers that the result screen's blocks share: colours with a fallback, number and date texts,
 * press and tap gestures, and the look of a trend. The text functions build on each other, with
 * the date line joining day and time before it strips the full stops. The gesture functions attach
 * recognisers to a view they hold only weakly and report through Rx, so a subscription doesn't
 * keep a view alive. Numbers pass through roundedInt, or through shortestDecimal where decimals
 * are to be shown.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

#include "Foundation/Characters.hpp"
#include "Foundation/DateFormatter.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UILongPressGestureRecognizer.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/Date+DayTexts.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/UIKit/UIView+PressScale.hpp"

#include <cctype>
#include <charconv>
#include <cmath>

namespace HRVResult {

UIColor hexColor(std::string_view hex, CGFloat alpha) {
    // A text that can't be read as a colour gives a clear one, so the part goes unseen; a name
    // that isn't found in namedColor gives grey, which can be seen.
    return UIColor::make(hex, alpha).value_or(UIColor::clearColor());
}

UIColor namedColor(std::string_view name, CGFloat alpha) {
    const UIColor color = UIColor::named(name).value_or(UIColor::grayColor());
    // At full alpha the colour is returned untouched, so one that is defined as translucent keeps
    // its own alpha.
    return alpha >= 1 ? color : color.withAlphaComponent(alpha);
}

std::string uppercased(std::string text) {
    return Foundation::uppercased(text);
}

std::string roundedText(double value) {
    return std::to_string(roundedInt(value));
}

std::string shortestDecimal(double value) {
    if (!std::isfinite(value)) return "0.0";
    char buffer[64];
    // Without a precision to_chars writes the fewest digits that read back as the same double,
    // whatever the locale. So 2.5 stays "2.5", 3 comes out as "3" and gets ".0" below, and 100000
    // comes out as "1e+05", where the "e" keeps the ending off.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, error == std::errc() ? end : buffer);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

double roundedToTenth(double value) {
    if (!std::isfinite(value)) return 0;
    // Works in whole tenths: 12.34 becomes 123.4, then 123, then 12.3.
    return static_cast<double>(roundedInt(value * 10)) / 10;
}

std::string removingFullStops(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A stop between two digits stays, since it separates parts of a number or a time: "10.30"
        // is kept, while "a.m." becomes "am". The neighbours are read from the input and not from
        // the output, so stops already dropped don't matter. The bounds are tested first, and a
        // stop at either end is dropped.
        const bool betweenDigits =
            i > 0 && i + 1 < text.size() && digit(text[i - 1]) && digit(text[i + 1]);
        if (text[i] == '.' && !betweenDigits) continue;
        out += text[i];
    }
    return out;
}

std::string shortTimeText(Foundation::Date date) {
    // The formatter's own time style follows the phone's 12- or 24-hour setting.
    Foundation::DateFormatter formatter;
    formatter.setDateStyle(Foundation::DateFormatter::Style::none);
    formatter.setTimeStyle(Foundation::DateFormatter::Style::shortStyle);
    return formatter.string(date);
}

std::string measurementDateLine(Foundation::Date date, std::string_view shortTime) {
    // Only the day is upper-cased; the time keeps its letters as they came. The stops are removed
    // from the joined line, so both halves follow the same rule.
    return removingFullStops(uppercased(dayMonthString(date)) + ", " + std::string(shortTime));
}

std::string measurementDateLine(Foundation::Date date) {
    return measurementDateLine(date, shortTimeText(date));
}

bool isSmallDevice() {
    return Device::isCompactLayout();
}

void bindPressEffect(const std::shared_ptr<UIView>& touched, const std::shared_ptr<UIView>& scaled,
                     Rx::DisposeBag& bag) {
    using State = UIGestureRecognizer::State;
    auto press = Foundation::makeShared<UILongPressGestureRecognizer>();
    // With no minimum duration the recogniser begins at touch-down, and because it doesn't cancel
    // touches, the view's own controls still get them.
    press->setMinimumPressDuration(0);
    press->setCancelsTouchesInView(false);
    const auto alongside = makeAlongsideEveryoneDelegate();
    press->setDelegate(alongside);
    touched->addGestureRecognizer(press);
    auto pan = Foundation::makeShared<UIPanGestureRecognizer>();
    pan->setDelegate(alongside);
    pan->setCancelsTouchesInView(false);
    scaled->addGestureRecognizer(pan);

    std::weak_ptr<UIView> weak = scaled;
    const auto pressed = gestureEvents(press)
                             .filter([alongside](const std::shared_ptr<UILongPressGestureRecognizer>& r) {
                                 const auto s = r->state();
                                 // The changed state is left out on purpose: the map below would
                                 // turn it into false and end the press at the first small move of
                                 // the finger.
                                 return s == State::began || s == State::ended ||
                                        s == State::failed || s == State::cancelled;
                             })
                             .map([](const std::shared_ptr<UILongPressGestureRecognizer>& r) {
                                 return r->state() == State::began;
                             });
    const auto panned = gestureEvents(pan)
                            .filter([](const std::shared_ptr<UIPanGestureRecognizer>& r) {
                                // Once a drag moves over the scaled view it reports false, so the
                                // view returns to its size even though the finger is still down.
                                return r->state() == State::changed;
                            })
                            .map([](const std::shared_ptr<UIPanGestureRecognizer>&) { return false; });
    Rx::Observable<bool>::merge({pressed, panned})
        .subscribe([weak](const bool& down) {
            if (const auto view = weak.lock()) animatePressScale(*view, down);
        })
        .disposed(bag);
}

Rx::Observable<HealthMonitor::InterpretationType>
tapStream(const std::shared_ptr<UIView>& view, HealthMonitor::InterpretationType type) {
    std::weak_ptr<UIView> weak = view;
    // The recogniser is made anew for each subscription and removed when that is disposed, so
    // nothing is attached until someone subscribes. If the view is gone by then, the stream stays
    // silent and doesn't complete.
    return Rx::Observable<HealthMonitor::InterpretationType>::create(
        [weak, type](const Rx::AnyObserver<HealthMonitor::InterpretationType>& observer) {
            const auto view = weak.lock();
            if (!view) return Rx::Disposable();
            auto tap = Foundation::makeShared<UITapGestureRecognizer>();
            view->addGestureRecognizer(tap);
            const auto id = tap->addTarget([weak, observer, type](UIGestureRecognizer& r) {
                if (r.state() != UIGestureRecognizer::State::ended || weak.expired()) return;
                observer.onNext(type);
            });
            // The view owns the recogniser, so the disposal needs only a weak hold on it. The
            // target is removed even if the view has gone, which also lets go of the observer.
            std::weak_ptr<UITapGestureRecognizer> weakTap = tap;
            return Rx::Disposable([weak, weakTap, id] {
                const auto view = weak.lock();
                const auto tap = weakTap.lock();
                if (!tap) return;
                tap->removeTarget(id);
                if (view) view->removeGestureRecognizer(tap);
            });
        });
}

void showTrend(UIImageView& arrow, UILabel& delta, const TrendResult& trend, TrendLook look,
               const std::string& unit) {
    using HealthMonitor::TrendDirection;
    switch (trend.second) {
    case TrendDirection::noChanged:
        arrow.setHidden(true);
        delta.setHidden(true);
        break;
    case TrendDirection::increased:
        // The arrow shows the direction and the colour the judgement: a rise is green where rising
        // is good and red otherwise, and the decreased case swaps the two.
        arrow.setImage(UIImage::named(look.riseIsGood ? "HRVResult/TrendDirection/ico_green_up"
                                                      : "HRVResult/TrendDirection/ico_red_up"));
        delta.setTextColor(namedColor(look.riseIsGood ? "secondary_green" : "secondary_red"));
        break;
    case TrendDirection::decreased:
        arrow.setImage(UIImage::named(look.riseIsGood ? "HRVResult/TrendDirection/ico_red_down"
                                                      : "HRVResult/TrendDirection/ico_green_down"));
        delta.setTextColor(namedColor(look.riseIsGood ? "secondary_red" : "secondary_green"));
        break;
    }
    // A value of 3 reads "3.0 ms" with the unit "ms" and "3.0" with an empty one, so no space
    // trails.
    delta.setText(unit.empty() ? shortestDecimal(trend.first)
                               : shortestDecimal(trend.first) + " " + unit);
}

std::vector<std::int64_t>
trendValues(const HealthVariability& item, const std::vector<HealthVariability>& earlier,
            const std::function<double(const HealthVariability&)>& value) {
    // The measurement itself comes first and the earlier ones follow in the order given, so the
    // result is never empty and has one entry more than earlier. Each value is rounded on its own.
    std::vector<std::int64_t> values{roundedInt(value(item))};
    for (const auto& e : earlier) values.push_back(roundedInt(value(e)));
    return values;
}

} // namespace HRVResult
