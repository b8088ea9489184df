/*
 * Drives a store handle through its public calls (writes, queries, counts, row-by-row reads,
 * opens) and checks the results against literal expectations. Tests on the store fixture work in
 * that fixture's directory: they open a handle, fill it in a write block and read back through the
 * same or a later handle. Where the handle's own answer would prove too little, the helpers at the
 * top go to the SQLite file over a second connection, or its bytes are compared before and after.
 * Tests that compare bytes let the writing handle go out of scope first, so that the file has
 * settled. The last tests cover the stop on a store that cannot be opened and the wording of its
 * error.
 */
#include "StoreFixture.hpp"

#include "Foundation/Shared.hpp"
#include "ObjectStore/Errors.hpp"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <cmath>
#include <latch>
#include <limits>
#include <thread>
#include <vector>

namespace database_test {

using namespace ObjectStoreTesting;

namespace {

// Reads one text straight from a store file, bypassing the store.
std::string rawText(const std::filesystem::path& path, const std::string& sql) {
    // The connection is read-only, so looking at a file cannot create or change it. Failures are
    // recorded with EXPECT rather than ASSERT because ASSERT returns without a value and so cannot
    // be used in a function that returns one.
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
    std::string text;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        // SQLite owns these characters and frees them when the statement is finalized, so they are
        // copied into the result first. A NULL column has no characters and is reported as
        // "<null>", which keeps it distinct from a text.
        const auto* chars = sqlite3_column_text(statement, 0);
        text = chars ? reinterpret_cast<const char*>(chars) : "<null>";
    }
    // The statement has to go before the connection: sqlite3_close refuses with SQLITE_BUSY while
    // a statement is still alive, and the connection would stay open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return text;
}

// How SQLite would answer `sql` over the file: the details of its query plan, one a line.
std::string queryPlan(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // With this prefix SQLite only describes how it would run the query; the query itself is not
    // executed, so the rows in the file do not appear in the result.
    EXPECT_EQ(sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &statement, nullptr),
              SQLITE_OK);
    std::string plan;
    // The rows of a plan have four columns, and the readable description is the last one, index 3.
    // A plan may have several steps, so callers search the joined text instead of comparing it
    // whole.
    while (sqlite3_step(statement) == SQLITE_ROW)
        plan += std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 3))) + "\n";
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return plan;
}

// Changes a store file behind the handle's back, to plant contents that the store's own writing
// would not produce. It returns void so that ASSERT can leave at the first failing call.
void rawExecute(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Keeps the order of the records, so comparing its result checks order as well as membership. A
// query that did not read "id" yields empty entries here, one for each record.
std::vector<std::string> ids(const std::vector<Record>& records) {
    std::vector<std::string> result;
    for (const auto& record : records)
        result.push_back(record["id"].asText());
    return result;
}

using DatabaseTest = StoreTest;

// One record per case goes through a full write and read. The cases aim at values that a detour
// through text or a narrower type would damage: infinities, the smallest positive double (5e-324),
// an empty list, and an optional zero that must not turn into an absent value.
TEST_F(DatabaseTest, EveryValueKindReadsBackAsWritten) {
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* id;
        double number;
        NumberList intervals;
        Value maybeNumber;
    };
    // The last column also steers the optional text and count below: where it is null, those are
    // absent too. The case "single" has 0.0 there, which is present, so a check for zero in place
    // of null would show up.
    const Case cases[] = {
        {"plain", 72.25, {812, 790.5, 805}, 1.5},
        {"infinities", infinity, {infinity, -infinity, 0.1}, -infinity},
        {"empty list", -infinity, {}, Value()},
        {"single", 1e-300, {5e-324}, 0.0},
    };
    auto db = open();
    db->write([&](Transaction& transaction) {
        for (const auto& c : cases) {
            Record record(sample);
            // The count is -(2^53 + 1), which a double cannot hold: passing through one would give
            // -9007199254740992. The tag "c,d" contains a comma, so a list merely joined with
            // commas would come back with one entry too many.
            record.set("id", c.id)
                .set("date", Foundation::Date{757382400.123456})
                .set("flag", true)
                .set("count", std::int64_t{-9007199254740993})
                .set("number", c.number)
                .set("single", 0.1)
                .set("name", "Ünïcode ✓")
                .set("bytes", Data{0, 1, 255})
                .set("intervals", c.intervals)
                .set("tags", TextList{"a", "", "c,d"})
                .set("maybeNumber", c.maybeNumber)
                .set("maybeName", c.maybeNumber.isNull() ? Value() : Value(""))
                .set("maybeCount", c.maybeNumber.isNull() ? Value() : Value(0));
            transaction.add(record);
        }
    });
    const auto records = db->objects(sample);
    ASSERT_EQ(records.size(), std::size(cases));
    // Records are paired with cases by position, which relies on an unsorted read giving the order
    // of insertion. Sorted by id, "empty list" would come first and the pairs would not match.
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& c = cases[i];
        const auto& r = records[i];
        SCOPED_TRACE(c.id);
        EXPECT_EQ(r["date"], Value(Foundation::Date{757382400.123456}));
        EXPECT_EQ(r["flag"], Value(true));
        EXPECT_EQ(r["count"], Value(std::int64_t{-9007199254740993}));
        EXPECT_EQ(r["number"], Value(c.number));
        // The property keeps single precision, so 0.1 comes back as the nearest float widened to
        // double, about 0.10000000149, and not as the double 0.1.
        EXPECT_EQ(r["single"], Value(static_cast<double>(0.1f)));
        EXPECT_EQ(r["name"], Value("Ünïcode ✓"));
        EXPECT_EQ(r["bytes"], Value(Data{0, 1, 255}));
        EXPECT_EQ(r["intervals"], Value(c.intervals));
        EXPECT_EQ(r["tags"], Value(TextList{"a", "", "c,d"}));
        EXPECT_EQ(r["maybeNumber"], c.maybeNumber);
        EXPECT_EQ(r["maybeName"], c.maybeNumber.isNull() ? Value() : Value(""));
    }
    // Pins the stored form of a number list: commas between entries, and a whole number written
    // with a decimal part, so 812 becomes 812.0. Files already written depend on this form.
    EXPECT_EQ(rawText(db->path(), "SELECT intervals FROM Sample WHERE id = 'plain'"),
              "812.0,790.5,805.0");
    EXPECT_EQ(rawText(db->path(), "SELECT intervals FROM Sample WHERE id = 'empty list'"), "");
}

// SQLite turns a NaN bound as a number into NULL, which is also how an absent value looks. The
// store therefore has to keep the two apart itself, and the pair of records here, one with NaN and
// one without a value, checks that it does.
TEST_F(DatabaseTest, NaNStaysNaNAndStaysApartFromAbsent) {
    auto db = open();
    db->write([&](Transaction& transaction) {
        auto record = sampleRecord("nan");
        record.set("number", std::nan(""))
            .set("single", std::nan(""))
            .set("maybeNumber", std::nan(""));
        record.set("date", Foundation::Date{std::nan("")})
            .set("intervals", NumberList{std::nan(""), 1});
        transaction.add(record);
        transaction.add(sampleRecord("absent"));
    });
    const auto stored = db->object(sample, "nan");
    ASSERT_TRUE(stored);
    // NaN compares unequal to itself, so EXPECT_EQ would fail even on a correct result; the tests
    // ask std::isnan instead.
    EXPECT_TRUE(std::isnan((*stored)["number"].asDouble()));
    EXPECT_TRUE(std::isnan((*stored)["single"].asDouble()));
    EXPECT_TRUE(std::isnan((*stored)["maybeNumber"].asDouble()));
    EXPECT_TRUE(std::isnan((*stored)["date"].asDate().timeIntervalSinceReferenceDate));
    EXPECT_TRUE(std::isnan((*stored)["intervals"].asNumberList()[0]));
    EXPECT_TRUE(db->object(sample, "absent")->operator[]("maybeNumber").isNull());

    // Unequal to and unordered against everything, as NaN is.
    const auto matching = [&](Comparison comparison, Value value) {
        return ids(db->objects(Query(sample).where("number", comparison, std::move(value))));
    };
    // The record "absent" keeps the fixture's number, which the four results together place at 0.
    // It lies above -1 and below 1, while the NaN record matches neither ordering. Equality with
    // NaN finds nothing, and "not equal to 0" finds only the NaN record.
    EXPECT_EQ(matching(Comparison::greater, -1.0), std::vector<std::string>{"absent"});
    EXPECT_EQ(matching(Comparison::less, 1.0), std::vector<std::string>{"absent"});
    EXPECT_EQ(matching(Comparison::equal, std::nan("")), std::vector<std::string>{});
    EXPECT_EQ(matching(Comparison::notEqual, 0.0), std::vector<std::string>{"nan"});
}

// An unsorted read follows the order of insertion, so updating "b" must leave its row where it is.
// SQLite's REPLACE would delete the row and insert a new one, which would move "b" behind "c".
TEST_F(DatabaseTest, AddingAStoredKeyUpdatesInPlaceAndKeepsStoreOrder) {
    auto db = open();
    db->write([&](Transaction& transaction) {
        for (const auto* id : {"a", "b", "c"})
            transaction.add(sampleRecord(id, 1));
    });
    db->write([&](Transaction& transaction) { transaction.add(sampleRecord("b", 2)); });
    const auto records = db->objects(sample);
    EXPECT_EQ(ids(records), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(records[1]["count"], Value(2));
}

TEST_F(DatabaseTest, HostileTextsAreStoredAsTheyAreAndNeverRunAsSQL) {
    // Each text is used as key, as name and as a list entry, so it passes through the ways a value
    // can reach a statement here: insert, filter, membership test and delete.
    const std::vector<std::string> texts = {
        "Robert'); DROP TABLE Sample; --",
        "\"quoted\" 'single' ; SELECT * FROM sqlite_master; ",
        "x' OR '1'='1",
        "ATTACH DATABASE '/tmp/evil.db' AS evil; PRAGMA user_version = 99;",
    };
    auto db = open();
    db->write([&](Transaction& transaction) {
        for (const auto& text : texts) {
            auto record = sampleRecord(text);
            record.set("name", text).set("tags", TextList{text});
            transaction.add(record);
        }
    });
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        // Finding exactly one object is the point. Pasted into the statement, the third text would
        // read name = 'x' OR '1'='1', which is true for all four rows.
        const auto found = db->objects(Query(sample).where("name", Comparison::equal, text));
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0]["id"], Value(text));
        EXPECT_EQ(found[0]["tags"], Value(TextList{text}));
    }
    EXPECT_EQ(db->objects(Query(sample).whereIn("id", {Value(texts[2]), Value("x")})).size(), 1u);
    // Removes the object whose key contains a DROP TABLE. The table must survive with one object
    // fewer, three of the four.
    db->write([&](Transaction& transaction) { EXPECT_TRUE(transaction.remove(sample, texts[0])); });
    EXPECT_EQ(db->objects(sample).size(), texts.size() - 1);
    // The last text tries to set this number to 99, so an unchanged 6 shows that its second
    // statement did not run either.
    EXPECT_EQ(rawText(db->path(), "PRAGMA user_version"), "6");
}

// Five rows with a tie: "a" and "c" both have count 3. The flag is true for odd counts, so only
// "d" (2) has it false, and "d" is also the one row whose optional count is absent.
TEST_F(DatabaseTest, QueriesFilterWithAndSortStablyAndFindByKey) {
    auto db = open();
    db->write([&](Transaction& transaction) {
        const std::pair<const char*, int> rows[] = {
            {"a", 3}, {"b", 1}, {"c", 3}, {"d", 2}, {"e", 5}};
        for (const auto& [id, count] : rows) {
            auto record = sampleRecord(id, count);
            record.set("flag", count % 2 == 1)
                .set("maybeCount", count == 2 ? Value() : Value(count));
            transaction.add(record);
        }
    });
    using V = std::vector<std::string>;
    EXPECT_EQ(ids(db->objects(Query(sample).sorted("count"))), (V{"b", "d", "a", "c", "e"}));
    // Descending order reverses the counts but not the ties: "a" still precedes "c", as they were
    // stored. Reversing the ascending list would give e, c, a, d, b.
    EXPECT_EQ(ids(db->objects(Query(sample).sorted("count", false))), (V{"e", "a", "c", "d", "b"}));
    EXPECT_EQ(ids(db->objects(Query(sample)
                                  .where("count", Comparison::greaterOrEqual, 2)
                                  .where("flag", Comparison::equal, true))),
              (V{"a", "c", "e"}));
    EXPECT_EQ(
        ids(db->objects(Query(sample).where("count", Comparison::less, 3).sorted("id", false))),
        (V{"d", "b"}));
    // Comparing with an absent value has to find absent ones. In plain SQL, "= NULL" is true for
    // no row, so the filter needs a null-aware comparison.
    EXPECT_EQ(ids(db->objects(Query(sample).where("maybeCount", Comparison::equal, Value()))),
              V{"d"});
    // An absent count differs from 3, so "d" belongs to the result. SQL's "<>" yields NULL for
    // that row and would drop it silently.
    EXPECT_EQ(ids(db->objects(Query(sample).where("maybeCount", Comparison::notEqual, 3))),
              (V{"b", "d", "e"}));
    // The result follows store order, not the order of the list, which names "e" before "a". A key
    // that is not stored, such as "zz", simply adds nothing.
    EXPECT_EQ(ids(db->objects(Query(sample).whereIn("id", {Value("e"), Value("a"), Value("zz")}))),
              (V{"a", "e"}));
    EXPECT_EQ(db->object(sample, "c").value()["count"], Value(3));
    EXPECT_FALSE(db->object(sample, "zz"));
    EXPECT_EQ(db->first(Query(sample).sorted("count", false)).value()["id"], Value("e"));

    // An unknown property or a value of the wrong kind is refused while the query is being built,
    // before a database is involved. A type the handle was not opened with can only be noticed by
    // the handle, so that error comes from the read below.
    EXPECT_THROW((void)Query(sample).where("missing", Comparison::equal, 1), UnknownProperty);
    EXPECT_THROW((void)Query(sample).where("count", Comparison::equal, "text"),
                 std::invalid_argument);
    EXPECT_THROW((void)db->objects(Query(Foundation::makeShared<const ObjectSchema>(
                     "Undeclared", std::vector<Property>{{"id", PropertyType::text}}, "id"))),
                 UnknownProperty);
}

// A limit keeps the first objects of the query's order; a count counts what the query gives (its
// filter, and its limit), without the sort.
TEST_F(DatabaseTest, ALimitKeepsTheFirstInTheQuerysOrderAndACountCountsWhatItGives) {
    auto db = open();
    db->write([&](Transaction& transaction) {
        const std::pair<const char*, int> rows[] = {
            {"a", 3}, {"b", 1}, {"c", 3}, {"d", 2}, {"e", 5}};
        for (const auto& [id, count] : rows)
            transaction.add(sampleRecord(id, count));
    });
    using V = std::vector<std::string>;
    // The limit applies after the sort: descending counts are 5, 3, 3, 2, 1, so three objects are
    // e, a and c. Applied before the sort it would keep a, b and c instead.
    EXPECT_EQ(ids(db->objects(Query(sample).sorted("count", false).limit(3))), (V{"e", "a", "c"}));
    EXPECT_EQ(ids(db->objects(Query(sample).sorted("count").limit(2))), (V{"b", "d"}));
    // Zero is a real limit that gives no objects, not a sign for "no limit". A limit above the
    // number of objects, as in the next check, gives them all.
    EXPECT_EQ(ids(db->objects(Query(sample).limit(0))), V{});
    EXPECT_EQ(ids(db->objects(Query(sample).limit(9))), (V{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(ids(db->objects(Query(sample).where("count", Comparison::equal, 3).limit(1))), V{"a"});
    EXPECT_EQ(db->count(Query(sample)), 5u);
    EXPECT_EQ(db->count(Query(sample).where("count", Comparison::greaterOrEqual, 3)), 3u);
    // Three objects have a count of at least 3, but the limit caps the answer at 1, matching the
    // number of records the same query would return.
    EXPECT_EQ(db->count(Query(sample).where("count", Comparison::greaterOrEqual, 3).limit(1)), 1u);
    EXPECT_EQ(db->count(Query(sample).where("count", Comparison::greater, 5)), 0u);
    EXPECT_EQ(db->count(Query(sample).sorted("count", false).limit(9)), 5u);
}

// An index over several properties is made as a file that lacks it opens for writing, its objects
// and their order kept; a query reading only the index's properties is answered from the index.
// A file opened for reading alone is read without it and left as it is.
TEST_F(DatabaseTest, AnIndexOverSeveralPropertiesIsMadeAsAnOlderFileOpensAndAnswersItsReads) {
    auto config = configuration();
    {
        // The first handle knows no index over several properties. It lives in its own scope so
        // that it is closed, and its write-ahead log merged, before the file's bytes are taken
        // below.
        auto db = Database::open(config);
        db->write([&](Transaction& transaction) {
            for (const auto& [id, count] : {std::pair{"b", 2}, {"a", 1}, {"c", 2}})
                transaction.add(sampleRecord(id, count).set("number", 0.5 * count));
        });
    }
    // Same class, properties and key as the existing type; only the index is added. The schema
    // version stays the same too, so the index has to be made without a version step.
    const auto indexed = Foundation::makeShared<const ObjectSchema>(
        sample->className(), sample->properties(), sample->primaryKey(),
        std::vector<std::vector<std::string>>{{"count", "number"}});
    const auto path = directory / "Samples.sqlite";
    const auto indexQuery =
        "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'Sample_count_number'";
    auto reading = config;
    reading.objectTypes = {indexed, other};
    reading.readOnly = true;
    const auto bytes = fileBytes(path);
    {
        const auto db = Database::open(reading);
        // The key is not among the properties read, so the three records come back with an empty
        // id. This also shows that the query works while the file has no such index.
        EXPECT_EQ(ids(db->objects(Query(indexed).reading({"count", "number"}).sorted("count"))),
                  (std::vector<std::string>{"", "", ""}));
        EXPECT_EQ(db->count(Query(indexed)), 3u);
    }
    EXPECT_EQ(fileBytes(path), bytes);
    EXPECT_EQ(rawText(path, indexQuery), "0");

    auto writing = config;
    writing.objectTypes = {indexed, other};
    const auto db = Database::open(writing);
    EXPECT_EQ(rawText(path, indexQuery), "1");
    // Store order is still b, a, c after the index is added, so the objects were not rewritten in
    // another order.
    EXPECT_EQ(ids(db->objects(indexed)), (std::vector<std::string>{"b", "a", "c"}));
    const auto figures = db->objects(Query(indexed).reading({"count", "number"}).sorted("count", false));
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures[0]["count"], Value(2));
    EXPECT_EQ(figures[0]["number"], Value(1.0));
    EXPECT_EQ(figures[2]["count"], Value(1));
    EXPECT_EQ(figures[2]["number"], Value(0.5));
    EXPECT_EQ(figures[0]["id"], Value(""));
    // The statement has a constant where the key would be and otherwise needs only count, number
    // and rowid. SQLite keeps the rowid in each index entry, so the index alone can answer; asking
    // for one more column would force a visit to the table and the word COVERING would vanish from
    // the plan.
    EXPECT_NE(queryPlan(path, "SELECT '', \"count\", \"number\" FROM \"Sample\" "
                              "ORDER BY \"count\" DESC, rowid")
                  .find("COVERING INDEX Sample_count_number"),
              std::string::npos);
    // An index over a single property is refused in this list, and so is one that names a property
    // the type does not have.
    EXPECT_THROW((void)ObjectSchema("Bad", sample->properties(), "id", {{"count"}}),
                 std::invalid_argument);
    EXPECT_THROW((void)ObjectSchema("Bad", sample->properties(), "id", {{"count", "missing"}}),
                 std::invalid_argument);
}

// A read row by row gives what the list gives, in the query's order; a reader that throws ends
// the read there, and the handle reads and writes on afterwards.
TEST_F(DatabaseTest, AReadRowByRowGivesTheQuerysObjectsInOrderAndEndsWhereItsReaderThrows) {
    auto db = open();
    db->write([&](Transaction& transaction) {
        for (const auto& [id, count] : {std::pair{"a", 3}, {"b", 1}, {"c", 3}, {"d", 2}, {"e", 5}})
            transaction.add(sampleRecord(id, count));
    });
    using V = std::vector<std::string>;
    const auto rowIds = [&](const Query& query) {
        V seen;
        db->forEach(query, [&](Record&& record) { seen.push_back(record["id"].asText()); });
        return seen;
    };
    const struct {
        Query query;
        V expected;
    } cases[] = {
        {Query(sample), {"a", "b", "c", "d", "e"}},
        {Query(sample).sorted("count", false), {"e", "a", "c", "d", "b"}},
        {Query(sample).where("count", Comparison::less, 3).sorted("id", false), {"d", "b"}},
        {Query(sample).where("count", Comparison::greater, 9), {}},
    };
    // The same query runs row by row and as a list against one expectation, so the two ways of
    // reading cannot drift apart in filter, order or the empty case.
    for (const auto& [query, expected] : cases) {
        EXPECT_EQ(rowIds(query), expected);
        EXPECT_EQ(ids(db->objects(query)), expected);
    }

    struct Enough {};
    V seen;
    // The reader stores the id before it throws, so seen holds the row that ended the read as
    // well: b (count 1) and d (count 2). The exception arrives with its own type, not wrapped in a
    // store error.
    EXPECT_THROW(db->forEach(Query(sample).sorted("count"),
                             [&](Record&& record) {
                                 seen.push_back(record["id"].asText());
                                 if (seen.size() == 2) throw Enough{};
                             }),
                 Enough);
    EXPECT_EQ(seen, (V{"b", "d"}));
    // A write directly after the broken read would fail or hang if that read had left something
    // open on the handle. The new count 0 puts "f" first in the next read.
    db->write([&](Transaction& transaction) { transaction.add(sampleRecord("f", 0)); });
    EXPECT_EQ(rowIds(Query(sample).sorted("count")), (V{"f", "b", "d", "a", "c", "e"}));
}

// A query that leaves texts, data and lists unread gives them empty and every other value as
// stored, in every way of reading; other kinds of property cannot be left out.
TEST_F(DatabaseTest, PropertiesLeftUnreadReadEmptyAndTheRestAsStored) {
    auto db = open();
    db->write([&](Transaction& transaction) {
        for (const auto& [id, count] : {std::pair{"a", 3}, {"b", 1}}) {
            auto record = sampleRecord(id, count);
            record.set("name", std::string("name of ") + id)
                .set("bytes", Data{1, 2, 3})
                .set("intervals", NumberList{812, 790.5})
                .set("tags", TextList{"x", "y"})
                .set("maybeName", "kept");
            transaction.add(record);
        }
    });
    const auto query = Query(sample)
                           .leavingOut("name")
                           .leavingOut("bytes")
                           .leavingOut("intervals")
                           .leavingOut("tags")
                           .sorted("count");
    std::vector<Record> rows;
    db->forEach(query, [&](Record&& record) { rows.push_back(std::move(record)); });
    ASSERT_EQ(rows.size(), 2u);
    // Reading row by row, as a list and as a first object must agree on the left-out values too,
    // so whole records are compared, not single properties.
    EXPECT_EQ(rows, db->objects(query));
    EXPECT_EQ(db->first(query).value(), rows[0]);
    for (const auto& row : rows) {
        EXPECT_EQ(row["name"], Value(""));
        EXPECT_EQ(row["bytes"], Value(Data{}));
        EXPECT_EQ(row["intervals"], Value(NumberList{}));
        EXPECT_EQ(row["tags"], Value(TextList{}));
        EXPECT_EQ(row["maybeName"], Value("kept"));
    }
    // Sorting by count puts "b" (1) before "a" (3), the reverse of the order in which they were
    // added.
    EXPECT_EQ(rows[0]["id"], Value("b"));
    EXPECT_EQ(rows[1]["count"], Value(3));
    // The same objects read whole hold what was stored.
    EXPECT_EQ(db->object(sample, "a").value()["intervals"], Value(NumberList{812, 790.5}));

    // Numbers, dates and Booleans left out read as their zero, an optional one as absent.
    const auto few = db->objects(Query(sample).reading({"id", "name"}).sorted("id"));
    ASSERT_EQ(few.size(), 2u);
    EXPECT_EQ(few[0]["id"], Value("a"));
    EXPECT_EQ(few[0]["name"], Value("name of a"));
    // "a" was stored with count 3 and an optional name "kept". Getting 0 here and an absent name
    // below shows that these are fill-in values, so such a record must not be mistaken for the
    // stored object.
    EXPECT_EQ(few[0]["count"], Value(0));
    EXPECT_EQ(few[0]["number"], Value(0.0));
    EXPECT_EQ(few[0]["date"], Value(Foundation::Date{}));
    EXPECT_EQ(few[0]["flag"], Value(false));
    EXPECT_EQ(few[0]["maybeName"], Value());
    EXPECT_THROW((void)Query(sample).leavingOut("missing"), UnknownProperty);
    EXPECT_THROW((void)Query(sample).reading({"id", "missing"}), UnknownProperty);
}

TEST_F(DatabaseTest, DeletesAndUpdatesReportWhatTheyChanged) {
    auto db = open();
    db->write([&](Transaction& transaction) {
        for (const auto* id : {"a", "b", "c", "d"})
            transaction.add(sampleRecord(id, 1));
        transaction.add(Record(other).set("id", "o"));
    });
    db->write([&](Transaction& transaction) {
        EXPECT_EQ(
            transaction.update(Query(sample).whereIn("id", {Value("a"), Value("b")}), "flag", true),
            2u);
        // "a" already has the flag from the update before, so only "c" counts. SQLite counts each
        // matched row as changed even if the value stays the same, so the update has to pass over
        // rows that already hold it.
        EXPECT_EQ(
            transaction.update(Query(sample).whereIn("id", {Value("a"), Value("c")}), "flag", true),
            1u);
        // The first removal finds the object and the second, in the same transaction, no longer
        // does. With "d" gone no object has a false flag, so the removal by query after it reports
        // 0.
        EXPECT_TRUE(transaction.remove(sample, "d"));
        EXPECT_FALSE(transaction.remove(sample, "d"));
        EXPECT_EQ(transaction.remove(Query(sample).where("flag", Comparison::equal, false)), 0u);
    });
    EXPECT_EQ(ids(db->objects(Query(sample).where("flag", Comparison::equal, true))),
              (std::vector<std::string>{"a", "b", "c"}));
    db->write([&](Transaction& transaction) { EXPECT_EQ(transaction.removeAll(sample), 3u); });
    EXPECT_TRUE(db->objects(sample).empty());
    EXPECT_EQ(db->objects(other).size(), 1u);
}

TEST_F(DatabaseTest, AFailingWriteLeavesTheStoreAsItWas) {
    auto db = open();
    db->write([&](Transaction& transaction) { transaction.add(sampleRecord("kept", 1)); });
    // The block changes a stored object, adds a new one and then throws. Inside it both changes
    // are visible, hence two objects, but neither may outlast the exception, which must reach the
    // caller unchanged.
    EXPECT_THROW(db->write([&](Transaction& transaction) {
        transaction.add(sampleRecord("kept", 2));
        transaction.add(sampleRecord("new"));
        EXPECT_EQ(transaction.objects(Query(sample)).size(), 2u);
        throw std::runtime_error("block failed");
    }),
                 std::runtime_error);
    // Setting a required property to an absent value is accepted on the record itself; the refusal
    // comes when it is added. By then a valid record is already in the transaction, and it has to
    // be rolled back too.
    Record missingRequired(sample);
    missingRequired.set("id", "bad").set("name", Value());
    EXPECT_THROW(db->write([&](Transaction& transaction) {
        transaction.add(sampleRecord("new"));
        transaction.add(missingRequired);
    }),
                 std::invalid_argument);
    const auto records = db->objects(sample);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["count"], Value(1));
    // The handle stays usable after a rollback.
    db->write([&](Transaction& transaction) { transaction.add(sampleRecord("after")); });
    EXPECT_EQ(db->objects(sample).size(), 2u);
}

TEST_F(DatabaseTest, StoreFilesArePrivateAndStampedWithTheVersion) {
    // The handle stays open through the checks because SQLite deletes the -wal and -shm files when
    // the last connection closes.
    auto db = open();
    db->write([&](Transaction& transaction) { transaction.add(sampleRecord("a")); });
    const auto mode = [](const std::filesystem::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        // The mask drops the file-type bits and keeps the nine permission bits, so files and the
        // directory can be compared with plain octal modes.
        return info.st_mode & 0777;
    };
    EXPECT_EQ(mode(db->path()), 0600u);
    EXPECT_EQ(mode(db->path().string() + "-wal"), 0600u);
    EXPECT_EQ(mode(db->path().string() + "-shm"), 0600u);
    EXPECT_EQ(mode(directory), 0700u);
    EXPECT_EQ(rawText(db->path(), "PRAGMA user_version"), "6");
    EXPECT_EQ(rawText(db->path(), "PRAGMA journal_mode"), "wal");
}

// Programs started together (two `vitalune` commands over one new data folder) bring up one new
// file at once: each of them opens it, none fails on the lock another holds meanwhile.
TEST_F(DatabaseTest, HandlesOpeningOneNewFileAtOnceAllOpenIt) {
    constexpr int rounds = 40;
    constexpr int handles = 8;
    int failures = 0;
    std::string firstFailure;
    for (int round = 0; round < rounds; ++round) {
        // A new name for each round means that the handles compete to create a file, not to open a
        // finished one. Forty rounds of eight give the race many chances to show.
        const auto name = "Together" + std::to_string(round);
        // Holds the threads until all eight have arrived. Without it the first could finish
        // setting up the file before the last one had started.
        std::latch start(handles);
        std::vector<std::string> errors(handles);
        std::vector<std::thread> threads;
        for (int i = 0; i < handles; ++i) {
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                try {
                    [[maybe_unused]] const auto handle = Database::open(configuration(name));
                } catch (const std::exception& error) {
                    // An exception leaving a thread's function would end the program, so its text
                    // is kept instead. Each thread writes only to its own slot, and the slots are
                    // read after the joins, so no lock is needed.
                    errors[static_cast<std::size_t>(i)] = error.what();
                }
            });
        }
        for (auto& thread : threads)
            thread.join();
        for (const auto& error : errors) {
            if (error.empty()) continue;
            if (failures++ == 0) firstFailure = error;
        }
        EXPECT_EQ(rawText(directory / (name + ".sqlite"), "PRAGMA journal_mode"), "wal") << name;
        EXPECT_EQ(rawText(directory / (name + ".sqlite"), "PRAGMA user_version"), "6") << name;
    }
    EXPECT_EQ(failures, 0) << firstFailure;
}

TEST_F(DatabaseTest, StoresThatCannotBeOpenedFailWithTheirNameAndKeepTheirBytes) {
    std::filesystem::create_directories(directory);
    struct Case {
        const char* name;
        std::string contents;
    };
    // Sixteen bytes that SQLite recognises as its own, then 40 bytes of filler: 56 in all, short
    // of the 100-byte header a database needs. The zero byte is added by hand because building a
    // string from a literal stops before it.
    std::string truncatedHeader = "SQLite format 3";
    truncatedHeader.push_back('\0');
    truncatedHeader += std::string(40, '\xff');
    const Case cases[] = {
        {"Garbage", std::string(8192, 'x')},
        {"BrokenHeader", truncatedHeader},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = directory / (std::string(c.name) + ".sqlite");
        // The temporary stream closes at the end of this statement, which puts the contents on
        // disk before the store is opened.
        std::ofstream(path, std::ios::binary) << c.contents;
        try {
            (void)open(c.name);
            ADD_FAILURE() << "opened a damaged store";
        } catch (const OpenError& error) {
            EXPECT_EQ(error.storeName(), c.name);
            EXPECT_EQ(error.fatalMessage(),
                      "ObjectStore schema " + std::string(c.name) + " changed");
        }
        // A refused open must not repair, replace or empty the file, so the bytes have to be the
        // ones written above.
        EXPECT_EQ(fileBytes(path), c.contents);
    }
    auto noLocation = configuration("Nowhere");
    noLocation.fileURL.reset();
    EXPECT_THROW((void)Database::open(noLocation), OpenError);
}

TEST_F(DatabaseTest, ANewerOrDifferentSchemaIsRefusedAndLeftUntouched) {
    {
        // Writes the file with schema version 7, one above the version the default configuration
        // opens with. The scope closes the handle so that the bytes taken next are final.
        auto db = Database::open(configuration("Samples", 7));
        db->write([&](Transaction& transaction) { transaction.add(sampleRecord("a")); });
    }
    const auto path = directory / "Samples.sqlite";
    const auto before = fileBytes(path);
    EXPECT_THROW((void)open(), SchemaError);
    EXPECT_EQ(fileBytes(path), before);

    // Same version, but a column stored with another type.
    auto changed = configuration("Changed");
    // Builds a file whose "value" column holds text. The version number matches on the second
    // open, so only comparing the columns themselves can reveal the difference.
    changed.objectTypes = {Foundation::makeShared<const ObjectSchema>(
        "Other", std::vector<Property>{{"id", PropertyType::text}, {"value", PropertyType::text}},
        "id")};
    { (void)Database::open(changed); }
    EXPECT_THROW((void)open("Changed"), SchemaError);
}

TEST_F(DatabaseTest, AnOlderFileGainsTheNewColumnsAndKeepsItsObjects) {
    auto older = configuration("Samples", 5);
    older.objectTypes = {Foundation::makeShared<const ObjectSchema>(
        "Other", std::vector<Property>{{"id", PropertyType::text}}, "id")};
    {
        auto db = Database::open(older);
        db->write([&](Transaction& transaction) {
            transaction.add(Record(older.objectTypes[0]).set("id", "kept"));
        });
    }
    auto newer = configuration("Samples", 6);
    newer.objectTypes = {Foundation::makeShared<const ObjectSchema>(
        "Other",
        std::vector<Property>{{"id", PropertyType::text},
                              {"value", PropertyType::integer, false, false, Value(-1)}},
        "id")};
    // Opening is what upgrades the file: by the time the read runs, the new column exists and the
    // stored object has the declared default, -1. The stamp then moves from 5 to 6.
    auto db = Database::open(newer);
    const auto records = db->objects(newer.objectTypes[0]);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["id"], Value("kept"));
    EXPECT_EQ(records[0]["value"], Value(-1));
    EXPECT_EQ(rawText(db->path(), "PRAGMA user_version"), "6");
}

// An older file opened for reading is read as it stands: the columns added since read as an
// upgrade would fill them (a required one its default, an optional one absent), they can be
// filtered and sorted on, nothing is written, and a later read-write open still upgrades it.
TEST_F(DatabaseTest, AnOlderFileOpenedForReadingReadsTheNewColumnsWithoutChangingIt) {
    auto older = configuration("Samples", 5);
    older.objectTypes = {Foundation::makeShared<const ObjectSchema>(
        "Other", std::vector<Property>{{"id", PropertyType::text}}, "id")};
    {
        auto db = Database::open(older);
        db->write([&](Transaction& transaction) {
            for (const auto* id : {"b", "a", "c"})
                transaction.add(Record(older.objectTypes[0]).set("id", id));
        });
    }
    auto reading = configuration("Samples", 6);
    const auto type = Foundation::makeShared<const ObjectSchema>(
        "Other",
        std::vector<Property>{{"id", PropertyType::text},
                              {"value", PropertyType::integer, false, true, Value(-1)},
                              {"note", PropertyType::text, true}},
        "id");
    reading.objectTypes = {type};
    reading.readOnly = true;
    const auto path = directory / "Samples.sqlite";
    // Taken after the version 5 handle has closed, and compared again once the reading handle is
    // gone, so a late write on closing would be noticed too.
    const auto bytes = fileBytes(path);
    {
        const auto db = Database::open(reading);
        const auto records = db->objects(type);
        EXPECT_EQ(ids(records), (std::vector<std::string>{"b", "a", "c"}));
        for (const auto& record : records) {
            EXPECT_EQ(record["value"], Value(-1));
            EXPECT_TRUE(record["note"].isNull());
        }
        // The file has no "value" column at this point, so the filter has to work on the default:
        // -1 matches all three objects, and "greater than 0" below matches none.
        EXPECT_EQ(ids(db->objects(Query(type).where("value", Comparison::equal, -1).sorted("id"))),
                  (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_TRUE(db->objects(Query(type).where("value", Comparison::greater, 0)).empty());
        EXPECT_EQ((*db->object(type, Value("c")))["value"], Value(-1));
        EXPECT_THROW(db->write([&](Transaction& t) { t.add(Record(type).set("id", "d")); }),
                     StatementError);
    }
    EXPECT_EQ(fileBytes(path), bytes);
    EXPECT_EQ(rawText(path, "PRAGMA user_version"), "5");

    // The same configuration now opens for writing, which upgrades the file from 5 to 6. The older
    // objects get no note, so the last query finds only "d".
    reading.readOnly = false;
    {
        const auto db = Database::open(reading);
        db->write([&](Transaction& t) { t.add(Record(type).set("id", "d").set("note", "new")); });
    }
    EXPECT_EQ(rawText(path, "PRAGMA user_version"), "6");
    reading.readOnly = true;
    const auto db = Database::open(reading);
    EXPECT_EQ(ids(db->objects(Query(type).where("note", Comparison::equal, "new"))),
              std::vector<std::string>{"d"});
}

TEST_F(DatabaseTest, AMalformedStoredTextListIsReportedNotGuessed) {
    auto db = open();
    db->write([&](Transaction& transaction) { transaction.add(sampleRecord("a")); });
    // Plants a list that breaks off before its closing bracket. The read must throw for the whole
    // query instead of returning the record with an empty or partial list.
    rawExecute(db->path(), "UPDATE Sample SET tags = '[1, 2'");
    EXPECT_THROW((void)db->objects(sample), CorruptValue);
}

// A store opened for reading reads every commit, through the write-ahead log when one holds
// some, refuses writes, and leaves the folder as it found it; a missing file reads as empty.
TEST_F(DatabaseTest, AStoreOpenedForReadingReadsEveryCommitAndWritesNothing) {
    auto reading = configuration();
    reading.readOnly = true;
    const auto sideFiles = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order, so the names are sorted to make two
        // listings comparable. The listing includes the store file itself, not only the files
        // beside it.
        std::sort(names.begin(), names.end());
        return names;
    };
    {
        // The folder has to exist because listing a missing one throws. The store file is left out
        // on purpose: the handle then reads as empty and refuses to write.
        std::filesystem::create_directories(directory);
        const auto empty = Database::open(reading);
        EXPECT_TRUE(empty->objects(sample).empty());
        EXPECT_THROW(empty->write([&](Transaction& t) { t.add(sampleRecord("x")); }), StatementError);
        EXPECT_TRUE(sideFiles().empty()) << "a missing store is not made";
    }
    {
        auto writer = open();
        writer->write([&](Transaction& t) { t.add(sampleRecord("closed")); });
    }
    const auto before = sideFiles();
    const auto path = directory / "Samples.sqlite";
    const auto bytes = fileBytes(path);
    {
        const auto db = Database::open(reading);
        EXPECT_EQ(ids(db->objects(sample)), std::vector<std::string>{"closed"});
        EXPECT_THROW(db->write([&](Transaction& t) { t.add(sampleRecord("y")); }), StatementError);
    }
    EXPECT_EQ(sideFiles(), before);
    EXPECT_EQ(fileBytes(path), bytes);
    // A writer still open: its commit sits in the log, and a reader sees it there.
    auto writer = open();
    // The writer stays open from here to the end, so no closing merges its log into the file. A
    // reader that looked at the main file alone would miss "logged".
    writer->write([&](Transaction& t) { t.add(sampleRecord("logged")); });
    const auto db = Database::open(reading);
    EXPECT_EQ(ids(db->objects(sample)), (std::vector<std::string>{"closed", "logged"}));
}

using DatabaseDeathTest = StoreTest;

// EXPECT_DEATH runs the call in a child process and matches the text against what the child writes
// to standard error. The test itself survives and can check afterwards that the damaged file was
// left as it was.
TEST_F(DatabaseDeathTest, AStoreThatCannotBeOpenedStopsTheProgramNamingIt) {
    std::filesystem::create_directories(directory);
    const auto path = directory / "HRVHealthVariability.sqlite";
    std::ofstream(path, std::ios::binary) << std::string(4096, 'x');
    EXPECT_DEATH((void)Database::openOrStop(configuration("HRVHealthVariability")),
                 "ObjectStore schema HRVHealthVariability changed");
    EXPECT_EQ(fileBytes(path), std::string(4096, 'x'));
}

// The program's own stop for a command line: the handler gets the error after its log line and
// ends the program its own way, the file untouched.
TEST_F(DatabaseDeathTest, AStopHandlerEndsTheProgramInsteadOfTheAbort) {
    std::filesystem::create_directories(directory);
    const auto path = directory / "HRVHealthVariability.sqlite";
    std::ofstream(path, std::ios::binary) << std::string(4096, 'x');
    // The handler is installed inside the statement, so it exists only in the child process and
    // cannot affect other tests. Exit code 2 proves that the handler ended the program, since an
    // abort would end it by a signal.
    EXPECT_EXIT(
        {
            setStopHandler([](const OpenError& error) {
                std::fprintf(stderr, "handled: %s\n", error.fatalMessage().c_str());
                std::_Exit(2);
            });
            (void)Database::openOrStop(configuration("HRVHealthVariability"));
        },
        testing::ExitedWithCode(2), "handled: ObjectStore schema HRVHealthVariability changed");
    EXPECT_EQ(fileBytes(path), std::string(4096, 'x'));
}

TEST(AccessErrorTest, NamesTheStoreThePathRefusedAndTheReason) {
    // The arguments are the store's name, its file, the path that was refused and the system's
    // error number. The message names the refused path, here the folder, and not the file.
    const AccessError error("HRVHealthVariability", "/data/Documents/HRVHealthVariability.sqlite",
                            "/data/Documents", EACCES);
    EXPECT_EQ(error.reason(), "permission denied");
    EXPECT_EQ(error.fatalMessage(),
              "ObjectStore HRVHealthVariability cannot be written: /data/Documents: permission denied");
    // Code that catches the error as an OpenError must still get this message, so the call has to
    // be resolved by the object's real type. The general message would blame a changed schema.
    const OpenError& asOpenError = error;
    EXPECT_EQ(asOpenError.fatalMessage(), error.fatalMessage()) << "the stop names the true reason";
    EXPECT_EQ(AccessError("S", "/f", "/f", EROFS).reason(), "read-only file system");
}

} // namespace

} // namespace database_test
