/*
 * Turns script text into AppStep values and gives up at the first line it cannot read, so a caller
 * gets either every step or an exception. parseAppScript reads and counts the lines and hands each
 * to AppStep::parse, which chooses a branch by the first word. Within a branch `rest` is the
 * cursor: each helper takes something off its front and leaves the remainder there for the next,
 * so the order of the calls is the grammar. A line is accepted only when nothing is left over. Bad
 * syntax goes through fail, which puts the line into the message.
 */
#include "AppDriver/AppScript.hpp"

#include "Foundation/InputLine.hpp"

#include <cctype>
#include <cmath>
#include <sstream>
#include <string_view>

AppScriptError::AppScriptError(const std::string& message)
    : std::runtime_error(Foundation::nulsShown(message)) {}

namespace {

// Strips whatever std::isspace accepts, so the carriage return of a CRLF line goes too, while
// firstWord splits only at spaces and tabs. The casts are needed because std::isspace is undefined
// for a negative char, which a byte of UTF-8 text can be.
std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// The first word of `text` and, in `rest`, what follows it.
std::string_view firstWord(std::string_view text, std::string_view& rest) {
    // `text` is the function's own copy of the view, so callers may pass one variable for both
    // arguments, as in firstWord(rest, rest). When nothing is left, the word and `rest` both come
    // out empty.
    text = trim(text);
    const auto end = text.find_first_of(" \t");
    rest = end == std::string_view::npos ? std::string_view{} : trim(text.substr(end));
    return text.substr(0, end);
}

[[noreturn]] void fail(const AppStep& step, const std::string& why) {
    std::ostringstream message;
    if (step.lineNumber > 0) message << "line " << step.lineNumber << ' ';
    else message << "step ";
    message << '(' << step.line << "): " << why;
    throw AppScriptError(message.str());
}

// `source` may be the same variable as `rest`, since it is a view passed by value. An absent
// selector and a quoted one that is never closed fail with the same message, because
// AppSelector::parse returns none for both.
AppSelector requireSelector(const AppStep& step, std::string_view source, std::string_view& rest) {
    auto selector = AppSelector::parse(source, &rest);
    if (!selector) fail(step, "expected a selector (\"text\" or #id)");
    rest = trim(rest);
    return *selector;
}

// The first word as a finite number of 0 or more; else fails, saying "expected `what`".
double requireNumber(const AppStep& step, std::string_view source, std::string_view& rest,
                     const std::string& what) {
    const auto number = std::string(firstWord(source, rest));
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(number, &used);
    } catch (const std::exception&) {
        // std::stod throws for text that is no number and for one out of range. Zero characters
        // used then fails the length check below, so both end in the script's own error.
        used = 0;
    }
    // The length check refuses trailing characters: "1.5x" uses 3 of 4. An empty word needs its
    // own test, as 0 used would equal its size of 0. std::stod also reads "inf" and "nan", which
    // isfinite turns away.
    if (number.empty() || used != number.size() || !std::isfinite(value) || value < 0)
        fail(step, "expected " + what);
    return value;
}

AppStep::Direction requireDirection(const AppStep& step, std::string_view source,
                                    std::string_view& rest) {
    const auto direction = firstWord(source, rest);
    if (direction == "left") return AppStep::Direction::left;
    if (direction == "right") return AppStep::Direction::right;
    if (direction == "up") return AppStep::Direction::up;
    if (direction == "down") return AppStep::Direction::down;
    fail(step, "expected left, right, up or down");
}

// Closes a branch's grammar: without it, "print now" would pass as "print" and the extra word
// would be dropped silently.
void requireEnd(const AppStep& step, std::string_view rest) {
    if (!trim(rest).empty()) fail(step, "unexpected \"" + std::string(trim(rest)) + "\"");
}

// "YYYY-MM-DD" with a month of 1 to 12 and a day of 1 to 31 (the month's own length is checked
// when the step runs, in the app's calendar).
bool isCalendarDate(const std::string& text) {
    // Length, dashes and digits are settled before the conversions, so the std::stoi calls below
    // see exactly two digits and cannot throw.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    const int month = std::stoi(text.substr(5, 2));
    const int day = std::stoi(text.substr(8, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Digits, a colon and digits: meant as a time of day, whether or not it is one.
bool looksLikeATimeOfDay(std::string_view text) {
    // Used to tell a mistyped time from a wheel row's text: "25:00" and "7:5" count as times here,
    // "12:30:00" does not because its second colon is no digit.
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != colon && !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// Digits as in "YYYY-MM-DD HH:MM": meant as a date and a time of day, whether or not they are.
bool looksLikeADateAndTime(const std::string& text) {
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':')
        return false;
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15})
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

} // namespace

bool isCalendarDateAndTime(const std::string& text) {
    // The shape check must come first: it guarantees 16 characters, so that the two substr calls
    // stay in range and yield the first 10 characters and the "HH:MM" after the space.
    return looksLikeADateAndTime(text) && isCalendarDate(text.substr(0, 10)) &&
           timeOfDay(std::string_view(text).substr(11)).has_value();
}

std::optional<std::pair<int, int>> timeOfDay(std::string_view text) {
    const auto colon = text.find(':');
    // One or two digits before the colon and exactly two after it. "7:05" has its colon at 1 and a
    // size of 4, which fits; "07:5" has it at 2 and would need a size of 5, so it is refused.
    if (colon == std::string_view::npos || colon < 1 || colon > 2 || text.size() != colon + 3)
        return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != colon && !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    const int hour = std::stoi(std::string(text.substr(0, colon)));
    const int minute = std::stoi(std::string(text.substr(colon + 1)));
    if (hour > 23 || minute > 59) return std::nullopt;
    return std::pair{hour, minute};
}

std::optional<AppStep> AppStep::parse(const std::string& line, int lineNumber) {
    // `content`, `verb` and `rest` are views into `line`, which outlives them; whatever the step
    // keeps is copied into strings of its own.
    const auto content = trim(line);
    if (content.empty() || content.front() == '#') return std::nullopt;
    AppStep step;
    // Set before anything can fail, because fail quotes both fields.
    step.line = std::string(content);
    step.lineNumber = lineNumber;
    std::string_view rest;
    const auto verb = firstWord(content, rest);
    if (verb == "tap") {
        step.kind = Kind::tap;
        step.selector = requireSelector(step, rest, rest);
        requireEnd(step, rest);
    } else if (verb == "type" || verb == "paste") {
        step.kind = verb == "type" ? Kind::type : Kind::paste;
        // parseQuoted moves `rest` only when it succeeds, so the branches below still see the text
        // from its start. A quoted "" is accepted as an empty text, whereas a missing word is an
        // error.
        if (auto quoted = parseQuoted(rest, &rest)) {
            step.text = std::move(*quoted);
        } else if (!rest.empty() && rest.front() == '"') {
            fail(step, "the quoted text is not closed");
        } else {
            const auto word = firstWord(rest, rest);
            if (word.empty()) fail(step, "expected the text to " + std::string(verb));
            step.text = std::string(word);
        }
        rest = trim(rest);
        if (!rest.empty()) {
            // An unquoted text is one word, so "type hello world" fails here, at "world".
            const auto into = firstWord(rest, rest);
            if (into != "into") fail(step, "expected \"into SELECTOR\" after the text");
            step.selector = requireSelector(step, rest, rest);
            requireEnd(step, rest);
        }
    } else if (verb == "swipe" || verb == "drag") {
        step.kind = verb == "swipe" ? Kind::swipe : Kind::drag;
        step.direction = requireDirection(step, rest, rest);
        if (step.kind == Kind::drag) {
            // The cast to int makes the message say 10000 rather than the 10000.000000 that
            // std::to_string gives for a double.
            const auto expected = "a number of points, more than 0 and at most " +
                                  std::to_string(static_cast<int>(maximumDrag));
            step.points = requireNumber(step, rest, rest, expected);
            // requireNumber lets 0 through, so the lower bound is checked again here along with
            // the upper one.
            if (step.points <= 0 || step.points > maximumDrag) fail(step, "expected " + expected);
        }
        // Compares the whole remainder, so "edge" followed by anything else is read as a selector
        // and refused.
        if (rest == "edge") {
            // From the screen's left edge, as a person swipes back.
            if (step.direction != Direction::right)
                fail(step, "a swipe from the edge goes right, from the screen's left edge");
            step.fromEdge = true;
        } else if (!rest.empty()) {
            step.selector = requireSelector(step, rest, rest);
            requireEnd(step, rest);
        }
    } else if (verb == "perform") {
        step.kind = Kind::perform;
        auto name = parseQuoted(rest, &rest);
        if (!name) fail(step, "expected the action's \"NAME\"");
        step.text = std::move(*name);
        rest = trim(rest);
        if (firstWord(rest, rest) != "on") fail(step, "expected \"on SELECTOR\" after the name");
        step.selector = requireSelector(step, rest, rest);
        requireEnd(step, rest);
    } else if (verb == "scroll") {
        step.kind = Kind::scrollTo;
        if (firstWord(rest, rest) != "to") fail(step, "expected \"to SELECTOR\"");
        step.selector = requireSelector(step, rest, rest);
        requireEnd(step, rest);
    } else if (verb == "pick") {
        // A date (YYYY-MM-DD) or a time of day (HH:MM, bare or quoted), or a quoted date and time
        // ("YYYY-MM-DD HH:MM"), turns a date picker; any other quoted text a wheel, to its row
        // showing that text.
        if (auto quoted = parseQuoted(rest, &rest)) {
            // A quoted text is tried as a picker value first and becomes a row only if that fails:
            // "7:30" is a pick, "March" a pickRow. Texts shaped like a time or a date and time but
            // out of range, such as "25:00", are refused rather than searched for as rows.
            const bool pickerValue =
                isCalendarDate(*quoted) || timeOfDay(*quoted) || isCalendarDateAndTime(*quoted);
            if (!pickerValue && looksLikeATimeOfDay(*quoted))
                fail(step, "expected a time as \"HH:MM\" (00:00 to 23:59)");
            if (!pickerValue && looksLikeADateAndTime(*quoted))
                fail(step, "expected a date and time as \"YYYY-MM-DD HH:MM\" (a day of the calendar, 00:00 to 23:59)");
            step.kind = pickerValue ? Kind::pick : Kind::pickRow;
            step.text = std::move(*quoted);
        } else if (!rest.empty() && rest.front() == '"') {
            fail(step, "the quoted text is not closed");
        } else {
            step.kind = Kind::pick;
            // Takes a single word, so a date and time together, with the space between them, has
            // to be quoted.
            step.text = std::string(firstWord(rest, rest));
            if (!isCalendarDate(step.text) && !timeOfDay(step.text))
                fail(step, "expected a date as YYYY-MM-DD, a time as \"HH:MM\" or a row's \"quoted text\"");
        }
        rest = trim(rest);
        // The kind decides the grammar of what follows: a row's selector comes after "in", a
        // picker value's directly.
        if (step.kind == Kind::pickRow) {
            if (!rest.empty()) {
                if (firstWord(rest, rest) != "in") fail(step, "expected \"in SELECTOR\" after the text");
                step.selector = requireSelector(step, rest, rest);
                requireEnd(step, rest);
            }
        } else if (!rest.empty()) {
            step.selector = requireSelector(step, rest, rest);
            requireEnd(step, rest);
        }
    } else if (verb == "wait") {
        step.kind = Kind::wait;
        step.seconds = requireNumber(step, rest, rest, "a number of seconds, 0 or more");
        if (step.seconds > maximumWait)
            fail(step, "a wait is at most 86400 seconds (24 hours) on the app's clock");
        requireEnd(step, rest);
    } else if (verb == "answer") {
        step.kind = Kind::answer;
        const auto prompt = firstWord(rest, rest);
        if (prompt == "camera") step.prompt = Prompt::camera;
        else if (prompt == "notifications") step.prompt = Prompt::notifications;
        else if (prompt == "tracking") step.prompt = Prompt::tracking;
        else fail(step, "expected camera, notifications or tracking");
        const auto answer = firstWord(rest, rest);
        if (answer == "allow") step.allow = true;
        else if (answer == "deny") step.allow = false;
        else fail(step, "expected allow or deny");
        requireEnd(step, rest);
    } else if (verb == "provider") {
        step.kind = Kind::provider;
        const auto provider = firstWord(rest, rest);
        if (provider == "apple") step.provider = AppStep::Provider::apple;
        else if (provider == "google") step.provider = AppStep::Provider::google;
        else fail(step, "expected apple or google");
        const auto answer = firstWord(rest, rest);
        // "no-token" and "bytes" exist only for apple; with google they fall through to the final
        // else, whose message lists what that provider takes.
        const bool apple = step.provider == AppStep::Provider::apple;
        if (answer == "token") {
            step.providerAnswer = AppStep::ProviderAnswer::token;
            if (auto quoted = parseQuoted(rest, &rest)) step.text = std::move(*quoted);
            else step.text = std::string(firstWord(rest, rest));
            if (step.text.empty()) fail(step, "expected the token text");
        } else if (answer == "cancel") {
            step.providerAnswer = AppStep::ProviderAnswer::cancel;
        } else if (apple && answer == "no-token") {
            step.providerAnswer = AppStep::ProviderAnswer::noToken;
        } else if (apple && answer == "bytes") {
            step.providerAnswer = AppStep::ProviderAnswer::bytes;
            // Runs until firstWord returns an empty word, so it consumes the rest of the line and
            // every remaining word has to be a byte.
            for (auto byte = firstWord(rest, rest); !byte.empty(); byte = firstWord(rest, rest)) {
                std::size_t used = 0;
                int value = -1;
                try {
                    value = std::stoi(std::string(byte), &used, 16);
                } catch (const std::exception&) {
                    used = 0;
                }
                // "ff" gives 255 and passes, "100" gives 256 and is refused, and "0g" stops after
                // 1 of 2 characters. A conversion that throws leaves `used` at 0, which never
                // matches, as the word is not empty.
                if (used != byte.size() || value < 0 || value > 255)
                    fail(step, "expected bytes in hex, 00 to ff");
                step.bytes.push_back(static_cast<unsigned char>(value));
            }
            if (step.bytes.empty()) fail(step, "expected bytes in hex, 00 to ff");
        } else {
            fail(step, apple ? "expected token, no-token, bytes or cancel"
                             : "expected token or cancel");
        }
        requireEnd(step, rest);
    } else if (verb == "screenshot") {
        step.kind = Kind::screenshot;
        if (auto quoted = parseQuoted(rest, &rest)) step.text = std::move(*quoted);
        else step.text = std::string(firstWord(rest, rest));
        if (step.text.empty()) fail(step, "expected the PNG file to write");
        requireEnd(step, rest);
    } else if (verb == "film") {
        step.kind = Kind::film;
        step.seconds = requireNumber(step, rest, rest, "a number of seconds, more than 0");
        // 0 is a valid number to requireNumber, but a film needs some length.
        if (!(step.seconds > 0) || step.seconds > 60)
            fail(step, "a film lasts more than 0 and at most 60 seconds");
        if (auto quoted = parseQuoted(rest, &rest)) step.text = std::move(*quoted);
        else step.text = std::string(firstWord(rest, rest));
        if (step.text.empty()) fail(step, "expected the folder to write the frames to");
        requireEnd(step, rest);
    } else if (verb == "print") {
        step.kind = Kind::print;
        requireEnd(step, rest);
    } else if (verb == "route") {
        step.kind = Kind::route;
        step.text = std::string(firstWord(rest, rest));
        if (step.text != "community") fail(step, "expected community");
        requireEnd(step, rest);
    } else if (verb == "rotate") {
        step.kind = Kind::rotate;
        const auto orientation = firstWord(rest, rest);
        if (orientation == "portrait") step.orientation = Orientation::portrait;
        else if (orientation == "left") step.orientation = Orientation::left;
        else if (orientation == "right") step.orientation = Orientation::right;
        else fail(step, "expected portrait, left or right");
        requireEnd(step, rest);
    } else if (verb == "press") {
        step.kind = Kind::press;
        if (firstWord(rest, rest) != "volume") fail(step, "expected volume up or volume down");
        const auto button = firstWord(rest, rest);
        // Shares `direction` with swipe and drag; a press sets it only to up or down.
        if (button == "up") step.direction = Direction::up;
        else if (button == "down") step.direction = Direction::down;
        else fail(step, "expected volume up or volume down");
        requireEnd(step, rest);
    } else {
        fail(step,
             "unknown step \"" + std::string(verb) +
                 "\" (tap, type, paste, swipe, drag, scroll to, pick, wait, answer, provider, "
                 "screenshot, film, print, rotate, press, perform, route)");
    }
    return step;
}

std::vector<AppStep> parseAppScript(std::istream& in) {
    std::vector<AppStep> steps;
    std::string line;
    int number = 0;
    for (;;) {
        const auto read = Foundation::readInputLine(in, line);
        if (read == Foundation::InputLine::end) break;
        // Counts blank and comment lines too, though they add no step, so that the number in a
        // message matches the line in the script.
        ++number;
        if (read == Foundation::InputLine::tooLong)
            throw AppScriptError("line " + std::to_string(number) + " is longer than " +
                                 std::to_string(Foundation::maximumInputLine) +
                                 " bytes, more than a script's step holds");
        if (auto step = AppStep::parse(line, number)) steps.push_back(std::move(*step));
    }
    // A failed read can end the loop just as the end of the input does. Checking here keeps a
    // script cut short from being returned as a complete one.
    if (in.bad()) throw AppScriptError("the script could not be read");
    return steps;
}
