/*
 * Reads a comma-separated table of whole numbers and sums its rows over a range. The first line
 * gives the column headings and the first cell of each later line the row's number. parse() fills
 * csvData sorted by that number, rows() adds up the rows in a range column by column, and
 * distribution() folds those sums into a limited number of bars. Unreadable input gives zeros or
 * an empty table, not an error.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/CSVParser.hpp"

#include "Foundation/Bundle.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Empty parts are kept: "a,,b" gives three, and an empty text gives one empty part, so front() on
// the result is valid. The parts are views into the text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<std::string> fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file sets the fail bit on the output stream alone, so it yields an empty string and
    // not nullopt.
    if (file.bad()) return std::nullopt;
    return text.str();
}

// Counts add up at the 64-bit limits rather than past them: a damaged table gives a full bar, not
// a negative one.
std::int64_t saturatingSum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Two numbers overflow only when their signs agree, so the sign of b tells which limit was
    // passed.
    return b > 0 ? INT64_MAX : INT64_MIN;
}

} // namespace

CSVParser::CSVParser(std::string_view name, const std::shared_ptr<Foundation::Bundle>& bundle) {
    const auto source = bundle ? bundle : Foundation::Bundle::main();
    if (!source) return;
    const auto path = source->path(name, "csv");
    if (!path) return;
    if (const auto text = fileText(*path)) parse(*text);
}

CSVParser CSVParser::parsing(std::string_view text) {
    CSVParser parser;
    parser.parse(text);
    return parser;
}

// The whole trimmed cell must be a number: " +42\r" gives 42, while "12a", "1.5", an empty cell or
// a value beyond 64 bits gives 0. from_chars takes no plus sign, so it is stripped first, and
// "+-5" is turned down explicitly.
std::int64_t CSVParser::cellValue(std::string_view cell) {
    auto digits = trimmed(cell);
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (digits.empty() || digits.front() == '-') return 0;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return 0;
    return value;
}

void CSVParser::parse(std::string_view text) {
    const auto lines = split(text, '\n');
    std::vector<std::int64_t> headings;
    for (const auto& cell : split(lines.front(), ',')) headings.push_back(cellValue(cell));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto cells = split(lines[i], ',');
        Row row{cellValue(cells.front()), {}};
        // Starts at 1 because cell 0 is the row number. "n,10,20" followed by "5,1,2" gives row 5
        // with 1 under 10 and 2 under 20; cells beyond the headings are ignored.
        for (std::size_t k = 1; k < cells.size() && k < headings.size(); ++k)
            row.data.push_back({headings[k], cellValue(cells[k])});
        csvData.push_back(std::move(row));
    }
    std::stable_sort(csvData.begin(), csvData.end(),
                     [](const Row& a, const Row& b) { return a.row < b.row; });
}

// Both ends of the range are included, and a missing max leaves it open. A single matching row is
// returned as it stands, zeros included; only sums of several rows lose their zero columns.
std::vector<CSVParser::Entry> CSVParser::rows(RowRange inRowRange) const {
    const auto upper = inRowRange.max.value_or(INT64_MAX);
    std::vector<const Row*> selected;
    for (const auto& row : csvData)
        if (row.row >= inRowRange.min && row.row <= upper) selected.push_back(&row);
    if (selected.empty()) return {};
    if (selected.size() == 1) return selected.front()->data;
    auto sums = selected.front()->data;
    for (std::size_t r = 1; r < selected.size(); ++r) {
        const auto& data = selected[r]->data;
        // Columns are matched by position, so the sum is cut to the shortest row to keep the index
        // inside both.
        sums.resize(std::min(sums.size(), data.size()));
        for (std::size_t k = 0; k < sums.size(); ++k)
            sums[k].value = saturatingSum(sums[k].value, data[k].value);
    }
    std::erase_if(sums, [](const Entry& entry) { return entry.value == 0; });
    return sums;
}

std::vector<CSVParser::Entry> CSVParser::distribution(RowRange inRowRange) const {
    const auto summed = rows(inRowRange);
    const std::size_t base = summed.size() / barCount;
    // The first groups take one entry more until the remainder is used up: ten entries over four
    // bars would give 3, 3, 2 and 2. The lengths add up to summed.size(), so next stays in range.
    const std::size_t extra = summed.size() % barCount;
    std::vector<Entry> bars;
    std::size_t next = 0;
    for (std::size_t group = 0; group < barCount; ++group) {
        const std::size_t length = base + (group < extra ? 1 : 0);
        Entry bar;
        for (std::size_t k = 0; k < length; ++k, ++next) {
            // Overwritten on each pass, so a bar carries the heading of the last column in its
            // group.
            bar.column = summed[next].column;
            bar.value = saturatingSum(bar.value, summed[next].value);
        }
        if (bar.column != 0 || bar.value != 0) bars.push_back(bar);
    }
    return bars;
}
