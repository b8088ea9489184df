/*
 * Builds the heart-health report as a PDF and writes it to a file. exportReport() stores its
 * inputs in the service, drops measurements whose rate or score cannot become an int, groups both
 * lists by day and then has document() lay out the pages. document() works from that stored state
 * through a Composer, which appends titles, sections and tables to one content slot, so the order
 * of its calls is the order on the page. The statistics read the plain lists and the tables the
 * grouped data, so grouping has to be repeated after each change of the lists.
 */
#include "Vitalune/Services/HeartHealthExport/HeartHealthExportService.hpp"

#include "Vitalune/Extensions/Bundle+Language.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/String+Ranges.hpp"
#include "Vitalune/Services/HeartHealthExport/HeartHealthExportService+Fonts.hpp"

#include "Foundation/Characters.hpp"
#include "Foundation/FileManager.hpp"
#include "Foundation/TimeZone.hpp"
#include "PDF/PDFDocument.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIImage.hpp"

#include <ostream>
#include <system_error>

namespace {

using HeartHealthReport::BloodPressureData;
using HeartHealthReport::BloodPressureStatistics;
using HeartHealthReport::boldFont;
using HeartHealthReport::groupedByDay;
using HeartHealthReport::hasNorm;
using HeartHealthReport::HeartRateData;
using HeartHealthReport::hexColor;
using HeartHealthReport::isWholeNumberValue;
using HeartHealthReport::joined;
using HeartHealthReport::NormRange;
using HeartHealthReport::regularFont;
using HeartHealthReport::WholeValueStatistics;
using Key = NSAttributedString::Key;
using AttributedText = std::shared_ptr<NSAttributedString>;

constexpr const char* labelGrey = "#999999";
constexpr const char* tableLineGrey = "#BBBBBB";
// The slot that takes all body content; only the logo and the page numbers go into header slots.
constexpr PDF::Slot content = PDF::Slot::contentLeft;

AttributedText styled(const std::string& text, const UIFont& font, const UIColor& color) {
    return NSAttributedString::make(text, {{Key::font, font}, {Key::foregroundColor, color}});
}

// "<label>: <value>" in regular 10 grey, every occurrence of each highlighted text black.
AttributedText labelLine(const std::string& label, const std::string& value,
                         const std::vector<std::string>& highlights) {
    // The whole line starts out grey, and the loop then paints over parts of it, so text that is
    // not highlighted, such as the label, keeps the grey.
    auto line = NSMutableAttributedString::make(
        label + ": " + value,
        {{Key::font, regularFont(10)}, {Key::foregroundColor, hexColor(labelGrey)}});
    for (const auto& highlight : highlights)
        for (const auto& range : ranges(line->string(), highlight))
            line->addAttribute(Key::foregroundColor, UIColor::blackColor(), range);
    return line;
}

AttributedText labelLine(const std::string& label, const std::string& value) {
    // The full value is its own highlight: a grey label followed by a black value.
    return labelLine(label, value, {value});
}

PDF::LineStyle separatorLine() {
    return {PDF::LineStyle::Type::full, hexColor(labelGrey), 1, std::nullopt};
}

// Style of row 0 in both tables: grey bold text between two solid rules.
PDF::CellStyle titleRowStyle() {
    PDF::CellStyle style;
    style.textColor = hexColor(labelGrey);
    style.font = boldFont(7);
    const PDF::LineStyle rule{PDF::LineStyle::Type::full, hexColor(tableLineGrey), 1, std::nullopt};
    style.top = rule;
    style.bottom = rule;
    return style;
}

// Style of the day rows. The dotted bottom rule separates one day from the next, while the entries
// within a day share a row and have no line between them.
PDF::CellStyle contentRowStyle() {
    PDF::CellStyle style;
    style.font = regularFont(7);
    style.bottom = {PDF::LineStyle::Type::dotted, hexColor(tableLineGrey), 1, std::nullopt};
    return style;
}

// `rows` counts the title row as well, so callers pass the number of days plus one. The first
// column, which holds the day, is aligned left and the others are centred.
PDF::Table reportTable(int rows, int columns) {
    PDF::Table table(rows, columns);
    table.style.outline = {PDF::LineStyle::Type::full, UIColor::blackColor(), 0.25, std::nullopt};
    table.padding = 3;
    for (int column = 0; column < columns; ++column)
        table.setColumnAlignment(column, column == 0 ? PDF::CellAlignment::topLeft
                                                     : PDF::CellAlignment::top);
    return table;
}

// Puts one entry on each line of a cell. The cells of a row are filled from the same entries in
// the same order, so line n of each column belongs to the same measurement.
std::string lines(const std::vector<std::string>& texts) {
    std::string result;
    // The break goes before each text but the first, so the cell does not end in an empty line.
    for (std::size_t i = 0; i < texts.size(); ++i)
        result += (i ? "\n" : "") + texts[i];
    return result;
}

AttributedText centredLines(const std::vector<AttributedText>& texts) {
    // joined() returns an immutable text, so a mutable copy is made to take the paragraph style.
    // Centring is set on the text itself, next to the fonts and colours that its parts bring
    // along.
    auto text = joined(texts, "\n")->mutableCopy();
    makeParagraphStyle(*text, {.alignment = NSTextAlignment::center});
    return text;
}

// Gives "title (unit)", so the cells below can hold bare numbers.
std::string unitTitle(const char* titleKey, const char* unitKey) {
    return localized(titleKey) + " (" + localized(unitKey) + ")";
}

std::string normText(NormRange norm, const std::string& unit) {
    // A norm with low not below high, such as the (0, 0) of a profile without gender or age,
    // prints as a dash. A norm of (60, 100) with the unit "bpm" prints as "60-100 bpm".
    if (!hasNorm(norm)) return "\u2014";
    return std::to_string(norm.first) + "-" + std::to_string(norm.second) + " " + unit;
}

std::string genderTitle(const std::optional<VitaluneUser>& user) {
    // A missing user and a user without a gender read the same in the report.
    if (!user || !user->gender) return "N/A";
    return localized(*user->gender == Gender::female ? "common_words_female" : "common_words_male");
}

// Writes the report's body into a document it does not own. It keeps references to the document
// and the service, so both must outlive it; document() uses it as a temporary within one
// statement. Each method appends at the current end of the content slot, which makes compose() the
// place that fixes the page order.
class Composer {
public:
    Composer(PDF::Document& document, const HeartHealthExportService& service)
        : document_(document), service_(service),
          settings_(service.heartReportSettings.value_or(HeartHealthReportSettings{})) {}

    void compose() {
        header();
        space(20);
        document_.addLine(content, separatorLine());
        space(20);
        // The check does more than hide an empty block: the minimum and maximum of an empty list
        // do not exist, so heartRateStatistics() must not run without measurements.
        if (!service_.healthVariability.empty()) {
            // Without a profile the measurements still show; only their norms are unknown.
            heartRateStatistics();
            space(14);
            heartRateTable();
            closeBlock();
        }
        // Also keeps bloodPressureStatistics() from running on an empty list, where it would have
        // no entry to show.
        if (includesBloodPressure()) {
            bloodPressureStatistics();
            space(20);
            bloodPressureTable();
            closeBlock();
        }
        // Printed in each report, even when both blocks are left out.
        warning();
    }

private:
    // Asked by both compose() and header(), so the list of included data names blood pressure
    // exactly when its block is printed.
    [[nodiscard]] bool includesBloodPressure() const {
        return settings_.isBloodPressureIncludeed && !service_.bloodPressure.empty();
    }

    void space(CGFloat height) { document_.addSpace(content, height); }

    // Ends a block with a rule and the space after it, so whatever comes next, another block or
    // the warning, starts at the same distance.
    void closeBlock() {
        space(40);
        document_.addLine(content, separatorLine());
        space(20);
    }

    void blockTitle(const char* key) {
        document_.add(content, styled(localized(key), boldFont(15), UIColor::blackColor()));
        space(10);
    }

    void header() {
        document_.add(content, styled(localized("dashboard_heart_health_report"), boldFont(20),
                                      UIColor::blackColor()));
        space(10);
        // Two columns at 76 and 24 percent of the width: facts about the report on the left, facts
        // about the user on the right. Lines added to the same column stack in the order of the
        // calls.
        PDF::Section section({0.76, 0.24});
        std::vector<std::string> included;
        // The same condition as in compose(), so heart rate and HRV are listed only when their
        // block follows.
        if (!service_.healthVariability.empty()) {
            included.push_back(localized("statistics_heart_rate"));
            included.push_back(localized("hrv_title"));
        }
        if (includesBloodPressure()) included.push_back(localized("dashboard_bp"));
        std::string includedText;
        for (std::size_t i = 0; i < included.size(); ++i)
            includedText += (i ? ", " : "") + included[i];
        const auto left = PDF::CellAlignment::topLeft;
        section.add(0, left, labelLine(localized("health_report_included_data"), includedText));
        // The two dates are passed as separate highlights, so they turn black while the arrow
        // between them stays grey.
        section.add(0, left,
                    labelLine(localized("health_report_date_range"),
                              settings_.startDateString + "  \u2192  " + settings_.endDateString,
                              {settings_.startDateString, settings_.endDateString}));
        section.add(
            0, left,
            labelLine(localized("health_report_date_created"), service_.currentMMMDYYYYDate));
        // The zone the days are cut in and the times are read in.
        section.add(0, left,
                    labelLine(localized("health_report_time_zone"),
                              Foundation::TimeZone::current().identifier()));
        section.add(
            1, left,
            styled(localized("health_report_basic_info"), boldFont(10), UIColor::blackColor()));
        const auto& user = service_.currentUser;
        section.add(1, left,
                    labelLine(localized("personalized_section_gender"), genderTitle(user)));
        // The unit is added only to a known age; otherwise "N/A" stands alone.
        const std::string age = user && user->age
                                    ? std::to_string(*user->age) + " " + localized("health_report_y_o")
                                    : "N/A";
        section.add(1, left, labelLine(localized("personalized_section_age"), age));
        document_.add(content, std::move(section));
    }

    // The stored profile, or an empty one (no gender, no age: no norms) when none is stored.
    [[nodiscard]] VitaluneUser profile() const {
        return service_.currentUser.value_or(VitaluneUser{});
    }

    // Prints the average, minimum, maximum and norm of heart rate and HRV as four columns, each
    // with the heart-rate line above the HRV line. Needs at least one measurement.
    void heartRateStatistics() {
        std::vector<double> rates, scores;
        for (const auto& item : service_.healthVariability) {
            rates.push_back(item.bpm.mean);
            scores.push_back(item.statistical.hrvScore.elite);
        }
        // These figures are truncated while the table cells are rounded: a mean rate of 71.6
        // counts as 71 here and prints as 72 in the table. The values must fit an int, which the
        // filter in exportReport() ensures.
        const auto heartRate = WholeValueStatistics::of(rates);
        const auto hrv = WholeValueStatistics::of(scores);
        const std::string bpm = localized("bpm_unit"), points = localized("hrv_unit");
        const auto value = [](int number, const std::string& unit) {
            return std::to_string(number) + " " + unit;
        };
        // One column of the section: a label key and a finished text for each of the two
        // quantities.
        struct Column {
            const char* heartRateKey;
            std::string heartRateText;
            const char* hrvKey;
            std::string hrvText;
        };
        // The order of the rows here is the order of the columns on the page.
        const Column columns[] = {{"health_report_average_hr", value(heartRate.average(), bpm),
                                   "health_report_average_hrv", value(hrv.average(), points)},
                                  {"health_report_min_hr", value(heartRate.minimum(), bpm),
                                   "health_report_min_hrv", value(hrv.minimum(), points)},
                                  {"health_report_max_hr", value(heartRate.maximum(), bpm),
                                   "health_report_max_hrv", value(hrv.maximum(), points)},
                                  {"health_report_norm_hr",
                                   normText(profile().normalRestingPulseRange(), bpm),
                                   "health_report_norm_hrv",
                                   normText(profile().hrvNormRange(), points)}};
        blockTitle("statistics_heart_rate");
        PDF::Section section({0.25, 0.25, 0.25, 0.25});
        // The count has to match both the rows of `columns` and the widths given to the section; a
        // fifth column needs a change in all three places.
        for (std::size_t c = 0; c < 4; ++c) {
            section.add(c, PDF::CellAlignment::topLeft,
                        labelLine(localized(columns[c].heartRateKey), columns[c].heartRateText));
            // Space between the two lines of the column.
            section.addSpace(c, 10);
            section.add(c, PDF::CellAlignment::topLeft,
                        labelLine(localized(columns[c].hrvKey), columns[c].hrvText));
        }
        document_.add(content, std::move(section));
    }

    // One row for each day, with the day's measurements stacked inside the cells. It reads
    // heartRateTableData, not healthVariability, so makeHeartRateTableData() must have run on the
    // current list.
    void heartRateTable() {
        // Both norms depend on the profile alone, so they are worked out once for the table.
        const auto heartRateNorm = profile().normalRestingPulseRange();
        const auto hrvNorm = profile().hrvNormRange();
        const auto& days = service_.heartRateTableData;
        const HeartHealthReport::ReportDateTexts texts;
        // Three days make four rows: row 0 holds the titles and day i goes into row i + 1.
        auto table = reportTable(static_cast<int>(days.size()) + 1, 5);
        table.setRowStyle(0, titleRowStyle());
        table.setRowContent(0, {localized("health_report_date"), localized("health_report_time"),
                                unitTitle("statistics_heart_rate", "bpm_unit"),
                                unitTitle("hrv_title", "hrv_unit"),
                                localized("health_report_left_out")});
        for (std::size_t i = 0; i < days.size(); ++i) {
            std::vector<std::string> times, leftOut;
            std::vector<AttributedText> rates, scores;
            // Each entry adds exactly one line to each of the four lists. Skipping one, say for a
            // missing interval count, would shift the later lines against their times;
            // leftOutText() gives "-" for that reason.
            for (const auto& entry : days[i].entries) {
                times.push_back(texts.time(entry.date));
                rates.push_back(entry.bpmText(heartRateNorm));
                scores.push_back(entry.hrvText(hrvNorm));
                leftOut.push_back(entry.leftOutText());
            }
            const int row = static_cast<int>(i) + 1;
            table.setRowStyle(row, contentRowStyle());
            // Rates and scores are attributed texts, because each line may carry its own red, bold
            // mark; the other cells are plain and follow the row style.
            table.setRowContent(row, {texts.date(days[i].date), lines(times), centredLines(rates),
                                      centredLines(scores), lines(leftOut)});
        }
        document_.add(content, std::move(table));
    }

    // Prints the average, lowest and highest pair beside a fixed norm of 120 / 80. Needs at least
    // one entry, which includesBloodPressure() ensures.
    void bloodPressureStatistics() {
        // Takes the entries ungrouped, because the order by pressure runs across all days.
        std::vector<BloodPressureData> entries;
        for (const auto& entry : service_.bloodPressure)
            entries.push_back({entry.date, entry.systolic, entry.diastolic});
        const auto statistics = BloodPressureStatistics::of(std::move(entries));
        const std::string unit = localized("statistics_mmhg");
        // Both numbers become highlights of their own: in "118 / 76" followed by the unit, 118 and
        // 76 are black while the slash and the unit stay grey.
        const auto pairLine = [&](const char* key, const BloodPressureData& pair) {
            const auto systolic = std::to_string(pair.systolic);
            const auto diastolic = std::to_string(pair.diastolic);
            return labelLine(localized(key), systolic + " / " + diastolic + " " + unit,
                             {systolic, diastolic});
        };
        blockTitle("dashboard_bp");
        PDF::Section section({0.25, 0.25, 0.25, 0.25});
        const auto left = PDF::CellAlignment::topLeft;
        // Each figure shown is one stored entry, so its systolic and diastolic values were
        // measured together. Highest means highest systolic; diastolic only decides between equal
        // ones.
        section.add(0, left, pairLine("health_report_average", statistics.average()));
        section.add(1, left, pairLine("health_report_min", statistics.minimum()));
        section.add(2, left, pairLine("health_report_max", statistics.maximum()));
        section.add(3, left,
                    labelLine(localized("health_report_norma"), "120 / 80 " + unit, {"120", "80"}));
        document_.add(content, std::move(section));
    }

    // Laid out like the heart-rate table, one row for each day, but from bloodPressureTableData,
    // which makeBloodPressureTableData() must have filled from the current list.
    void bloodPressureTable() {
        const auto& days = service_.bloodPressureTableData;
        const HeartHealthReport::ReportDateTexts texts;
        auto table = reportTable(static_cast<int>(days.size()) + 1, 5);
        table.style.rowHeaderCount = 1;
        table.style.columnHeaderCount = 5;
        table.setRowStyle(0, titleRowStyle());
        table.setRowContent(0, {localized("health_report_date"), localized("health_report_time"),
                                unitTitle("statistics_systolic", "statistics_mmhg"),
                                unitTitle("statistics_diastolic", "statistics_mmhg"),
                                localized("dashboard_status")});
        for (std::size_t i = 0; i < days.size(); ++i) {
            std::vector<std::string> times, systolic, diastolic;
            std::vector<AttributedText> statuses;
            // As in the heart-rate table, each entry adds one line to each list, which keeps the
            // columns level.
            for (const auto& entry : days[i].entries) {
                times.push_back(texts.time(entry.date));
                systolic.push_back(std::to_string(entry.systolic));
                diastolic.push_back(std::to_string(entry.diastolic));
                statuses.push_back(entry.statusText());
            }
            const int row = static_cast<int>(i) + 1;
            table.setRowStyle(row, contentRowStyle());
            // Only the status cell needs attributed text, since each word has the colour of its
            // own category; pressures print in the plain row style.
            table.setRowContent(row, {texts.date(days[i].date), lines(times), lines(systolic),
                                      lines(diastolic), centredLines(statuses)});
        }
        document_.add(content, std::move(table));
    }

    void warning() {
        // The word is put into upper case once and used both to build the text and to find it
        // again for the bold font.
        const std::string word = Foundation::uppercased(localized("health_report_important"));
        auto text = NSMutableAttributedString::make(
            word + " " + localized("health_report_footer_warning_description"),
            {{Key::font, regularFont(7)}, {Key::foregroundColor, UIColor::blackColor()}});
        // Index 0 exists even if both translations are empty, because the text holds at least the
        // space between them.
        const auto color = text->attribute<UIColor>(Key::foregroundColor, 0);
        for (const auto& range : ranges(text->string(), word)) {
            text->addAttribute(Key::font, boldFont(7), range);
            if (color) text->addAttribute(Key::foregroundColor, *color, range);
        }
        document_.add(content, std::move(text));
    }

    PDF::Document& document_;
    // Read while composing and never changed; the lists and tables must not be altered until
    // compose() returns.
    const HeartHealthExportService& service_;
    const HeartHealthReportSettings settings_;
};

} // namespace

HeartHealthExportService::HeartHealthExportService(std::optional<std::filesystem::path> directory)
    : currentMMMDYYYYDate(::currentMMMDYYYYDate()), directory_(std::move(directory)) {}

// Replaces the grouped data with a new grouping of healthVariability. The values are copied, so
// later changes to the list do not show until this runs again.
void HeartHealthExportService::makeHeartRateTableData() {
    std::vector<HeartRateData> entries;
    for (const auto& item : healthVariability)
        entries.push_back(
            {item.date, item.bpm.mean, item.statistical.hrvScore.elite, item.intervalCount});
    heartRateTableData = groupedByDay(entries);
}

// The same for blood pressure. It runs whether or not the settings include that block; the choice
// is made when the page is composed.
void HeartHealthExportService::makeBloodPressureTableData() {
    std::vector<BloodPressureData> entries;
    for (const auto& entry : bloodPressure)
        entries.push_back({entry.date, entry.systolic, entry.diastolic});
    bloodPressureTableData = groupedByDay(entries);
}

// Lays out a new document from the service's present state without changing it, so it can be
// called repeatedly. The table data must already match the lists.
PDF::Document HeartHealthExportService::document() const {
    PDF::Document document(PDF::PageLayout{{580, 820}, {30, 30, 42, 30}, 20, 0});
    // A missing logo image is skipped and the report is made without it.
    if (auto logo = UIImage::named("Dashboard/HeartHealthReport/heart_health_report_logo"))
        document.addImage(PDF::Slot::headerLeft, std::move(logo), {80, 20}, true, true, 1.0);
    PDF::Pagination pagination;
    pagination.slot = PDF::Slot::headerRight;
    pagination.format = "%@ / %@";
    pagination.font = regularFont(10);
    pagination.color = hexColor(labelGrey);
    document.setPagination(std::move(pagination));
    // The Composer fills `document` through a reference and is gone before the document is
    // returned.
    Composer(document, *this).compose();
    return document;
}

// Takes in one set of inputs, writes the report and returns the file's URL, or nothing when an
// exception stops the writing. The inputs stay stored afterwards, also on failure, so document()
// then shows the same report.
std::optional<Foundation::URL>
HeartHealthExportService::exportReport(const HeartHealthReportSettings& settings,
                                       const std::optional<VitaluneUser>& user,
                                       const std::vector<HealthVariability>& items,
                                       const std::vector<BloodPressureMeasurement>& entries) {
    // Read again for each export, since the service may have been made on an earlier day.
    currentMMMDYYYYDate = ::currentMMMDYYYYDate();
    heartReportSettings = settings;
    currentUser = user;
    healthVariability.clear();
    // A measurement with a NaN mean rate, or one beyond int, is left out of both the statistics
    // and the table, because the statistics turn these values into ints. If none remain, the whole
    // heart-rate block is dropped.
    for (const auto& item : items)
        if (isWholeNumberValue(item.bpm.mean) &&
            isWholeNumberValue(item.statistical.hrvScore.elite))
            healthVariability.push_back(item);
    // Taken unfiltered: pressures are whole numbers already and are never narrowed to int.
    bloodPressure = entries;
    // Both groupings have to follow the assignments above and come before document(), or the
    // tables would show the previous export beside the new statistics.
    makeHeartRateTableData();
    makeBloodPressureTableData();
    try {
        std::filesystem::path directory;
        // A directory given to the constructor is used as it is and is not created here; only the
        // temporary one is.
        if (directory_) {
            directory = *directory_;
        } else {
            directory = Foundation::FileManager::defaultManager()->temporaryDirectory().path();
            // This overload reports through the error code instead of throwing, so a failure here
            // does not end the export by itself.
            std::error_code ignored;
            std::filesystem::create_directories(directory, ignored);
        }
        // The document is composed inside the try block too, so an exception from the layout also
        // ends in an empty result.
        const auto written = PDF::generate(document(), (directory / fileName).string());
        return Foundation::URL::fileURL(written);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::ostream& operator<<(std::ostream& out, const HeartHealthReportSettings& settings) {
    // The flag prints as 0 or 1 unless the stream has boolalpha set, as in "bp 1".
    return out << "HeartHealthReportSettings(" << settings.startDateString << " -> "
               << settings.endDateString << ", bp " << settings.isBloodPressureIncludeed << ')';
}
