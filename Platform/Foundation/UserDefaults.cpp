/*
 * Keeps named sets of preferences in memory, each backed by a JSON file, and tells observers when
 * a key's visible value changes. The file is read on first use, and a change to the stored values
 * rewrites it whole. Registered defaults form a second layer that shows through where nothing is
 * stored and is not written out. Methods gather log lines and deliveries while holding mutex_,
 * then print and deliver after releasing it, so observers can call back in. The typed getters are
 * conversions on top of object().
 */
#include "Foundation/UserDefaults.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/FileError.hpp"
#include "Foundation/FileManager.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/detail/ObserverSlot.hpp"
#include "Foundation/detail/StoredFile.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

namespace Foundation {
namespace {

// Every suite but the standard one, by name, for the life of the Process.
struct Suites {
    std::mutex mutex; // guards byName
    std::map<std::string, std::shared_ptr<UserDefaults>, std::less<>> byName;
};

// The name becomes part of a file name, so separators, NUL and the directory names "." and ".."
// are refused.
bool isFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::filesystem::path fileOfSuite(std::string_view name) {
    return FileManager::defaultManager()->preferencesDirectory() / (std::string(name) + ".json");
}

void printAll(const std::vector<std::string>& lines) {
    for (const auto& line : lines)
        print(line);
}

// The whole text must be a number: "1.5" gives 1.5, while "12px", " 1" and "+1" give nullopt.
// from_chars ignores the locale, so the decimal sign is a point everywhere.
std::optional<double> numberInText(const std::string& text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<std::int64_t> integerInText(const std::string& text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The double's value as an integer when it has no fraction and fits.
std::optional<std::int64_t> exactInteger(double value) {
    if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
    // Both bounds are exact doubles. The lower one fits in 64 bits and the upper one does not,
    // hence < on one side and >= on the other. The largest int64 would round up to 2^63 as a
    // double and make a wrong limit.
    if (value < -0x1p63 || value >= 0x1p63) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// Drops the fraction toward zero and clamps to the range, because casting a NaN or an out-of-range
// double is undefined: -2.7 gives -2 and 1e30 gives the largest int64.
std::int64_t truncated(double value) {
    if (std::isnan(value)) return 0;
    if (value <= -0x1p63) return std::numeric_limits<std::int64_t>::min();
    if (value >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(value);
}

// Throws on bad JSON, on a top level that is not an object, or on a value that does not convert.
// The result is built apart from stored_, so a failure halfway leaves nothing half loaded.
UserDefaults::Dictionary parsePreferences(const std::string& bytes) {
    const auto json = nlohmann::json::parse(bytes);
    if (!json.is_object()) throw std::invalid_argument("the top level is not an object");
    UserDefaults::Dictionary values;
    for (const auto& [key, value] : json.items())
        values.emplace(key, value.get<PropertyListValue>());
    return values;
}

} // namespace

std::shared_ptr<UserDefaults> UserDefaults::standard() {
    return Process::current().shared<UserDefaults>([] {
        return Foundation::makeShared<UserDefaults>(std::string(standardSuiteName),
                                                    fileOfSuite(standardSuiteName));
    });
}

// Returns nullptr for a name that cannot be a file name. The same name gives the same object for
// as long as the Process keeps its suites.
std::shared_ptr<UserDefaults> UserDefaults::suite(std::string_view suiteName) {
    if (!isFileName(suiteName)) return nullptr;
    // Sent to the shared standard object, so that two objects do not write over each other's file.
    if (suiteName == standardSuiteName) return standard();
    const auto suites = Process::current().shared<Suites>();
    // Held from the search to the insertion; otherwise two threads could each create an object for
    // the same suite.
    std::lock_guard lock(suites->mutex);
    auto found = suites->byName.find(suiteName);
    if (found != suites->byName.end()) return found->second;
    auto made =
        Foundation::makeShared<UserDefaults>(std::string(suiteName), fileOfSuite(suiteName));
    suites->byName.emplace(std::string(suiteName), made);
    return made;
}

UserDefaults::UserDefaults(std::string suiteName, std::filesystem::path file)
    : suiteName_(std::move(suiteName)), file_(std::move(file)) {}

UserDefaults::~UserDefaults() = default;

// Call with mutex_ held. Messages go to log for the caller to print after unlocking. Afterwards
// stored_ holds the file's values, or is empty if there was no file or it could not be used.
void UserDefaults::loadIfNeeded(std::vector<std::string>& log) const {
    if (loaded_) return;
    // Set before the attempt, so a failed load is not repeated on each access.
    loaded_ = true;
    if (!file_.empty()) detail::removeLeftoversOnce(file_);
    std::error_code error;
    // The error_code overload tells a missing file, which is normal and leaves error clear, from
    // one that cannot be examined.
    if (!std::filesystem::exists(file_, error)) {
        if (error) {
            // There may be a good file that cannot be seen, so saving is switched off rather than
            // risk replacing it.
            canSave_ = false;
            log.push_back("UserDefaults: cannot look at " + file_.string() + ": " +
                          error.message());
        }
        return;
    }
    std::string bytes;
    try {
        bytes = detail::readFile(file_);
    } catch (const FileError& failure) {
        // Unreadable is not damaged: keep the file as it is and save nothing over it.
        canSave_ = false;
        log.push_back(std::string("UserDefaults: ") + failure.what() + "; changes stay in memory");
        return;
    }
    try {
        stored_ = parsePreferences(bytes);
        return;
    } catch (const std::exception& damage) {
        log.push_back("UserDefaults: the preferences file " + file_.string() + " is damaged (" +
                      damage.what() + ")");
    }
    // Once the damaged file has been moved away, canSave_ stays true and the next save writes a
    // new file. If moving fails, saving is turned off so the damaged file is not overwritten.
    try {
        const auto aside = detail::setAside(file_);
        log.push_back("UserDefaults: kept the damaged file as " + aside.string() + "; suite \"" +
                      suiteName_ + "\" starts empty");
    } catch (const FileError& failure) {
        canSave_ = false;
        log.push_back(std::string("UserDefaults: ") + failure.what() + "; changes stay in memory");
    }
}

// Call with mutex_ held. Writes the complete contents of stored_, leaving registered defaults out.
// A failure is remembered in saveFailed_ rather than thrown.
void UserDefaults::save(std::vector<std::string>& log) {
    if (!canSave_) return;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : stored_)
        json[key] = value;
    try {
        // The replace handler substitutes invalid UTF-8 in strings; the default handler would
        // throw an exception that the FileError handler below does not catch. The permissions
        // limit the file to its owner.
        detail::writeAtomically(
            file_, json.dump(1, '\t', false, nlohmann::json::error_handler_t::replace),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        saveFailed_ = false;
    } catch (const FileError& failure) {
        // Memory holds what callers set; the next change or synchronize() tries again.
        saveFailed_ = true;
        log.push_back(std::string("UserDefaults: ") + failure.what());
    }
}

// Call with mutex_ held and the file loaded. A stored value hides a registered one for the same
// key.
std::optional<PropertyListValue> UserDefaults::lookUp(std::string_view key) const {
    const std::string name(key);
    if (const auto found = stored_.find(name); found != stored_.end()) return found->second;
    if (const auto found = registered_.find(name); found != registered_.end()) return found->second;
    return std::nullopt;
}

// Call with mutex_ held after the change, passing the value seen before it. Queues a delivery if
// the visible value differs; storing a value equal to the registered default therefore notifies
// nobody.
void UserDefaults::collect(const std::string& key, const std::optional<PropertyListValue>& before,
                           std::vector<Delivery>& deliveries) {
    auto after = lookUp(key);
    if (after == before) return;
    const auto found = observers_.find(key);
    if (found == observers_.end()) return;
    // Cancelled observers are cleared out here, when their key next changes, and a key left with
    // none loses its entry.
    std::erase_if(found->second, [](const auto& slot) { return slot->isCancelled(); });
    if (found->second.empty()) {
        observers_.erase(found);
        return;
    }
    // The slots are copied into the delivery, so the list in observers_ may change once the lock
    // is gone.
    deliveries.push_back({found->second, std::move(after)});
}

// The common path for changes to stored values. apply runs with mutex_ held and returns whether to
// save, so it must use lookUp() and stored_ directly, not the public getters that lock again.
template <class Change> void UserDefaults::change(const std::string& key, Change&& apply) {
    std::vector<std::string> log;
    std::vector<Delivery> deliveries;
    {
        std::lock_guard lock(mutex_);
        loadIfNeeded(log);
        // Taken before apply runs, since collect() can then compare the two visible values.
        const auto before = lookUp(key);
        if (apply()) save(log);
        collect(key, before, deliveries);
    }
    // From here on the lock is released, so an observer may read or set defaults.
    printAll(log);
    for (const auto& delivery : deliveries) {
        for (const auto& slot : delivery.slots)
            slot->deliver(delivery.value);
    }
}

void UserDefaults::set(PropertyListValue value, std::string_view forKey) {
    const std::string key(forKey);
    change(key, [&] {
        const auto found = stored_.find(key);
        // Setting an equal value skips the disk write, unless the last save failed; then it serves
        // as another try.
        if (found != stored_.end() && found->second == value && !saveFailed_) return false;
        stored_.insert_or_assign(key, std::move(value));
        return true;
    });
}

// Removes the stored value alone, so a registered default shows again: with 5 stored and 3
// registered, observers receive 3.
void UserDefaults::removeObject(std::string_view forKey) {
    const std::string key(forKey);
    change(key, [&] { return stored_.erase(key) > 0 || saveFailed_; });
}

// Merges into the earlier defaults: keys not named here keep theirs. Nothing is saved, and a key
// with a stored value causes no delivery because its visible value stays the same.
void UserDefaults::registerDefaults(const Dictionary& defaults) {
    std::vector<std::string> log;
    std::vector<Delivery> deliveries;
    {
        std::lock_guard lock(mutex_);
        loadIfNeeded(log);
        for (const auto& [key, value] : defaults) {
            const auto before = lookUp(key);
            registered_[key] = value;
            collect(key, before, deliveries);
        }
    }
    printAll(log);
    for (const auto& delivery : deliveries) {
        for (const auto& slot : delivery.slots)
            slot->deliver(delivery.value);
    }
}

// Changes are saved as they happen, so this writes only to retry a failed save. It does not read
// the file again. False means that memory holds values the file may lack.
bool UserDefaults::synchronize() {
    std::vector<std::string> log;
    bool inStep = false;
    {
        std::lock_guard lock(mutex_);
        loadIfNeeded(log);
        if (saveFailed_) save(log);
        inStep = canSave_ && !saveFailed_;
    }
    printAll(log);
    return inStep;
}

// Returns a copy, so callers can inspect the value without holding the lock.
std::optional<PropertyListValue> UserDefaults::object(std::string_view forKey) const {
    std::vector<std::string> log;
    std::optional<PropertyListValue> value;
    {
        std::lock_guard lock(mutex_);
        loadIfNeeded(log);
        value = lookUp(forKey);
    }
    printAll(log);
    return value;
}

// Lenient: any nonzero number counts as true, and text counts if it is one of the four listed
// words or a nonzero number. "2" is true; "0.0", "True" and "on" are false, as are dates, arrays
// and dictionaries.
bool UserDefaults::boolForKey(std::string_view key) const {
    const auto value = object(key);
    if (!value) return false;
    if (const auto* v = value->getIf<bool>()) return *v;
    if (const auto* v = value->getIf<std::int64_t>()) return *v != 0;
    if (const auto* v = value->getIf<double>()) return *v != 0;
    if (const auto* v = value->getIf<std::string>()) {
        if (*v == "true" || *v == "TRUE" || *v == "yes" || *v == "YES") return true;
        return numberInText(*v).value_or(0) != 0;
    }
    return false;
}

std::int64_t UserDefaults::integer(std::string_view forKey) const {
    const auto value = object(forKey);
    if (!value) return 0;
    if (const auto* v = value->getIf<std::int64_t>()) return *v;
    if (const auto* v = value->getIf<bool>()) return *v ? 1 : 0;
    if (const auto* v = value->getIf<double>()) return truncated(*v);
    if (const auto* v = value->getIf<std::string>()) {
        // Tried before the double route to keep large values exact: "9007199254740993" would lose
        // its last unit as a double. Text such as "3.9" falls through and gives 3, and "abc" gives
        // 0.
        if (const auto exact = integerInText(*v)) return *exact;
        return truncated(numberInText(*v).value_or(0));
    }
    return 0;
}

double UserDefaults::doubleForKey(std::string_view key) const {
    const auto value = object(key);
    if (!value) return 0;
    if (const auto* v = value->getIf<double>()) return *v;
    // Integers beyond 2^53 may be rounded here; optionalDouble() refuses those instead.
    if (const auto* v = value->getIf<std::int64_t>()) return static_cast<double>(*v);
    if (const auto* v = value->getIf<bool>()) return *v ? 1 : 0;
    if (const auto* v = value->getIf<std::string>()) return numberInText(*v).value_or(0);
    return 0;
}

std::string UserDefaults::string(std::string_view forKey) const {
    return optionalString(forKey).value_or(std::string());
}

// Stricter than boolForKey(): besides a real bool it takes the numbers 0 and 1. The number 2 or
// the text "YES" gives nullopt.
std::optional<bool> UserDefaults::optionalBool(std::string_view forKey) const {
    const auto value = object(forKey);
    if (!value) return std::nullopt;
    if (const auto* v = value->getIf<bool>()) return *v;
    if (const auto* v = value->getIf<std::int64_t>(); v && (*v == 0 || *v == 1)) return *v == 1;
    if (const auto* v = value->getIf<double>(); v && (*v == 0 || *v == 1)) return *v == 1;
    return std::nullopt;
}

std::optional<std::string> UserDefaults::optionalString(std::string_view forKey) const {
    const auto value = object(forKey);
    if (!value) return std::nullopt;
    if (const auto* v = value->getIf<std::string>()) return *v;
    return std::nullopt;
}

// All or nothing: one element that is not a string makes the whole result empty.
std::map<std::string, std::string> UserDefaults::stringDictionary(std::string_view forKey) const {
    const auto value = object(forKey);
    // Points into value, which has to outlive it.
    const auto* dictionary = value ? value->getIf<Dictionary>() : nullptr;
    if (!dictionary) return {};
    std::map<std::string, std::string> texts;
    for (const auto& [key, element] : *dictionary) {
        const auto* text = element.getIf<std::string>();
        if (!text) return {};
        texts.emplace(key, *text);
    }
    return texts;
}

namespace {
// Gives an empty list for no value, for a value that is not an array, and for an array holding
// anything but strings.
std::vector<std::string> textsOf(const std::optional<PropertyListValue>& value) {
    const auto* array = value ? value->getIf<PropertyListValue::Array>() : nullptr;
    if (!array) return {};
    std::vector<std::string> texts;
    texts.reserve(array->size());
    for (const auto& element : *array) {
        const auto* text = element.getIf<std::string>();
        if (!text) return {};
        texts.push_back(*text);
    }
    return texts;
}
} // namespace

std::vector<std::string> UserDefaults::stringArray(std::string_view forKey) const {
    return textsOf(object(forKey));
}

// Reads, compares and stores under one lock, so simultaneous calls do not lose each other's
// strings. With ["a", "b"] present, passing ["b", "c", "c"] stores ["a", "b", "c"] and returns
// ["c"].
std::vector<std::string> UserDefaults::appendNewStrings(const std::vector<std::string>& strings,
                                                        std::string_view forKey) {
    const std::string key(forKey);
    std::vector<std::string> added;
    change(key, [&] {
        // The visible value is the starting point, so strings from a registered default are copied
        // into the stored list.
        auto texts = textsOf(lookUp(key));
        // Also receives the new strings as they are found, which drops repeats within the
        // argument.
        std::set<std::string, std::less<>> known(texts.begin(), texts.end());
        for (const auto& text : strings)
            if (known.insert(text).second) added.push_back(text);
        if (added.empty()) return false;
        PropertyListValue::Array array;
        array.reserve(texts.size() + added.size());
        for (auto& text : texts) array.emplace_back(std::move(text));
        for (const auto& text : added) array.emplace_back(text);
        stored_.insert_or_assign(key, PropertyListValue(std::move(array)));
        return true;
    });
    return added;
}

// Converts only without loss: 2.0 gives 2, while 2.5 gives nullopt. Text is not parsed, unlike in
// integer().
std::optional<std::int64_t> UserDefaults::optionalInt(std::string_view forKey) const {
    const auto value = object(forKey);
    if (!value) return std::nullopt;
    if (const auto* v = value->getIf<std::int64_t>()) return *v;
    if (const auto* v = value->getIf<bool>()) return *v ? 1 : 0;
    if (const auto* v = value->getIf<double>()) return exactInteger(*v);
    return std::nullopt;
}

std::optional<double> UserDefaults::optionalDouble(std::string_view forKey) const {
    const auto value = object(forKey);
    if (!value) return std::nullopt;
    if (const auto* v = value->getIf<double>()) return *v;
    if (const auto* v = value->getIf<bool>()) return *v ? 1.0 : 0.0;
    if (const auto* v = value->getIf<std::int64_t>()) {
        const auto asDouble = static_cast<double>(*v);
        // Accepts the integer if it survives the trip to double and back. 2^53 does; 2^53 + 1
        // comes back as 2^53 and gives nullopt.
        if (exactInteger(asDouble) == *v) return asDouble;
    }
    return std::nullopt;
}

std::optional<Date> UserDefaults::optionalDate(std::string_view forKey) const {
    const auto value = object(forKey);
    if (!value) return std::nullopt;
    if (const auto* v = value->getIf<Date>()) return *v;
    return std::nullopt;
}

// Calls the observer once with the present value, nullopt if there is none, before returning the
// token.
ObservationToken UserDefaults::observe(std::string key, Observer observer) {
    auto slot = Foundation::makeShared<Slot>(std::move(observer));
    // Held until the first value is out, so a change made meanwhile on another thread is
    // delivered after it.
    std::unique_lock delivering(slot->mutex());
    std::vector<std::string> log;
    std::optional<PropertyListValue> current;
    {
        // Adding the slot and reading the value under one lock means that a change falls either
        // before the value read here or after the slot is in the list, so none is missed.
        std::lock_guard lock(mutex_);
        loadIfNeeded(log);
        auto& slots = observers_[key];
        std::erase_if(slots, [](const auto& existing) { return existing->isCancelled(); });
        slots.push_back(slot);
        current = lookUp(key);
    }
    printAll(log);
    slot->deliver(current);
    delivering.unlock();
    return Slot::token(slot);
}

} // namespace Foundation
