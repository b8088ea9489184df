#pragma once
// A comparison table shipped with the app: user counts per age (the rows) and per value of a
// measured quantity (the columns), read from "<name>.csv" of a bundle. Every reader loads its
// table anew and keeps nothing else; the queries sum the rows of an age range and gather the sums
// into at most 15 bars. One object per read, on the calling thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {
class Bundle;
}

class CSVParser {
public:
    // One cell of a row: its column's heading and its count.
    struct Entry {
        std::int64_t column = 0;
        std::int64_t value = 0;
        bool operator==(const Entry&) const = default;
    };
    struct Row {
        std::int64_t row = 0;
        std::vector<Entry> data;
        bool operator==(const Row&) const = default;
    };
    // Row keys from `min` to `max` inclusive; no upper bound when `max` is absent.
    struct RowRange {
        std::int64_t min = 0;
        std::optional<std::int64_t> max;
    };

    static constexpr std::size_t barCount = 15;

    // Reads the table "<name>.csv" of `bundle` (the main bundle when none is given). A missing or
    // unreadable file leaves the table empty.
    explicit CSVParser(std::string_view name,
                       const std::shared_ptr<Foundation::Bundle>& bundle = nullptr);
    // The table in `text`, for readers that already hold it.
    [[nodiscard]] static CSVParser parsing(std::string_view text);

    // The rows by ascending key; rows with equal keys keep their order in the file.
    std::vector<Row> csvData;

    // The counts of the rows in the range summed column by column: one row as stored, several
    // over the shortest selected row's columns with the columns that sum to 0 left out.
    [[nodiscard]] std::vector<Entry> rows(RowRange inRowRange) const;
    // rows(inRowRange:) cut into 15 consecutive groups (the first ones one longer when the count
    // is not a multiple of 15), each giving its last column and its sum; empty groups and (0, 0)
    // bars are left out.
    [[nodiscard]] std::vector<Entry> distribution(RowRange inRowRange) const;

    // A cell as a whole number: trimmed, an optional sign and digits within 64 bits; 0 otherwise.
    [[nodiscard]] static std::int64_t cellValue(std::string_view cell);

private:
    CSVParser() = default;
    void parse(std::string_view text);
};

inline std::ostream& operator<<(std::ostream& out, const CSVParser::Entry& entry) {
    return out << "(" << entry.column << ", " << entry.value << ")";
}
