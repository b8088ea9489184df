/*
 * Turns queries, values and schemas into SQL text and bound parameters, and result rows back into
 * records. A Connection owns the database handle and turns failed result codes into exceptions; a
 * Statement refers to its Connection and must be destroyed before it. For a query, columnList and
 * clauseFor give the SQL, bindAll the parameters, and readRecord a record after a step that
 * returns true. Values are written both as literals (sqlLiteral) and as parameters
 * (Statement::bind), and both must agree with what Statement::column reads.
 */
#include "ObjectStore/Detail/SQLite.hpp"

#include "ObjectStore/Errors.hpp"
#include "ObjectStore/NumberList.hpp"
#include "ObjectStore/Record.hpp"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <cassert>
#include <cmath>
#include <cstdio>

namespace ObjectStore::Detail {
namespace {

// SQLite turns a bound NaN into NULL, which a required column refuses and an optional one would
// read as absent. NaN is therefore stored as this text; a REAL column keeps a text that is not a
// number literal as it is.
constexpr const char* nanText = "nan";

std::string textListText(const TextList& texts) {
    return nlohmann::json(texts).dump();
}

// Serves where SQL takes no parameter, as in the DEFAULT of a column definition. What it writes
// has to match the form Statement::bind stores for the same type.
std::string sqlLiteral(const Value& value, PropertyType type) {
    using K = Value::Kind;
    const auto textLiteral = [](const std::string& text) {
        std::string literal = "'";
        for (const char c : text) {
            literal += c;
            if (c == '\'') literal += '\'';
        }
        return literal + "'";
    };
    switch (value.kind()) {
    case K::null:
        return "NULL";
    case K::boolean:
    case K::integer:
        if (type == PropertyType::real || type == PropertyType::float32) {
            return numberText(value.asDouble());
        }
        return std::to_string(value.asInteger());
    case K::real: {
        // Rounded to float as in Statement::bind: 0.1 becomes 0.10000000149011612 by either route.
        const double number = type == PropertyType::float32
                                  ? static_cast<double>(static_cast<float>(value.asDouble()))
                                  : value.asDouble();
        if (std::isnan(number)) return textLiteral(nanText);
        // SQL has no literal for infinity; 9e999 exceeds the range of a double and SQLite reads it
        // as infinity.
        if (std::isinf(number)) return number > 0 ? "9e999" : "-9e999";
        return numberText(number);
    }
    case K::text:
        return textLiteral(value.asText());
    case K::date: {
        const double seconds = value.asDate().timeIntervalSinceReferenceDate;
        return std::isnan(seconds) ? textLiteral(nanText) : numberText(seconds);
    }
    case K::data: {
        static const char digits[] = "0123456789abcdef";
        std::string literal = "X'";
        for (const auto byte : value.asData()) {
            literal += digits[byte >> 4];
            literal += digits[byte & 15];
        }
        return literal + "'";
    }
    case K::numberList:
        return textLiteral(numberListText(value.asNumberList()));
    case K::textList:
        return textLiteral(textListText(value.asTextList()));
    }
    return "NULL";
}

std::string declaredType(const Property& property, bool primaryKey) {
    switch (property.type) {
    case PropertyType::boolean:
        return "INTEGER";
    // "INTEGER PRIMARY KEY" would make the key the rowid and lose store order; "INT" has the
    // same affinity without that.
    case PropertyType::integer:
        return primaryKey ? "INT" : "INTEGER";
    case PropertyType::real:
    case PropertyType::float32:
    case PropertyType::date:
        return "REAL";
    case PropertyType::text:
    case PropertyType::numberList:
    case PropertyType::textList:
        return "TEXT";
    case PropertyType::data:
        return "BLOB";
    }
    return "BLOB";
}

bool isNumeric(PropertyType type) {
    return type == PropertyType::real || type == PropertyType::float32 ||
           type == PropertyType::date;
}

std::string comparisonOperator(Comparison comparison) {
    switch (comparison) {
    case Comparison::equal:
        return "=";
    case Comparison::notEqual:
        // <> would yield NULL for a NULL column and drop the row; NULL IS NOT 5 is true, so an
        // absent value counts as different from 5.
        return "IS NOT";
    case Comparison::less:
        return "<";
    case Comparison::lessOrEqual:
        return "<=";
    case Comparison::greater:
        return ">";
    case Comparison::greaterOrEqual:
        return ">=";
    }
    return "=";
}

// Must be asked before binding, which would turn NaN into text that equals a stored "nan".
bool holdsNaN(const Value& value) {
    if (value.kind() == Value::Kind::real) return std::isnan(value.asDouble());
    if (value.kind() == Value::Kind::date) {
        return std::isnan(value.asDate().timeIntervalSinceReferenceDate);
    }
    return false;
}

} // namespace

namespace {
// The file as an SQLite URI: "file:" and the path with the characters a URI gives a meaning to
// escaped.
std::string fileURI(const std::filesystem::path& path, const char* query) {
    std::string uri = "file:";
    for (const char c : path.string()) {
        // An unescaped ? would begin the query part, # the fragment, and % an escape. A file named
        // a?b becomes a%3Fb.
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + query;
}
} // namespace

Connection::Connection(std::string storeName, std::filesystem::path path, Mode mode)
    : storeName_(std::move(storeName)), path_(std::move(path)) {
    // No mode sets SQLITE_OPEN_CREATE, so a missing file is an error, not a new empty store.
    // NOMUTEX drops SQLite's own locking of the handle, so two threads must not use it at once.
    int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    std::string target = path_.string();
    switch (mode) {
    case Mode::readWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Mode::readOnly:
        flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        target = fileURI(path_, "?mode=ro");
        break;
    case Mode::immutable:
        flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        target = fileURI(path_, "?immutable=1");
        break;
    case Mode::memory:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY;
        target = ":memory:";
        break;
    }
    const int resultCode = sqlite3_open_v2(target.c_str(), &db_, flags, nullptr);
    if (resultCode != SQLITE_OK) {
        // SQLite can hand out a handle even when opening fails, and the destructor does not run
        // after a throw here, so it is closed on the spot. The message is copied first because
        // closing frees it.
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(resultCode);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw OpenError("cannot open store " + storeName_ + " at " + path_.string() + ": " +
                            message,
                        storeName_, path_, resultCode);
    }
}

Connection::~Connection() {
    [[maybe_unused]] const int resultCode = sqlite3_close_v2(db_);
    assert(resultCode == SQLITE_OK && "closing a store connection failed");
}

// Call it straight after the SQLite call that gave the code: sqlite3_errmsg tells of the latest
// call on the handle, and another in between could replace the text.
void Connection::check(int resultCode, const std::string& what) const {
    if (resultCode == SQLITE_OK || resultCode == SQLITE_ROW || resultCode == SQLITE_DONE) return;
    // A statement is named by its start ("INSERT INTO "Sample""), not its whole text.
    const auto cut = what.find(" (");
    const std::string message = "store " + storeName_ + " (" + path_.string() + "): " +
                                (cut == std::string::npos ? what : what.substr(0, cut)) +
                                ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(resultCode));
    if (opening_) throw OpenError(message, storeName_, path_, resultCode);
    throw StatementError(message, storeName_, path_, resultCode);
}

void Connection::setBusyTimeout(int milliseconds) {
    check(sqlite3_busy_timeout(db_, milliseconds), "setting the busy timeout");
}

void Connection::execute(const std::string& sql) {
    check(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), sql);
}

std::int64_t Connection::changes() const {
    return sqlite3_changes64(db_);
}

bool Connection::isReadOnly() const {
    return sqlite3_db_readonly(db_, "main") == 1;
}

// Autocommit is off from BEGIN to COMMIT or ROLLBACK. SQLite rolls back by itself on some errors,
// so this can turn false without either having run.
bool Connection::inTransaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

// Only the first statement in `sql` is compiled. When that fails SQLite leaves statement_ null, so
// nothing needs finalising after the throw.
Statement::Statement(Connection& connection, const std::string& sql)
    : connection_(connection), sql_(sql) {
    connection_.check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement_, nullptr),
                      "preparing " + sql);
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

void Statement::bindText(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a caller may pass a temporary. The explicit
    // length keeps a text with a zero byte whole.
    connection_.check(sqlite3_bind_text64(statement_, index, text.data(), text.size(),
                                          SQLITE_TRANSIENT, SQLITE_UTF8),
                      "binding a text");
}

// The property's type, not the value's kind, picks the conversion. Parameters of clauseFor pass
// through here too, so 0.1 compared with a float32 column is rounded like the stored 0.1 and
// matches it.
void Statement::bind(int index, const Value& value, PropertyType type) {
    const auto bindNumber = [&](double number) {
        if (std::isnan(number)) return bindText(index, nanText);
        connection_.check(sqlite3_bind_double(statement_, index, number), "binding a number");
    };
    if (value.isNull()) {
        connection_.check(sqlite3_bind_null(statement_, index), "binding an absent value");
        return;
    }
    switch (type) {
    case PropertyType::boolean:
        connection_.check(sqlite3_bind_int64(statement_, index, value.asInteger() != 0 ? 1 : 0),
                          "binding a Boolean");
        return;
    case PropertyType::integer:
        connection_.check(sqlite3_bind_int64(statement_, index, value.asInteger()),
                          "binding an integer");
        return;
    case PropertyType::real:
        return bindNumber(value.asDouble());
    case PropertyType::float32:
        return bindNumber(static_cast<double>(static_cast<float>(value.asDouble())));
    case PropertyType::date:
        return bindNumber(value.asDate().timeIntervalSinceReferenceDate);
    case PropertyType::text:
        return bindText(index, value.asText());
    case PropertyType::data: {
        const auto& bytes = value.asData();
        // A null pointer would bind NULL, not an empty blob.
        const int resultCode = bytes.empty() ? sqlite3_bind_zeroblob(statement_, index, 0)
                                             : sqlite3_bind_blob64(statement_, index, bytes.data(),
                                                                   bytes.size(), SQLITE_TRANSIENT);
        connection_.check(resultCode, "binding data");
        return;
    }
    case PropertyType::numberList:
        return bindText(index, numberListText(value.asNumberList()));
    case PropertyType::textList:
        return bindText(index, textListText(value.asTextList()));
    }
}

bool Statement::step() {
    const int resultCode = sqlite3_step(statement_);
    if (resultCode == SQLITE_ROW) return true;
    connection_.check(resultCode, sql_);
    return false;
}

// Drops any rows. The count is that of the latest finished INSERT, UPDATE or DELETE on the
// connection, so after another kind of statement it is still the earlier one.
std::int64_t Statement::run() {
    while (step()) {
    }
    return connection_.changes();
}

// sqlite3_reset returns the error of the preceding step again, so this throws after a failed step
// where resetQuietly does not. Resetting keeps the bound values, hence the separate clearing,
// which makes them NULL.
void Statement::reset() {
    connection_.check(sqlite3_reset(statement_), "resetting " + sql_);
    connection_.check(sqlite3_clear_bindings(statement_), "clearing " + sql_);
}

void Statement::resetQuietly() noexcept {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

bool Statement::columnIsNull(int index) const {
    return sqlite3_column_type(statement_, index) == SQLITE_NULL;
}

std::int64_t Statement::columnInteger(int index) const {
    return sqlite3_column_int64(statement_, index);
}

std::string Statement::columnText(int index) const {
    // Text before size: sqlite3_column_text may convert the value, and sqlite3_column_bytes then
    // gives the converted length. NULL reads as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
    const int size = sqlite3_column_bytes(statement_, index);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

Value Statement::column(int index, const Property& property) const {
    const int storage = sqlite3_column_type(statement_, index);
    // Reverses nanText: a text in a numeric column reads as NaN, where sqlite3_column_double would
    // make 0 of "nan".
    const auto readNumber = [&]() -> double {
        if (storage == SQLITE_NULL || storage == SQLITE_TEXT) return std::nan("");
        return sqlite3_column_double(statement_, index);
    };
    // In a required property NULL goes on to the cases below and reads as a plain value, such as
    // false, 0 or NaN.
    if (storage == SQLITE_NULL && property.optional) return {};
    switch (property.type) {
    case PropertyType::boolean:
        if (storage == SQLITE_NULL) return false;
        return sqlite3_column_int64(statement_, index) != 0;
    case PropertyType::integer:
        if (storage == SQLITE_NULL) return std::int64_t{0};
        return static_cast<std::int64_t>(sqlite3_column_int64(statement_, index));
    case PropertyType::real:
    case PropertyType::float32:
        return readNumber();
    case PropertyType::date:
        return Foundation::Date{readNumber()};
    case PropertyType::text:
        return columnText(index);
    case PropertyType::data: {
        const auto* bytes =
            static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, index));
        const int size = sqlite3_column_bytes(statement_, index);
        return bytes ? Data(bytes, bytes + size) : Data();
    }
    case PropertyType::numberList:
        return parseNumberList(columnText(index));
    case PropertyType::textList: {
        const auto text = columnText(index);
        if (storage == SQLITE_NULL || text.empty()) return TextList{};
        // With exceptions off, malformed text parses to a discarded value that is no array, so it
        // ends in CorruptValue. One element that is not a string, as in ["a",1], rejects the whole
        // list.
        const auto json = nlohmann::json::parse(text, nullptr, false);
        TextList texts;
        bool wellFormed = json.is_array();
        if (wellFormed) {
            for (const auto& element : json) {
                if (!element.is_string()) {
                    wellFormed = false;
                    break;
                }
                texts.push_back(element.get<std::string>());
            }
        }
        if (!wellFormed) {
            throw CorruptValue("store " + connection_.storeName() + ": property " + property.name +
                                   " holds a malformed text list",
                               connection_.storeName(), connection_.path());
        }
        return texts;
    }
    }
    return {};
}

std::string quoted(const std::string& identifier) {
    std::string text = "\"";
    for (const char c : identifier) {
        text += c;
        if (c == '"') text += '"';
    }
    return text + "\"";
}

// The key gets no default, and its NOT NULL is spelled out because SQLite lets a primary key that
// is not INTEGER PRIMARY KEY hold NULL. SQLite adds a NOT NULL column to an existing table only
// with a default, which the other columns have.
std::string columnDefinition(const Property& property, bool primaryKey) {
    std::string definition = declaredType(property, primaryKey);
    if (primaryKey) return definition + " NOT NULL PRIMARY KEY";
    if (!property.optional) definition += " NOT NULL";
    return definition + " DEFAULT " + addedColumnValue(property);
}

std::string addedColumnValue(const Property& property) {
    return sqlLiteral(ObjectSchema::zeroValue(property), property.type);
}

// Follows SQLite's own rules in their order, the first match deciding: FLOATING POINT gives
// INTEGER, because POINT contains INT, and an empty declaration gives BLOB.
std::string affinityOf(const std::string& declaredType) {
    std::string upper;
    for (const char c : declaredType)
        upper += static_cast<char>(std::toupper(c));
    const auto has = [&](const char* part) { return upper.find(part) != std::string::npos; };
    if (has("INT")) return "INTEGER";
    if (has("CHAR") || has("CLOB") || has("TEXT")) return "TEXT";
    if (has("BLOB") || upper.empty()) return "BLOB";
    if (has("REAL") || has("FLOA") || has("DOUB")) return "REAL";
    return "NUMERIC";
}

std::string affinityOf(const Property& property) {
    return affinityOf(declaredType(property, false));
}

// Each ? written pushes its parameter in the same step, which keeps both in one order for bindAll;
// conditions on null or NaN have neither. For example, age > 5 on a real property gives WHERE
// (typeof("age") <> 'text' AND "age" > ?) ORDER BY rowid and one parameter.
Clause clauseFor(const Query& query) {
    Clause clause;
    const auto& properties = query.schema().properties();
    for (const auto& predicate : query.predicates()) {
        const auto& property = properties[predicate.property];
        const auto column = quoted(property.name);
        std::string condition;
        if (predicate.isIn) {
            // All members travel as one JSON parameter, whatever their number. An empty list
            // becomes [], from which json_each gives no rows, so nothing matches.
            nlohmann::json members = nlohmann::json::array();
            for (const auto& value : predicate.values) {
                if (value.kind() == Value::Kind::text) {
                    members.push_back(value.asText());
                } else {
                    members.push_back(value.asInteger());
                }
            }
            condition = column + " IN (SELECT value FROM json_each(?))";
            clause.parameters.emplace_back(Value(members.dump()), PropertyType::text);
        } else if (predicate.value.isNull()) {
            // An SQL comparison with NULL is never true, so null needs operators of its own. Any
            // comparison but equal, the ordering ones included, asks for a present value.
            condition =
                column + (predicate.comparison == Comparison::equal ? " IS NULL" : " IS NOT NULL");
        } else if (holdsNaN(predicate.value)) {
            // NaN is unequal to everything and unordered.
            condition = predicate.comparison == Comparison::notEqual ? "1" : "0";
        } else {
            condition = column + " " + comparisonOperator(predicate.comparison) + " ?";
            const bool ordering = predicate.comparison != Comparison::equal &&
                                  predicate.comparison != Comparison::notEqual;
            // A stored NaN is a text, which SQLite orders after every number.
            if (ordering && isNumeric(property.type)) {
                // Without the test, age > 5 would also find rows whose age is NaN. Equality needs
                // none, as that text does not equal 5.
                condition = "(typeof(" + column + ") <> 'text' AND " + condition + ")";
            }
            clause.parameters.emplace_back(predicate.value, property.type);
        }
        clause.where += (clause.where.empty() ? " WHERE " : " AND ") + condition;
    }
    clause.order = " ORDER BY ";
    if (const auto& sort = query.sortProperty()) {
        clause.order += quoted(properties[*sort].name) + (query.ascending() ? " ASC, " : " DESC, ");
    }
    // Settles ties between equal sort values, ascending even under a descending sort, and is the
    // whole order when the query has no sort.
    clause.order += "rowid";
    if (const auto& count = query.limitCount()) clause.limit = " LIMIT " + std::to_string(*count);
    return clause;
}

void bindAll(Statement& statement, const Clause& clause, int first) {
    for (std::size_t i = 0; i < clause.parameters.size(); ++i) {
        statement.bind(first + static_cast<int>(i), clause.parameters[i].first,
                       clause.parameters[i].second);
    }
}

std::string columnList(const ObjectSchema& schema) {
    std::string list;
    for (const auto& property : schema.properties()) {
        if (!list.empty()) list += ", ";
        list += quoted(property.name);
    }
    return list;
}

// NULL holds the place of a property left out, so column i is still property i, as readRecord
// expects. With b left out of a, b and c the list is "a", NULL, "c".
std::string columnList(const Query& query) {
    std::string list;
    const auto& properties = query.schema().properties();
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (!list.empty()) list += ", ";
        if (!query.leavesOut(i)) list += quoted(properties[i].name);
        else list += "NULL";
    }
    return list;
}

// A filled entry marks its property as left out even when the value inside is null, so readRecord
// tests the optional, not the value. The result depends on the query alone and serves all its
// rows.
std::vector<std::optional<Value>> leftOutValues(const Query& query) {
    const auto& properties = query.schema().properties();
    std::vector<std::optional<Value>> values(properties.size());
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (!query.leavesOut(i)) continue;
        // The zero of the property's type, whatever default it declares.
        values[i] = ObjectSchema::zeroValue(
            Property(properties[i].name, properties[i].type, properties[i].optional));
    }
    return values;
}

// Needs a statement whose step has just returned true, selecting columnList(query), and a
// `leftOut` made from the same query; otherwise columns and properties no longer line up.
Record readRecord(const Statement& statement, const Query& query,
                  const std::vector<std::optional<Value>>& leftOut) {
    std::vector<Value> values;
    const auto& properties = query.schema().properties();
    values.reserve(properties.size());
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (leftOut[i]) values.push_back(*leftOut[i]);
        else values.push_back(statement.column(static_cast<int>(i), properties[i]));
    }
    return Record(query.schemaPtr(), std::move(values));
}

} // namespace ObjectStore::Detail
