#pragma once
// User defaults: the app's per-sandbox store of small property-list values by key. Each suite keeps
// its values in Library/Preferences/<suite>.json, loaded at first use and rewritten (atomically)
// after every change; a registration domain of defaults lives in memory only. `standard()` and
// `suite(name)` are shared instances of the Process. Thread-safe: one mutex guards the state, and
// observers are called after it is released, on the writer's thread.

#include "Foundation/Date.hpp"
#include "Foundation/ObservationToken.hpp"
#include "Foundation/PropertyListValue.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

namespace detail {
template <class... Args> class ObserverSlot;
}

class UserDefaults {
public:
    using Dictionary = PropertyListValue::Dictionary;
    // Receives the key's effective value (stored, else registered, else nullopt).
    using Observer = std::function<void(const std::optional<PropertyListValue>&)>;

    static constexpr std::string_view standardSuiteName = "Vitalune";

    // `UserDefaults.standard`.
    [[nodiscard]] static std::shared_ptr<UserDefaults> standard();
    // The suite of that name in the current process; nullptr for a name that cannot name a file
    // (empty, ".", "..", or holding "/" or a NUL).
    [[nodiscard]] static std::shared_ptr<UserDefaults> suite(std::string_view suiteName);

    // A suite stored in `file`. Use standard() or suite(): two objects over one file do not see
    // each other's changes.
    UserDefaults(std::string suiteName, std::filesystem::path file);
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;
    ~UserDefaults();

    [[nodiscard]] const std::string& suiteName() const { return suiteName_; }
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

    void set(PropertyListValue value, std::string_view forKey);
    void removeObject(std::string_view forKey);
    // Adds to the registration domain (merging with earlier registrations). A registered value is
    // what readers see for a key that holds no stored value; it is never written to the file.
    void registerDefaults(const Dictionary& defaults);
    // Writes a change whose save had failed; true when the file matches memory.
    bool synchronize();

    // The effective value: stored, else registered, else nullopt.
    [[nodiscard]] std::optional<PropertyListValue> object(std::string_view forKey) const;
    // The platform's lenient readers: false, 0 or "" when nothing usable is found. Numbers convert
    // into one another (a double is truncated), and the Boolean and number readers also read text
    // that spells a number ("12", "1.5") or a Boolean ("true", "YES"). string() reads text only.
    // (`bool` and `double` being C++ keywords, those two readers carry "ForKey".)
    [[nodiscard]] bool boolForKey(std::string_view key) const;
    [[nodiscard]] std::int64_t integer(std::string_view forKey) const;
    [[nodiscard]] double doubleForKey(std::string_view key) const;
    [[nodiscard]] std::string string(std::string_view forKey) const;

    // The strict readers: the value in the asked type, or nothing. Text is never read as a number
    // or a number as text. Exact numeric conversions are allowed: a Boolean reads as 0 or 1 and
    // the integers 0 and 1 (or doubles 0.0 and 1.0) as a Boolean; an integral double reads as an
    // integer; an integer reads as a double when the double holds it exactly.
    [[nodiscard]] std::optional<bool> optionalBool(std::string_view forKey) const;
    [[nodiscard]] std::optional<std::string> optionalString(std::string_view forKey) const;
    // Empty (never absent) unless the value is a dictionary whose values are all text.
    [[nodiscard]] std::map<std::string, std::string>
    stringDictionary(std::string_view forKey) const;
    // Empty unless the value is an array whose elements are all text.
    [[nodiscard]] std::vector<std::string> stringArray(std::string_view forKey) const;
    // One step under the lock, so writers on any thread never lose a text: the texts of `strings`
    // (the first of equal ones) that the key's text list does not hold yet are appended to it and
    // returned; the list is written only when there are such texts. A value that is not a text
    // list counts as empty.
    std::vector<std::string> appendNewStrings(const std::vector<std::string>& strings,
                                              std::string_view forKey);
    [[nodiscard]] std::optional<std::int64_t> optionalInt(std::string_view forKey) const;
    [[nodiscard]] std::optional<double> optionalDouble(std::string_view forKey) const;
    [[nodiscard]] std::optional<Date> optionalDate(std::string_view forKey) const;

    // Calls `observer` with the key's effective value at once, then after every change of it
    // (a set, a removal or a registration that changes what readers see), synchronously on the
    // changing thread. Writing an equal value is no change. Changes made at once on two threads
    // reach the observer in the order their writers get to it. Stops when the token goes.
    [[nodiscard]] ObservationToken observe(std::string key, Observer observer);

private:
    using Slot = detail::ObserverSlot<const std::optional<PropertyListValue>&>;
    struct Delivery {
        std::vector<std::shared_ptr<Slot>> slots;
        std::optional<PropertyListValue> value;
    };

    // All below run with mutex_ held; lines to log go to `log` and are printed after unlocking.
    void loadIfNeeded(std::vector<std::string>& log) const;
    void save(std::vector<std::string>& log);
    [[nodiscard]] std::optional<PropertyListValue> lookUp(std::string_view key) const;
    void collect(const std::string& key, const std::optional<PropertyListValue>& before,
                 std::vector<Delivery>& deliveries);
    template <class Change> void change(const std::string& key, Change&& apply);

    const std::string suiteName_;
    const std::filesystem::path file_;

    mutable std::mutex mutex_; // guards everything below
    mutable bool loaded_ = false;
    // Off when the file on disk could not be read or set aside: it is never overwritten then.
    mutable bool canSave_ = true;
    bool saveFailed_ = false;
    mutable Dictionary stored_;
    Dictionary registered_;
    std::map<std::string, std::vector<std::shared_ptr<Slot>>, std::less<>> observers_;
};

} // namespace Foundation
