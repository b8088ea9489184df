#pragma once
// A driver script: one step a line, read from a file, standard input or the command line.
//
//   tap SELECTOR
//   type TEXT [into SELECTOR]        TEXT is one word or a "quoted text"
//   paste TEXT [into SELECTOR]       the whole text offered as one change
//   swipe left|right|up|down [SELECTOR]
//   swipe right edge                 a flick from the screen's left edge (the swipe back)
//   drag left|right|up|down POINTS [SELECTOR]   a finger that moves and stays down (see
//                                               AppDriver::drag)
//   drag right POINTS edge           the same from the screen's left edge
//   scroll to SELECTOR               drags the scroll views that hold the view until it shows
//   perform "NAME" on SELECTOR       the screen reader's action NAME of the view or of the
//                                    nearest view above it that offers one
//   pick YYYY-MM-DD [SELECTOR]       the date a person turns a date picker's wheels to
//   pick "TEXT" [in SELECTOR]        drags a wheel to its row showing TEXT
//   pick "HH:MM" [SELECTOR]          the time of day a person turns a time picker's wheels to
//   pick "YYYY-MM-DD HH:MM" [SELECTOR]   the day and time a person picks on a date-and-time picker
//   wait SECONDS                     on the app's clock, at most 24 hours
//   answer camera|notifications|tracking allow|deny
//   provider apple token TEXT|no-token|bytes HEX...|cancel   what the next Apple sign-in gives
//   provider google token TEXT|cancel                        what the next Google sign-in gives
//   screenshot FILE.png
//   film SECONDS DIR                 the next step's first SECONDS as one PNG per display frame
//                                    (DIR/000.png at its start, then 1/60 s apart)
//   print
//   rotate portrait|left|right       turns the device
//   press volume up|down             a press of a side volume button
//
// Blank lines and lines starting with "#" are skipped. A line that is none of these is an
// AppScriptError naming its line; so is a line longer than any step (1 MiB: input without line
// breaks, such as /dev/zero, is refused there).

#include "AppDriver/AppSelector.hpp"

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The hour and minute of "HH:MM" (or "H:MM"), 00:00 to 23:59; none for any other text.
[[nodiscard]] std::optional<std::pair<int, int>> timeOfDay(std::string_view text);
// "YYYY-MM-DD HH:MM": a day of the calendar (by its numbers) and a time of day.
[[nodiscard]] bool isCalendarDateAndTime(const std::string& text);

// Its message shows a NUL of the script as \x00, so that what() holds the whole of it.
class AppScriptError : public std::runtime_error {
public:
    explicit AppScriptError(const std::string& message);
};

struct AppStep {
    enum class Kind {
        tap,
        type,
        paste,
        swipe,
        pick,
        pickRow,
        wait,
        answer,
        provider,
        screenshot,
        print,
        scrollTo,
        rotate,
        drag,
        film,
        press,
        perform,
        route
    };
    enum class Direction { left, right, up, down };
    enum class Prompt { camera, notifications, tracking };
    enum class Provider { apple, google };
    enum class ProviderAnswer { token, noToken, bytes, cancel };
    enum class Orientation { portrait, left, right };

    Kind kind = Kind::print;
    // The line as written and where it stands (1-based; 0 for a step given alone).
    std::string line;
    int lineNumber = 0;

    std::optional<AppSelector> selector; // tap and scroll to (always); type, paste, swipe, pick (optional)
    std::string text; // type, paste: the text; screenshot: the file; film: the folder; pick: the date; pickRow: the row; perform: the action; route: the route
    Direction direction = Direction::left; // swipe, drag; press: up or down
    bool fromEdge = false;                 // swipe, drag: from the screen's left edge
    double points = 0;                     // drag: how far
    double seconds = 0;
    Prompt prompt = Prompt::camera;
    bool allow = false;
    Provider provider = Provider::apple;
    ProviderAnswer providerAnswer = ProviderAnswer::cancel; // the token in `text`
    std::vector<unsigned char> bytes;                       // provider ... bytes
    Orientation orientation = Orientation::portrait;        // rotate

    // The longest `wait`, in seconds: a day on the app's clock is more than any flow waits for,
    // and a longer one would keep the driver running its timers for ever.
    static constexpr double maximumWait = 24 * 60 * 60;
    // The longest `drag`, in points: many times any screen's span (a finger leaves the screen
    // long before), so that no drag takes views to where no number describes them.
    static constexpr double maximumDrag = 10000;

    // One line; none for a blank or comment line.
    [[nodiscard]] static std::optional<AppStep> parse(const std::string& line, int lineNumber = 0);
};

// Every step of a script, in order. Throws AppScriptError at the first bad line, and at a line
// longer than Foundation::maximumInputLine before reading more of it.
[[nodiscard]] std::vector<AppStep> parseAppScript(std::istream& in);
