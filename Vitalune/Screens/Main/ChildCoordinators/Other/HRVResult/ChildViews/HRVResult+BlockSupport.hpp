#pragma once
// What the blocks of the result screen share: the screen's interpreter and trend functions, fonts
// and colours by name, the number and date texts, the small-device rule, the cards' press effect
// and tap streams, and the trend arrow with its delta. Main queue for the view helpers; the text
// functions are pure.

#include "Foundation/Date.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+TrackerResponse.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class UIImageView;
class UILabel;
class UIView;

namespace HRVResult {

using ::localized;

// The record the interpreter gives for one parameter of a measurement, texts localised.
using Interpretation = HMHealthMonitor::Interpretation;
using Interpreter =
    std::function<Interpretation(HealthMonitor::InterpretationType, const HealthVariability&)>;
// From the current value and the earlier ones (newest first) to the signed change, a multiple of
// 0.1, and its direction.
using TrendResult = std::pair<double, HealthMonitor::TrendDirection>;
using Trend = std::function<TrendResult(const std::vector<std::int64_t>&)>;

// The font resource at `size` points; the system font of that size when it cannot be loaded (the
// entry screens' own, so a source that brings in both names one function).
using EntryStyle::font;
// A hex text ("#RRGGBB" or "RRGGBB") at `alpha`; clear when the text is not a colour.
[[nodiscard]] UIColor hexColor(std::string_view hex, CGFloat alpha = 1);
// A colour resource at `alpha`; gray when the catalogue lacks it (a resource test rules it out).
[[nodiscard]] UIColor namedColor(std::string_view name, CGFloat alpha = 1);

// Upper case by the root locale's rules (a Turkish locale still gives "I").
[[nodiscard]] std::string uppercased(std::string text);
// The whole number of `value` in plain decimal (0 for a value that is not finite).
[[nodiscard]] std::string roundedText(double value);
// The shortest decimal text that reads back as `value`, with ".0" on whole numbers ("2.0",
// "-0.5", "45.3"); "0.0" for a value that is not finite.
[[nodiscard]] std::string shortestDecimal(double value);
// `value` rounded half away from zero to one decimal (0 when it is not finite).
[[nodiscard]] double roundedToTenth(double value);

// The text without the full stops that do not stand between two digits: "9:41 a.m." gives
// "9:41 am", "9.41" stays, "déc." gives "déc".
[[nodiscard]] std::string removingFullStops(std::string_view text);
// The measurement's date line: the day and month upper-cased, ", ", the short time of the current
// locale as the phone writes it, without the full stops of removingFullStops ("14 DEC, 9:41 AM").
[[nodiscard]] std::string measurementDateLine(Foundation::Date date, std::string_view shortTime);
[[nodiscard]] std::string measurementDateLine(Foundation::Date date);
// The short time of `date` in the current locale and time zone.
[[nodiscard]] std::string shortTimeText(Foundation::Date date);

// A four-inch phone or a tablet: the blocks' smaller sizes.
[[nodiscard]] bool isSmallDevice();

// The cards' press effect: a long press (duration 0, alongside every other recogniser, cancelling
// no touches) on `touched` shrinks `scaled` to 0.95 (0.15 s, ease out) when it begins; its end,
// failure or cancellation, or a pan on `scaled` that changes, returns it (0.15 s, ease in). Both
// views are held weakly; the subscriptions go into `bag`.
void bindPressEffect(const std::shared_ptr<UIView>& touched, const std::shared_ptr<UIView>& scaled,
                     Rx::DisposeBag& bag);
// A new tap recogniser on `view` whose every recognised tap gives `type`; nothing once the view is
// gone.
[[nodiscard]] Rx::Observable<HealthMonitor::InterpretationType>
tapStream(const std::shared_ptr<UIView>& view, HealthMonitor::InterpretationType type);

// How a tile shows a rise and a fall.
struct TrendLook {
    bool riseIsGood = false;
};
// The trend line of a tile: no change hides the arrow and the delta; a rise or a fall sets the
// arrow's image and the delta's colour (red up and green down, or green up and red down); the
// delta's text is always the change's shortest decimal, then " " and `unit` when not empty.
void showTrend(UIImageView& arrow, UILabel& delta, const TrendResult& trend, TrendLook look,
               const std::string& unit);
// A tile's list for the trend function: the current value, then the earlier ones in their order,
// each rounded to a whole number (0 when not finite).
[[nodiscard]] std::vector<std::int64_t>
trendValues(const HealthVariability& item, const std::vector<HealthVariability>& earlier,
            const std::function<double(const HealthVariability&)>& value);

} // namespace HRVResult
