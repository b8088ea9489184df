/*
 * Checks the preferences store from registration and typed reading to saving, observing and
 * recovery from damaged files. The fixture launches a Process for each test, and the store keeps a
 * JSON file per suite under that process's sandbox. Process::relaunch stands for a restart: the
 * tests fetch the store again afterwards, so what they then read has come through the file.
 * Damaged files are therefore planted before the store is first asked for or before a relaunch.
 */
#include "Foundation/UserDefaults.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/FileManager.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using Foundation::Console;
using Foundation::Date;
using Foundation::Process;
using Foundation::PropertyListValue;
using Foundation::UserDefaults;

namespace {

using Seen = std::vector<std::optional<PropertyListValue>>;

// Reads in binary so that the bytes compare exactly as stored. A file that can't be opened gives
// an empty string rather than an error.
std::string storedContents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class UserDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        Console::shared().setEcho(false);
    }
    void TearDown() override { Process::terminate(); }

    // The path depends on the running process, so ask for it only after launch. Several tests keep
    // the result across a relaunch, which relies on the sandbox staying in place.
    static std::filesystem::path preferencesFile() {
        return Process::current().sandboxRoot() / "Library/Preferences" /
               (std::string(UserDefaults::standardSuiteName) + ".json");
    }
};

TEST_F(UserDefaultsTest, RegistrationNeverOverwritesAStoredValueAndIsNotPersisted) {
    auto defaults = UserDefaults::standard();
    // Stored before the registration on purpose: the 7 has to win over the registered 0, which
    // comes into view only when the stored value is removed.
    defaults->set(7, "sessionNumber");
    defaults->registerDefaults(
        {{"sessionNumber", 0}, {"passedOnboarding", false}, {"appVersion", "1.0.0"}});

    EXPECT_EQ(defaults->integer("sessionNumber"), 7);
    EXPECT_EQ(defaults->optionalBool("passedOnboarding"), false);
    EXPECT_EQ(defaults->string("appVersion"), "1.0.0");

    defaults->removeObject("sessionNumber");
    EXPECT_EQ(defaults->optionalInt("sessionNumber"), 0)
        << "the registered value shows once the stored one goes";

    defaults->set(3, "sessionNumber");
    Process::relaunch();
    Console::shared().setEcho(false);
    defaults = UserDefaults::standard();
    EXPECT_EQ(defaults->optionalInt("sessionNumber"), 3);
    // Registered values live in memory only. After the relaunch nothing has registered them again,
    // so they read as absent, while the stored 3 is back.
    EXPECT_EQ(defaults->object("passedOnboarding"), std::nullopt);
    EXPECT_EQ(defaults->object("appVersion"), std::nullopt);
}

TEST_F(UserDefaultsTest, RelaunchKeepsEveryKindOfValueApart) {
    // Values that a plain JSON file would blur: JSON has no type for data or dates and need not
    // tell 2.0 from 2. The data bytes include a zero, a byte that is not valid UTF-8 and both
    // line-end characters, which text handling could damage.
    const PropertyListValue::Dictionary values{
        {"bool", true},
        {"integer", std::int64_t{1} << 60},
        {"integralDouble", 2.0},
        {"double", 0.1},
        {"text", "1"},
        {"data", Foundation::Data{0, 255, 10, 13}},
        {"date", Date{757382400.25}},
        {"array", PropertyListValue::Array{1, "a", Date{1.0}}},
        {"dictionary",
         PropertyListValue::Dictionary{{"nested", PropertyListValue::Dictionary{{"k", 1.5}}}}},
    };
    for (const auto& [key, value] : values)
        UserDefaults::standard()->set(value, key);

    Process::relaunch();
    const auto defaults = UserDefaults::standard();
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key);
        EXPECT_EQ(defaults->object(key), value);
    }
}

TEST_F(UserDefaultsTest, SuitesKeepTheirOwnFiles) {
    UserDefaults::suite("group.widgets")->set("widget", "key");
    UserDefaults::standard()->set("app", "key");
    // Asking twice for a suite must give the same object, not two stores over one file.
    EXPECT_EQ(UserDefaults::suite("group.widgets"), UserDefaults::suite("group.widgets"));
    EXPECT_EQ(UserDefaults::suite(UserDefaults::standardSuiteName), UserDefaults::standard());
    // The suite name becomes a file name, as group.widgets.json shows below, so names that are
    // empty, stand for a folder or contain a slash get a null pointer.
    for (const auto* bad : {"", ".", "..", "a/b", "../escape"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(UserDefaults::suite(bad), nullptr);
    }

    Process::relaunch();
    EXPECT_EQ(UserDefaults::suite("group.widgets")->string("key"), "widget");
    EXPECT_EQ(UserDefaults::standard()->string("key"), "app");
    EXPECT_TRUE(std::filesystem::exists(Process::current().sandboxRoot() /
                                        "Library/Preferences/group.widgets.json"));
}

TEST_F(UserDefaultsTest, ObserverGetsTheCurrentValueThenEachChangeSynchronously) {
    auto defaults = UserDefaults::standard();
    defaults->set(true, "passedOnboarding");
    Seen seen;
    auto token =
        defaults->observe("passedOnboarding", [&](const auto& value) { seen.push_back(value); });
    // Observing delivers the present value at once, before any change, so the list starts with one
    // entry.
    ASSERT_EQ(seen, (Seen{true}));

    defaults->set(false, "passedOnboarding");
    EXPECT_EQ(seen, (Seen{true, false})) << "delivered before set() returns";
    defaults->set(false, "passedOnboarding");
    defaults->set(1, "otherKey");
    defaults->removeObject("passedOnboarding");
    defaults->removeObject("passedOnboarding");
    // Five calls add just two entries: the first set to false and the first removal, which is
    // delivered as nullopt.
    EXPECT_EQ(seen, (Seen{true, false, std::nullopt}))
        << "equal values and other keys are no change";

    token.invalidate();
    defaults->set(true, "passedOnboarding");
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(UserDefaultsTest, ObserverSeesRegistrationOnlyWhenItChangesTheEffectiveValue) {
    auto defaults = UserDefaults::standard();
    Seen unset;
    Seen stored;
    defaults->set(5, "stored");
    auto unsetToken =
        defaults->observe("unset", [&](const auto& value) { unset.push_back(value); });
    auto storedToken =
        defaults->observe("stored", [&](const auto& value) { stored.push_back(value); });

    // For "unset" the registered 0 replaces nothing and is delivered; the same registration again
    // changes nothing. For "stored" the 5 hides the registered 0, so its observer hears of neither
    // call.
    defaults->registerDefaults({{"unset", 0}, {"stored", 0}});
    defaults->registerDefaults({{"unset", 0}});
    defaults->set(2, "unset");

    EXPECT_EQ(unset, (Seen{std::nullopt, 0, 2}));
    EXPECT_EQ(stored, (Seen{5}));
}

TEST_F(UserDefaultsTest, ObserverRunsOnTheWritersThreadAndMayWriteBack) {
    auto defaults = UserDefaults::standard();
    std::vector<std::thread::id> threads;
    // The callback runs once here, on the test's own thread with no value, and once more on the
    // writer's thread. Its write goes to another key, so it does not call itself again.
    auto token = defaults->observe("count", [&](const auto& value) {
        threads.push_back(std::this_thread::get_id());
        // Calling back into the store from an observer must not deadlock.
        if (value && *value == PropertyListValue(1)) defaults->set(2, "mirror");
    });
    std::thread::id writer;
    std::thread([&] {
        writer = std::this_thread::get_id();
        defaults->set(1, "count");
    }).join();

    // The join above has ended the writer, so its entries can be read without a lock. Entry 0
    // comes from observe() and entry 1 from the write.
    ASSERT_EQ(threads.size(), 2u);
    EXPECT_EQ(threads[1], writer);
    EXPECT_EQ(defaults->integer("mirror"), 2);
}

TEST_F(UserDefaultsTest, CorruptFileIsReportedAndSetAsideUntouched) {
    const auto file = preferencesFile();
    std::filesystem::create_directories(file.parent_path());
    const std::string damaged = "{\"sessionNumber\": {\"integer\": 4}, \"cut off";
    // The temporary stream closes at the end of the statement, so the whole damaged text is on
    // disk before the store is first fetched and loads it.
    std::ofstream(file, std::ios::binary) << damaged;
    // An earlier damaged file keeps its name; the new one takes the next free one.
    std::ofstream(file.string() + ".corrupt-1") << "older";

    const auto defaults = UserDefaults::standard();
    EXPECT_EQ(defaults->optionalInt("sessionNumber"), std::nullopt);
    EXPECT_TRUE(Console::shared().contains(file.string()));
    EXPECT_EQ(storedContents(file.string() + ".corrupt-1"), "older");
    EXPECT_EQ(storedContents(file.string() + ".corrupt-2"), damaged);

    // Saving works again after the damage: the new value goes to the ordinary file name and the
    // file set aside keeps its bytes.
    defaults->set(1, "sessionNumber");
    Process::relaunch();
    EXPECT_EQ(UserDefaults::standard()->integer("sessionNumber"), 1);
    EXPECT_EQ(storedContents(file.string() + ".corrupt-2"), damaged);
}

TEST_F(UserDefaultsTest, WellFormedJsonOfTheWrongShapeCountsAsDamaged) {
    const auto file = preferencesFile();
    std::filesystem::create_directories(file.parent_path());
    // Valid JSON that breaks the expected layout, where a value is wrapped in an object naming its
    // type: a list at the top, a bare 5, an integer given as text, and data text that can't be
    // decoded.
    for (const std::string shape : {"[1, 2]", R"({"key": 5})", R"({"key": {"integer": "5"}})",
                                    R"({"key": {"data": "%%%"}})"}) {
        SCOPED_TRACE(shape);
        // Written before the relaunch, so that the store fetched afterwards has to load this shape
        // instead of answering from memory.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << shape;
        Process::relaunch();
        Console::shared().setEcho(false);
        EXPECT_EQ(UserDefaults::standard()->object("key"), std::nullopt);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // Four shapes, four files set aside: the number reaches 4 only if none of them was skipped and
    // none replaced an earlier one.
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt-4"));
}

TEST_F(UserDefaultsTest, FailedSaveKeepsTheValueAndSynchronizeRetries) {
    auto defaults = UserDefaults::standard();
    defaults->set(1, "sessionNumber");
    const auto directory = preferencesFile().parent_path();
    // With the folder moved away and a plain file under its name, the save can't create or replace
    // anything there. The folder moved away still holds the file with 1.
    std::filesystem::rename(directory, directory.string() + ".away");
    std::ofstream(directory) << "not a directory";

    defaults->set(2, "sessionNumber");
    // The value in memory is the new one although the save failed; the failure shows in the
    // console and in the false that synchronize() returns.
    EXPECT_EQ(defaults->integer("sessionNumber"), 2);
    EXPECT_TRUE(Console::shared().contains(preferencesFile().string()));
    EXPECT_FALSE(defaults->synchronize());

    std::filesystem::remove(directory);
    std::filesystem::rename(directory.string() + ".away", directory);
    // Back in place, the folder holds the old file with 1, so the 2 read after the relaunch proves
    // that the pending value was written.
    EXPECT_TRUE(defaults->synchronize());
    Process::relaunch();
    EXPECT_EQ(UserDefaults::standard()->integer("sessionNumber"), 2);
}

TEST_F(UserDefaultsTest, TypedGettersReadOnlyTheirOwnType) {
    auto defaults = UserDefaults::standard();
    defaults->registerDefaults({{"registeredFalse", false}});
    defaults->set("1", "text1");
    defaults->set(1, "int1");
    defaults->set(2, "int2");
    defaults->set(2.0, "double2");
    defaults->set(2.5, "double2.5");
    defaults->set(true, "true");
    defaults->set(Date{100.0}, "date");
    defaults->set(PropertyListValue::Dictionary{{"a", "x"}, {"b", "y"}}, "texts");
    defaults->set(PropertyListValue::Dictionary{{"a", "x"}, {"b", 1}}, "mixed");

    using O = std::optional<std::int64_t>;
    struct Case {
        const char* key;
        std::optional<bool> asBool;
        O asInt;
        std::optional<double> asDouble;
        std::optional<std::string> asString;
        std::optional<Date> asDate;
    };
    // Numbers and booleans convert only where nothing is lost: 1 reads as true but 2 is no
    // boolean, 2.0 reads as the integer 2 but 2.5 as none. Text converts to nothing, so "1" is
    // neither number nor boolean. Empty braces mean absent, which differs from the false, 0 and
    // 0.0 of the registered value.
    const Case cases[] = {
        {"neverWritten", {}, {}, {}, {}, {}},  {"registeredFalse", false, 0, 0.0, {}, {}},
        {"text1", {}, {}, {}, "1", {}},        {"int1", true, 1, 1.0, {}, {}},
        {"int2", {}, 2, 2.0, {}, {}},          {"double2", {}, 2, 2.0, {}, {}},
        {"double2.5", {}, {}, 2.5, {}, {}},    {"true", true, 1, 1.0, {}, {}},
        {"date", {}, {}, {}, {}, Date{100.0}}, {"texts", {}, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(defaults->optionalBool(c.key), c.asBool);
        EXPECT_EQ(defaults->optionalInt(c.key), c.asInt);
        EXPECT_EQ(defaults->optionalDouble(c.key), c.asDouble);
        EXPECT_EQ(defaults->optionalString(c.key), c.asString);
        EXPECT_EQ(defaults->optionalDate(c.key), c.asDate);
    }
    using Texts = std::map<std::string, std::string>;
    EXPECT_EQ(defaults->stringDictionary("texts"), (Texts{{"a", "x"}, {"b", "y"}}));
    // One value that is not text empties the whole result; the readable entry "a" is not returned
    // alone.
    EXPECT_EQ(defaults->stringDictionary("mixed"), Texts{});
    EXPECT_EQ(defaults->stringDictionary("neverWritten"), Texts{});
    EXPECT_EQ(defaults->stringDictionary("text1"), Texts{});
}

TEST_F(UserDefaultsTest, LenientReadersGiveFalseZeroOrEmpty) {
    auto defaults = UserDefaults::standard();
    defaults->set("12", "numberText");
    defaults->set("YES", "yesText");
    defaults->set(2.9, "double");
    defaults->set(Date{5.0}, "date");

    EXPECT_FALSE(defaults->boolForKey("missing"));
    EXPECT_EQ(defaults->integer("missing"), 0);
    EXPECT_EQ(defaults->doubleForKey("missing"), 0.0);
    EXPECT_EQ(defaults->string("missing"), "");

    // These readers convert where the optional ones refuse: "12" gives 12, "YES" gives true and
    // 2.9 is cut to 2. What can't be converted gives the same 0 or empty text as a missing key, so
    // callers can't tell the two apart.
    EXPECT_EQ(defaults->integer("numberText"), 12);
    EXPECT_TRUE(defaults->boolForKey("yesText"));
    EXPECT_EQ(defaults->integer("double"), 2);
    EXPECT_TRUE(defaults->boolForKey("double"));
    EXPECT_EQ(defaults->string("double"), "");
    EXPECT_EQ(defaults->integer("date"), 0);
}

} // namespace

namespace {

TEST_F(UserDefaultsTest, TextListsReadOnlyWhenEveryElementIsText) {
    const auto defaults = UserDefaults::standard();
    struct Case {
        const char* name;
        std::optional<PropertyListValue> stored;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"absent", std::nullopt, {}},
        {"texts", PropertyListValue::Array{"a", "b"}, {"a", "b"}},
        {"a number among texts", PropertyListValue::Array{"a", std::int64_t{1}}, {}},
        {"a text, not a list", PropertyListValue("a"), {}},
        {"empty list", PropertyListValue::Array{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one key, so the one without a value must remove what an earlier case may
        // have left.
        if (c.stored) defaults->set(*c.stored, "ids");
        else defaults->removeObject("ids");
        EXPECT_EQ(defaults->stringArray("ids"), c.expected);
    }
}

TEST_F(UserDefaultsTest, AppendingNewTextsReturnsOnlyTheNewOnesAndWritesOnlyThen) {
    const auto defaults = UserDefaults::standard();
    // The stored "a" must not count as present, because the 7 beside it makes the list unreadable
    // as texts. That is why "a" is returned as new, and the list is then replaced without the 7.
    // The second "b" of the call is dropped, and the order is that of first appearance.
    defaults->set(PropertyListValue::Array{"a", std::int64_t{7}}, "ids");
    EXPECT_EQ(defaults->appendNewStrings({"b", "a", "b"}, "ids"),
              (std::vector<std::string>{"b", "a"}))
        << "a list holding a number counts as empty";
    EXPECT_EQ(defaults->stringArray("ids"), (std::vector<std::string>{"b", "a"}));
    Seen seen;
    const auto token = defaults->observe("ids", [&](const auto& value) { seen.push_back(value); });
    // The single entry in seen is the one delivered by observe() itself, so a needless write of an
    // equal list would have to change the value to be noticed; the append of "c" brings the
    // second.
    EXPECT_TRUE(defaults->appendNewStrings({"a", "b"}, "ids").empty());
    EXPECT_TRUE(defaults->appendNewStrings({}, "ids").empty());
    EXPECT_EQ(seen.size(), 1u) << "nothing new, nothing written";
    EXPECT_EQ(defaults->appendNewStrings({"c"}, "ids"), std::vector<std::string>{"c"});
    EXPECT_EQ(defaults->stringArray("ids"), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(UserDefaultsTest, ConcurrentAppendsLoseNoTextAndHandEachOutOnce) {
    const auto defaults = UserDefaults::standard();
    constexpr int threads = 4;
    constexpr int perThread = 50;
    std::vector<std::vector<std::string>> added(threads);
    std::vector<std::thread> workers;
    // The index is captured by value because the loop variable moves on while the threads run.
    // Each thread fills only its own list, and the outer vector has its full size beforehand, so
    // no lock is needed.
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            // Every thread offers every id; each must be handed out to exactly one of them.
            for (int i = 0; i < perThread; ++i) {
                const auto mine = defaults->appendNewStrings({std::to_string(i)}, "ids");
                added[t].insert(added[t].end(), mine.begin(), mine.end());
            }
        });
    for (auto& worker : workers) worker.join();
    std::size_t total = 0;
    for (const auto& list : added) total += list.size();
    // 200 offers are made for 50 ids. A total above 50 means that an id was handed out twice, and
    // a shorter stored list means that one append overwrote another.
    EXPECT_EQ(total, static_cast<std::size_t>(perThread));
    EXPECT_EQ(defaults->stringArray("ids").size(), static_cast<std::size_t>(perThread));
}

} // namespace
