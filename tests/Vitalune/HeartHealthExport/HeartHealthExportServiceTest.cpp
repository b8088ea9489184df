// The heart-health report document: which blocks it holds for which inputs, its texts, fonts and
// colours as laid out and as poppler reads the written file back, long reports across pages,
// failed measurements left out, and a failed write.

#include "Vitalune/Services/HeartHealthExport/HeartHealthExportService.hpp"

#include "HeartHealthExportFixture.hpp"

#include "Vitalune/Extensions/Localized.hpp"

#include "Foundation/Characters.hpp"
#include "PDF/PDFDocument.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UIColor.hpp"

#include "Support/PDFReader.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

namespace {

using Kind = PDF::DrawnItem::Kind;

// Each test writes a real report into a fresh service's folder and checks it two ways: the
// laid-out pages that the service's document still holds after the export, and the written file as
// PDFReader reads it. The helpers search the laid-out pages, where a text item matches only by its
// full string, while the file tests search for parts of the raw text.
class HeartHealthExportServiceTest : public HeartHealthExportTest {
protected:
    // The base set-up has to run first, because it launches the process whose sandbox root is
    // asked for on the next line.
    void SetUp() override {
        HeartHealthExportTest::SetUp();
        folder_ = Foundation::Process::current().sandboxRoot() / "Reports";
        // The folder must exist before an export: the service gives no URL for a missing
        // directory, as the failed-write test shows.
        std::filesystem::create_directories(folder_);
    }

    // The two dates are texts that the report prints in its date range. The flag is the switch for
    // the blood-pressure block, which needs entries as well before it shows.
    static HeartHealthReportSettings period(bool bloodPressure) {
        return {"Dec 1, 2026", "Dec 14, 2026", bloodPressure};
    }
    // Four measurements on three days and three entries on two days, all in December.
    static std::vector<HealthVariability> measurements() {
        // Dec 1 at 8:00 and 20:00, Dec 4 and Dec 14. The fractions tell truncating from rounding
        // (71.6 gives 71 in the statistics and 72 in the table), and 90 and 48 bpm lie on either
        // side of the norm 49-81 of a man of 30.
        return {measurement(at(0, 8), 71.6, 40.2), measurement(at(0, 20), 72.4, 60.9),
                measurement(at(3), 90, 13), measurement(at(13), 48, 70)};
    }
    static std::vector<BloodPressureMeasurement> entries() {
        // Dec 2 twice, then Dec 6. In order these entries have the statuses hypertension, optimal
        // and low, so three status colours can be looked for in one report.
        return {entry(at(1, 7), 125, 95), entry(at(1, 19), 110, 70), entry(at(5), 85, 55)};
    }

    // Every text item of every page, joined by line breaks.
    static std::string allText(const std::vector<PDF::LaidOutPage>& pages) {
        std::string text;
        for (const auto& page : pages)
            for (const auto& item : page.items)
                if (item.kind == Kind::text) text += item.text + "\n";
        return text;
    }
    // Counts the full-width rules: solid, 1 wide, grey and exactly 520 long, which is the page
    // width of 580 less 30 on each side. Other lines on the page fail at least one of these
    // conditions and don't count, so changing the rule's style or the margins brings the count to
    // zero.
    static int separators(const std::vector<PDF::LaidOutPage>& pages) {
        int count = 0;
        for (const auto& page : pages)
            for (const auto& item : page.items)
                if (item.kind == Kind::line && item.line.width == 1 &&
                    item.line.type == PDF::LineStyle::Type::full &&
                    item.to.x - item.from.x == 520 && item.line.color == *UIColor::make("#999999"))
                    ++count;
        return count;
    }
    // Returns the first item whose whole text is equal, or null. The pointer leads into the given
    // pages, so they must be kept in a variable for as long as it is used; passing a temporary
    // would leave it dangling.
    static const PDF::DrawnItem* findText(const std::vector<PDF::LaidOutPage>& pages,
                                          const std::string& text) {
        for (const auto& page : pages)
            for (const auto& item : page.items)
                if (item.kind == Kind::text && item.text == text) return &item;
        return nullptr;
    }

    std::filesystem::path folder_;
};

// A block shows only if it has data, and blood pressure also needs its switch. The profile changes
// the personal lines but never which blocks appear.
TEST_F(HeartHealthExportServiceTest, BlocksFollowTheDataTheSwitchAndTheProfile) {
    // The first four flags are the inputs. `included` is a short code for the expected list of
    // contents, and the last three members are what the laid-out pages must show.
    struct Case {
        const char* name;
        bool measurements, entries, bloodPressure, profile;
        const char* included;
        bool heartRateBlock, bloodPressureBlock;
        int separators;
    };
    const std::string hr = localized("statistics_heart_rate"), hrv = localized("hrv_title"),
                      bp = localized("dashboard_bp");
    // Joins the titles as the report's contents line does, with a comma and a space between them
    // and nothing before the first.
    const auto list = [](std::initializer_list<std::string> items) {
        std::string text;
        for (const auto& item : items)
            text += (text.empty() ? "" : ", ") + item;
        return text;
    };
    const std::string all = list({hr, hrv, bp}), heart = list({hr, hrv});
    // The separator count is one plus one for each block shown: 3 with both blocks, 2 with one,
    // and 1 when the report holds no data.
    const Case cases[] = {
        {"everything", true, true, true, true, "all", true, true, 3},
        {"switch off", true, true, false, true, "heart", true, false, 2},
        // Without a profile the measurements still show, their norms unknown.
        {"no profile", true, true, true, false, "all", true, true, 3},
        {"no profile, switch off", true, true, false, false, "heart", true, false, 2},
        {"measurements only, switch on", true, false, true, true, "heart", true, false, 2},
        {"entries only", false, true, true, true, "bp", false, true, 2},
        {"entries only, no profile", false, true, true, false, "bp", false, true, 2},
        {"entries, switch off", false, true, false, true, "none", false, false, 1},
        {"nothing", false, false, false, true, "none", false, false, 1},
        {"nothing, no profile", false, false, true, false, "none", false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeartHealthExportService service(folder_);
        // The profile is the only optional input; absent measurements and entries are passed as
        // empty vectors. The conditional needs both branches of one type, hence the spelled-out
        // empty vectors.
        const auto url = service.exportReport(
            period(c.bloodPressure), c.profile ? std::optional(man(30)) : std::nullopt,
            c.measurements ? measurements() : std::vector<HealthVariability>{},
            c.entries ? entries() : std::vector<BloodPressureMeasurement>{});
        ASSERT_TRUE(url);
        const auto pages = service.document().laidOutPages();
        // Code "none" falls through to the empty text, so the contents line is then expected to
        // end in the colon and its space.
        const std::string included = std::string(c.included) == "all"     ? all
                                     : std::string(c.included) == "heart" ? heart
                                     : std::string(c.included) == "bp"    ? bp
                                                                          : "";
        EXPECT_TRUE(findText(pages, localized("health_report_included_data") + ": " + included));
        const auto text = allText(pages);
        // The average heart rate label stands for the heart-rate block and the norm label for the
        // blood-pressure block. The colon keeps a longer label that merely begins with the same
        // words from matching.
        EXPECT_EQ(text.find(localized("health_report_average_hr") + ":") != std::string::npos,
                  c.heartRateBlock);
        EXPECT_EQ(text.find(localized("health_report_norma") + ":") != std::string::npos,
                  c.bloodPressureBlock);
        // Only an item that is the title alone counts here. The contents line also names blood
        // pressure, but as part of a longer text, so it can't be mistaken for the block.
        EXPECT_EQ(findText(pages, bp) != nullptr, c.bloodPressureBlock); // the block title
        EXPECT_EQ(separators(pages), c.separators);
        EXPECT_TRUE(findText(pages, localized("personalized_section_gender") + ": " +
                                        (c.profile ? localized("common_words_male") : "N/A")));
        EXPECT_NE(text.find(Foundation::uppercased(localized("health_report_important")) + " "),
                  std::string::npos);
    }
}

// Covers what the layout holds before it is written: exact strings, fonts, sizes and colours,
// which the file's raw text can't show.
TEST_F(HeartHealthExportServiceTest, TextsFontsAndColoursOfTheBlocks) {
    HeartHealthExportService service(folder_);
    ASSERT_TRUE(service.exportReport(period(true), man(30), measurements(), entries()));
    const auto pages = service.document().laidOutPages();
    // Everything here must fit on one page; the short data set is what makes that hold.
    ASSERT_EQ(pages.size(), 1u);
    const auto* title = findText(pages, localized("dashboard_heart_health_report"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->fontName, "SFProDisplay-Bold");
    EXPECT_EQ(title->fontSize, 20);
    EXPECT_EQ(title->frame.minY(), 70);
    const std::string bpm = localized("bpm_unit"), points = localized("hrv_unit");
    // Truncated: 71, 72, 90, 48 and 40, 60, 13, 70; the average is the truncated mean.
    const std::string lines[] = {
        localized("health_report_average_hr") + ": 70 " + bpm,
        localized("health_report_min_hr") + ": 48 " + bpm,
        localized("health_report_max_hr") + ": 90 " + bpm,
        localized("health_report_norm_hr") + ": 49-81 " + bpm,
        localized("health_report_average_hrv") + ": 45 " + points,
        localized("health_report_min_hrv") + ": 13 " + points,
        localized("health_report_max_hrv") + ": 70 " + points,
        localized("health_report_norm_hrv") + ": 14-66 " + points,
        localized("health_report_average") + ": 110 / 70 " + localized("statistics_mmhg"),
        localized("health_report_min") + ": 85 / 55 " + localized("statistics_mmhg"),
        localized("health_report_max") + ": 125 / 95 " + localized("statistics_mmhg"),
        localized("health_report_norma") + ": 120 / 80 " + localized("statistics_mmhg"),
        localized("health_report_date_range") + ": Dec 1, 2026  \u2192  Dec 14, 2026",
        localized("health_report_date_created") + ": Dec 14, 2026",
        localized("health_report_time_zone") + ": UTC", // the zone the days and times are in
        localized("personalized_section_age") + ": 30 " + localized("health_report_y_o"),
    };
    // Statistics and personal lines share one style, so a single loop checks them all. The bpm
    // average is (71 + 72 + 90 + 48) / 4 = 70.25, printed as 70, and the HRV average is 183 / 4 =
    // 45.75, printed as 45. Blood pressure prints the middle entry by systolic value, 110 / 70,
    // and not a mean.
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        const auto* item = findText(pages, line);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->fontName, "SFProDisplay-Regular");
        EXPECT_EQ(item->fontSize, 10);
        EXPECT_EQ(item->color, *UIColor::make("#999999"));
        // The label grey, the value after it black.
        const auto& attributed = *item->attributedText;
        // The first colon ends the label, and adding 2 skips it and the space to reach the value.
        // That is a byte offset in UTF-8 while attributes are addressed in UTF-16 units, so it has
        // to be converted; the two differ as soon as a label holds a non-ASCII letter.
        const auto valueAt = attributed.utf16Offset(line.find(':') + 2);
        EXPECT_EQ(attributed.attribute<UIColor>(NSAttributedString::Key::foregroundColor, 0),
                  *UIColor::make("#999999"));
        EXPECT_EQ(attributed.attribute<UIColor>(NSAttributedString::Key::foregroundColor, valueAt),
                  UIColor::blackColor());
    }
    const auto* block = findText(pages, localized("statistics_heart_rate"));
    ASSERT_TRUE(block);
    EXPECT_EQ(block->fontSize, 15);
    // The table rows: a day with two measurements has two times and values, one per line.
    const auto* day = findText(pages, "Dec 1, 2026");
    ASSERT_TRUE(day);
    EXPECT_EQ(day->fontSize, 7);
    // Here 71.6 and 72.4 both round to 72, although the statistics above count them as 71 and 72.
    // In the same way 60.9 reads 61 in the table on the next line.
    EXPECT_TRUE(findText(pages, "72\n72"));
    EXPECT_TRUE(findText(pages, "40\n61"));
    EXPECT_TRUE(findText(pages, "125\n110"));
    // Both statuses of Dec 2 make one item: 125/95 above 110/70. The item reports a single colour,
    // red, which belongs to its first status; the second status has its own colour within the
    // attributed text.
    const auto* status = findText(pages, localized("dashboard_hypertension") + "\n" +
                                             localized("dashboard_optimal"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->color, *UIColor::named("secondary_red"));
    EXPECT_EQ(status->fontName, "SFProDisplay-Bold");
}

// Checks the written file independently of the layout code: page size, texts, margins, font sizes
// and finally the rendered colours.
TEST_F(HeartHealthExportServiceTest, TheFileReadsBackThroughPoppler) {
    HeartHealthExportService service(folder_);
    // Created at noon on Dec 14; the export runs the next morning and prints that day.
    Foundation::Process::current().clock().setReferenceTime(dec14Noon + 21 * 3600);
    const auto url = service.exportReport(period(true), man(30), measurements(), entries());
    ASSERT_TRUE(url);
    const std::filesystem::path file = url->path();
    EXPECT_EQ(file, folder_ / "Heart_health_report.pdf");
    EXPECT_EQ(PDFReader::infoField(file, "Pages"), "1");
    // The margin limits below depend on this size: 30 from the left edge and 550 from the right,
    // each with half a point of tolerance.
    EXPECT_EQ(PDFReader::infoField(file, "Page size"), "580 x 820 pts");
    const auto text = PDFReader::rawText(file);
    EXPECT_NE(text.find(localized("dashboard_heart_health_report")), std::string::npos);
    // Poppler joins the words of a line with single spaces.
    EXPECT_NE(
        text.find(localized("health_report_date_range") + ": Dec 1, 2026 \u2192 Dec 14, 2026"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find(localized("health_report_date_created") + ": Dec 15, 2026"),
              std::string::npos);
    EXPECT_NE(text.find("1 / 1"), std::string::npos);

    const auto pages = PDFReader::pages(file);
    ASSERT_EQ(pages.size(), 1u);
    // Sizes are rounded before they go into the set, so small differences in what poppler reports
    // don't count as new sizes.
    std::set<double> sizes;
    double numberRight = 0;
    for (const auto& word : pages[0].words) {
        SCOPED_TRACE(word.text);
        EXPECT_GE(word.x, 29.5);
        EXPECT_LE(word.x + word.width, 550.5);
        EXPECT_GE(word.y, 29.5);
        EXPECT_LE(word.y + word.height, 778.5);
        sizes.insert(std::round(word.fontSize));
        // Picks out the page number by its place, near the top and on the right, and keeps its
        // rightmost edge. If no word is found there the value stays 0 and the check after the loop
        // fails.
        if (word.y < 45 && word.x > 400) numberRight = std::max(numberRight, word.x + word.width);
    }
    // The whole set is compared, so a font size missing from the page fails as much as an extra
    // one: 7 for the table, 10 for the labelled lines, 15 for block titles and 20 for the report
    // title.
    EXPECT_EQ(sizes, (std::set<double>{7, 10, 15, 20}));
    EXPECT_NEAR(numberRight, 550, 0.6);

    // Colours at 72 dpi: the logo's at the top left, red for a value outside the norm (90 bpm)
    // and for hypertension, the low status blue, the labels grey.
    const auto picture = PDFReader::picture(file, 1, folder_);
    // At this width one pixel is one point, which lets the word positions from poppler be used
    // directly as pixel coordinates below.
    ASSERT_EQ(picture.width, 580);
    // True if at least one pixel in the box of at least one equal word matches. It tries all equal
    // words because "90" occurs both as the black maximum in the statistics and as the red value
    // in the table. The text must be a single word, since poppler splits lines at spaces.
    const auto inked = [&](const std::string& text, auto&& matches) {
        for (const auto& word : pages[0].words) {
            if (word.text != text) continue;
            for (int x = static_cast<int>(word.x); x < word.x + word.width; ++x)
                for (int y = static_cast<int>(word.y); y < word.y + word.height; ++y)
                    if (matches(picture.pixel(x, y))) return true;
        }
        return false;
    };
    // Allows a difference below 40 of 255 in each channel, as smoothed glyph edges blend the text
    // colour with the white page.
    const auto close = [](UIColor color) {
        return [color](std::array<int, 3> p) {
            return std::abs(p[0] - color.red() * 255) < 40 &&
                   std::abs(p[1] - color.green() * 255) < 40 &&
                   std::abs(p[2] - color.blue() * 255) < 40;
        };
    };
    bool logoInked = false;
    // Looks for one clearly darker pixel in the box where the logo belongs, so it proves that
    // something is drawn there but not what it looks like.
    for (int x = 30; x < 110 && !logoInked; ++x)
        for (int y = 30; y < 50; ++y) {
            const auto p = picture.pixel(x, y);
            if (p[0] < 200 || p[1] < 200 || p[2] < 200) logoInked = true;
        }
    EXPECT_TRUE(logoInked);
    // A point inside the margin must be pure white; this shows that the page has a white ground
    // and that the ink found above isn't just a tinted background.
    EXPECT_EQ(picture.pixel(25, 25), (std::array<int, 3>{255, 255, 255}));
    EXPECT_TRUE(inked("90", close(*UIColor::named("secondary_red"))));
    EXPECT_TRUE(
        inked(localized("dashboard_hypertension"), close(*UIColor::named("secondary_red"))));
    // The low status comes from 85/55 and the optimal one from 110/70.
    EXPECT_TRUE(inked(localized("dashboard_low"), close(*UIColor::named("primary_button_blue"))));
    EXPECT_TRUE(inked(localized("dashboard_optimal"), close(*UIColor::named("secondary_mint"))));
    EXPECT_TRUE(inked(localized("health_report_min") + ":", close(*UIColor::make("#999999"))));
}

// An unknown norm must not be treated as the range 0-0: 72 bpm lies above that range and would be
// marked red. It is checked first with no profile at all and then with a profile that lacks the
// age.
TEST_F(HeartHealthExportServiceTest, WithoutAProfileTheReportPrintsNoNormsAndMarksNoValue) {
    HeartHealthExportService service(folder_);
    const auto url = service.exportReport(period(false), std::nullopt, measurements(), {});
    ASSERT_TRUE(url);
    const auto text = PDFReader::rawText(url->path());
    EXPECT_NE(text.find(localized("personalized_section_gender") + ": N/A"), std::string::npos);
    EXPECT_NE(text.find(localized("personalized_section_age") + ": N/A"), std::string::npos);
    // The unit must vanish together with the age, leaving a bare N/A.
    EXPECT_EQ(text.find("N/A " + localized("health_report_y_o")), std::string::npos);
    // The measurements still show, with their norms unknown.
    EXPECT_NE(text.find(localized("health_report_time")), std::string::npos);
    {
        const auto pages = service.document().laidOutPages();
        EXPECT_TRUE(findText(pages, localized("health_report_norm_hr") + ": \u2014"));
        const auto* values = findText(pages, "72\n72");
        ASSERT_TRUE(values);
        EXPECT_NE(values->color, *UIColor::named("secondary_red"));
    }

    // A profile without an age has no norm: the norms read a dash and no value is marked.
    VitaluneUser noAge;
    noAge.gender = Gender::female;
    ASSERT_TRUE(service.exportReport(period(false), noAge, measurements(), {}));
    const auto pages = service.document().laidOutPages();
    EXPECT_TRUE(findText(pages, localized("health_report_norm_hr") + ": \u2014"));
    EXPECT_TRUE(findText(pages, localized("health_report_norm_hrv") + ": \u2014"));
    EXPECT_FALSE(findText(pages, localized("health_report_norm_hr") + ": 0-0 " +
                                     localized("bpm_unit")));
    const auto* values = findText(pages, "72\n72");
    ASSERT_TRUE(values);
    EXPECT_NE(values->color, *UIColor::named("secondary_red"));
}

// Gives 134 measurements on 100 consecutive days, the last one being Dec 1, with a second
// measurement on every third day. The values stay within the norms of a man of 30.
TEST_F(HeartHealthExportServiceTest, AHundredDaysRunOverPagesWithEachDayOnce) {
    std::vector<HealthVariability> items;
    for (int d = 0; d < 100; ++d) {
        items.push_back(measurement(at(d - 99, 8), 60 + d % 20, 30 + d % 30));
        if (d % 3 == 0) items.push_back(measurement(at(d - 99, 18), 65, 40));
    }
    HeartHealthExportService service(folder_);
    const auto url =
        service.exportReport({"Sep 6, 2026", "Dec 14, 2026", false}, man(30), items, {});
    ASSERT_TRUE(url);
    // One entry per day, not per measurement. The days come from the measurements themselves; the
    // two period texts don't limit them.
    ASSERT_EQ(service.heartRateTableData.size(), 100u);
    const std::filesystem::path file = url->path();
    const int pageCount = std::stoi(PDFReader::infoField(file, "Pages"));
    ASSERT_GE(pageCount, 2);
    EXPECT_NE(PDFReader::rawText(file, 2).find("2 / " + std::to_string(pageCount)),
              std::string::npos);
    const auto text = PDFReader::rawText(file);
    // A table row starts a line with its date and goes on after a space, which is why both are
    // part of the search. Without the line break Sep 6 would be found twice, since the date range
    // line prints it too. A second hit would mean that a day was repeated, for example after a
    // page break.
    for (const auto& day : service.heartRateTableData) {
        const auto dayText = HeartHealthReport::reportDateText(day.date);
        EXPECT_EQ(PDFReader::occurrences(text, "\n" + dayText + " "), 1) << dayText;
    }
    // The lower margin matters most here, as rows that don't fit must move to the next page
    // instead of running off the sheet.
    for (const auto& page : PDFReader::pages(file))
        for (const auto& word : page.words) {
            EXPECT_LE(word.y + word.height, 778.5) << word.text;
            EXPECT_LE(word.x + word.width, 550.5) << word.text;
        }
}

// One unusable value drops the whole measurement, even when its other value is fine. The three
// samples are not a number, infinite and, with 5e9, too large for an int.
TEST_F(HeartHealthExportServiceTest, FailedMeasurementsAreLeftOut) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto items = measurements();
    items.push_back(measurement(at(4), nan, 50));
    items.push_back(measurement(at(5), 70, std::numeric_limits<double>::infinity()));
    items.push_back(measurement(at(6), 5e9, 50));
    HeartHealthExportService service(folder_);
    ASSERT_TRUE(service.exportReport(period(false), man(30), items, {}));
    // The kept measurements are the original four in their order. The dropped ones lie on Dec 5, 6
    // and 7, so the table would have six days instead of three if they had stayed.
    EXPECT_EQ(service.healthVariability, measurements());
    EXPECT_EQ(service.heartRateTableData.size(), 3u);

    // Nothing left: drawn as without measurements.
    ASSERT_TRUE(service.exportReport(period(false), man(30), {measurement(at(4), nan, nan)}, {}));
    const auto pages = service.document().laidOutPages();
    EXPECT_TRUE(findText(pages, localized("health_report_included_data") + ": "));
    EXPECT_EQ(separators(pages), 1);
}

// The pair holds the total first and then the number left out. A missing count must stay distinct
// from a count of zero: "-" says nothing is known, "0 of 100" says nothing was left out.
TEST_F(HeartHealthExportServiceTest, TheTableSaysHowManyIntervalsEachMeasurementLeftOut) {
    // One day: a shifted finger (12 of 100 left out), a clean one, one imported without a count.
    auto shifted = measurement(at(2, 8), 71, 40);
    shifted.intervalCount = HealthVariability::IntervalCount{100, 12};
    auto clean = measurement(at(2, 9), 72, 41);
    clean.intervalCount = HealthVariability::IntervalCount{100, 0};
    HeartHealthExportService service(folder_);
    const auto url =
        service.exportReport(period(false), man(30), {shifted, clean, measurement(at(2, 10), 73, 42)}, {});
    ASSERT_TRUE(url);
    const auto pages = service.document().laidOutPages();
    EXPECT_TRUE(findText(pages, "Intervals left out"));
    EXPECT_TRUE(findText(pages, "12 of 100\n0 of 100\n-")) << "one line per measurement, in time order";
    const auto text = PDFReader::rawText(url->path());
    EXPECT_NE(text.find("12 of 100"), std::string::npos) << text;
}

// A directory that doesn't exist and a path that is a plain file both make the write fail, and the
// caller learns of it only through the empty result.
TEST_F(HeartHealthExportServiceTest, AFailedWriteGivesNothingAndLeavesNoFile) {
    std::ofstream(folder_ / "plain-file") << "x";
    for (const auto& directory : {folder_ / "missing", folder_ / "plain-file"}) {
        SCOPED_TRACE(directory.string());
        HeartHealthExportService service(directory);
        EXPECT_FALSE(service.exportReport(period(true), man(30), measurements(), entries()));
        EXPECT_FALSE(std::filesystem::exists(directory / "Heart_health_report.pdf"));
    }
    // Two exports in a row: the second file replaces the first and only its inputs stay.
    HeartHealthExportService service(folder_);
    ASSERT_TRUE(service.exportReport(period(true), man(30), measurements(), entries()));
    const auto url = service.exportReport(period(false), std::nullopt, {measurements()[3]}, {});
    ASSERT_TRUE(url);
    // The service keeps the inputs of its latest export in its members, so each export has to
    // replace all of them, including clearing the profile and the entries.
    EXPECT_EQ(service.healthVariability.size(), 1u);
    EXPECT_TRUE(service.bloodPressure.empty());
    EXPECT_FALSE(service.currentUser);
    EXPECT_EQ(service.heartReportSettings, period(false));
    EXPECT_EQ(PDFReader::rawText(url->path()).find(localized("dashboard_bp")), std::string::npos);
    // Counting all files also catches a temporary file left behind or a second report under
    // another name, either of which would make three.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_))
        ++files;
    EXPECT_EQ(files, 2); // the plain file and the report
}

} // namespace
