// `vitalune report --from DATE --to DATE [--bp] [--time-zone ID] OUT.pdf`: the heart-health report
// of the days from DATE to DATE (YYYY-MM-DD, both included) over the stored measurements,
// blood-pressure entries (with --bp) and profile of the data folder, made as the report screen
// makes it from the date texts it would show, then moved to OUT.pdf. Its days and times are
// those of the time zone given, else of this machine's. Prints the pages and what the report
// holds. A bad date or an end before the start exits 2; a period with nothing to report, or a
// file that cannot be written, exits 1 and leaves nothing at OUT.pdf. A link at OUT.pdf is written
// through, its target replaced whole; a directory, FIFO or device there is refused (exit 2) and
// left alone.

#include "Command.hpp"
#include "DataFolder.hpp"
#include "Foundation/Shared.hpp"
#include "Messages.hpp"
#include "OutputPath.hpp"
#include "StoreAccess.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/HeartHealthReportViewModel.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/HeartHealthExport/HeartHealthExportService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/detail/StoredFile.hpp"
#include "Foundation/TimeZone.hpp"
#include "PDF/PDFDocument.hpp"

#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace Tools {
namespace {

struct ReportOptions {
    std::string from;
    std::string to;
    bool bloodPressure = false;
    std::string timeZone;
    std::string out;
};

// The start of the local day written "YYYY-MM-DD", or nothing for any other text or a day the
// calendar does not have ("2026-02-30").
std::optional<Foundation::Date> calendarDay(const std::string& text) {
    int year = 0, month = 0, day = 0;
    char rest = 0;
    if (text.size() != 10 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &rest) != 3)
        return std::nullopt;
    const auto calendar = Foundation::Calendar::current();
    const auto date = calendar.date(Foundation::DateComponents{year, month, day});
    if (!date) return std::nullopt;
    using Component = Foundation::Calendar::Component;
    const auto parts =
        calendar.dateComponents({Component::year, Component::month, Component::day}, *date);
    if (parts.year != year || parts.month != month || parts.day != day) return std::nullopt;
    return date;
}

// Why OUT cannot take a report, or nothing; `target` is the file a write would replace.
std::optional<std::string> refusal(const std::filesystem::path& out,
                                   std::filesystem::path& target) {
    const auto refused = notAFile(out, &target);
    if (!refused) return std::nullopt;
    return *refused + ": OUT names the PDF file to write";
}

// Moves `from` over `to`: renamed when both are on one file system, else copied beside `to` and
// renamed over it, so that `to` is either the whole file or as it was.
bool moveFile(const std::filesystem::path& from, const std::filesystem::path& to,
              std::string& problem) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (!error) return true;
    if (error != std::errc::cross_device_link) {
        problem = error.message();
        return false;
    }
    const auto temporary =
        to.parent_path() / ("." + to.filename().string() + "." + std::to_string(getpid()) + ".tmp");
    std::filesystem::copy_file(from, temporary, std::filesystem::copy_options::overwrite_existing,
                               error);
    if (!error) std::filesystem::rename(temporary, to, error);
    if (error) {
        problem = error.message();
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::filesystem::remove(from, error);
    return true;
}

// True for the names mkdtemp gives the export folders ("vitalune-report-" and six characters).
bool isExportFolderName(std::string_view name) {
    constexpr std::string_view prefix = "vitalune-report-";
    return name.size() == prefix.size() + 6 && name.starts_with(prefix);
}

// A folder of the export's own under the system's temporary folder, gone with its scope: the
// report is composed there, not in the data folder, which a report only reads. The folders of
// this user's earlier reports that a kill left, untouched for ten minutes (no report runs that
// long), go first.
struct ExportFolder {
    std::optional<std::filesystem::path> path;
    ExportFolder() {
        std::error_code error;
        const auto temporary = std::filesystem::temp_directory_path(error);
        if (!error)
            Foundation::detail::removeLeftovers(temporary, isExportFolderName, std::chrono::minutes(10));
        auto pattern = (temporary / "vitalune-report-XXXXXX").string();
        if (!error && ::mkdtemp(pattern.data())) path = pattern;
    }
    ~ExportFolder() {
        std::error_code ignored;
        if (path) std::filesystem::remove_all(*path, ignored);
    }
};

int reportInProcess(const ReportOptions& options) {
    const auto start = calendarDay(options.from);
    const auto end = calendarDay(options.to);
    if (!start || !end) {
        std::cerr << "vitalune report: --from and --to take a day as YYYY-MM-DD, not "
                  << printable(!start ? options.from : options.to) << '\n';
        return exitBadInput;
    }
    if (*end < *start) {
        std::cerr << "vitalune report: the period ends (" << printable(options.to)
                  << ") before it starts (" << printable(options.from) << ")\n";
        return exitBadInput;
    }
    auto userService = Foundation::makeShared<UserService>();
    auto service = HealthMonitor::Service::make(userService, nullptr,
                                                Foundation::makeShared<SessionService>(), nullptr);
    Foundation::RunLoop::main().runUntilIdle();
    const ExportFolder folder;
    const auto exportService = Foundation::makeShared<HeartHealthExportService>(folder.path);
    HeartHealthReportViewModel model(exportService, userService, service);
    const HeartHealthReportSettings settings{HeartHealthReport::reportDateText(*start),
                                             HeartHealthReport::reportDateText(*end),
                                             options.bloodPressure};
    const auto url = model.exportReport(settings);
    Foundation::RunLoop::main().runUntilIdle();
    if (!url) {
        if (!exportService->heartReportSettings) {
            std::cerr << "vitalune report: nothing to report from " << printable(options.from)
                      << " to " << printable(options.to) << ": no measurements"
                      << (options.bloodPressure ? " and no blood-pressure entries" : "")
                      << " are stored in that period\n";
        } else {
            std::cerr << "vitalune report: the report could not be written\n";
        }
        return exitNoResult;
    }
    const std::filesystem::path out = std::filesystem::absolute(options.out);
    // Looked at again right before the move: what stands at OUT may have changed meanwhile.
    std::filesystem::path target;
    const auto refused = refusal(out, target);
    std::string problem;
    if (refused || !moveFile(url->path(), target, problem)) {
        std::error_code ignored;
        std::filesystem::remove(url->path(), ignored);
        if (refused) {
            std::cerr << "vitalune report: " << *refused << '\n';
            return exitBadInput;
        }
        std::cerr << "vitalune report: cannot write " << printable(out.string()) << ": " << problem
                  << '\n';
        return exitNoResult;
    }
    const auto pages = exportService->document().laidOutPages().size();
    std::printf("%s: %s, %s of measurements (%s)", printable(out.string()).c_str(),
                counted(pages, "page").c_str(),
                counted(exportService->heartRateTableData.size(), "day").c_str(),
                counted(exportService->healthVariability.size(), "measurement").c_str());
    if (options.bloodPressure)
        std::printf(", %s of blood pressure (%s)",
                    counted(exportService->bloodPressureTableData.size(), "day").c_str(),
                    counted(exportService->bloodPressure.size(), "entry", "entries").c_str());
    std::printf("\n");
    return exitSuccess;
}

const bool reportRegistered = registerCommand(
    {"report", "Write the heart-health report of a period as a PDF file",
     [](CLI::App& app) -> std::function<int()> {
         auto options = Foundation::makeShared<ReportOptions>();
         app.add_option("--from", options->from, "the first day of the period (YYYY-MM-DD)")
             ->required()
             ->type_name("DAY");
         app.add_option("--to", options->to, "the last day of the period (YYYY-MM-DD)")
             ->required()
             ->type_name("DAY");
         app.add_flag("--bp", options->bloodPressure, "include the blood-pressure entries");
         app.add_option("--time-zone", options->timeZone,
                        "the time zone of the report's days and times, e.g. Europe/Berlin "
                        "(default: this machine's, from TZ or /etc/localtime)")
             ->type_name("ID");
         app.add_option("OUT", options->out, "the PDF file to write")->required();
         return [options] {
             if (options->out.empty()) {
                 std::cerr << "vitalune report: no output file given: OUT names the PDF file "
                              "to write\n";
                 return static_cast<int>(exitBadInput);
             }
             auto zone = std::optional(Foundation::TimeZone::system());
             if (!options->timeZone.empty()) {
                 zone = Foundation::TimeZone::make(options->timeZone);
                 if (!zone) {
                     std::cerr << "vitalune report: --time-zone takes a zone of the time-zone "
                                  "database such as Europe/Berlin, not "
                               << printable(options->timeZone) << '\n';
                     return static_cast<int>(exitBadInput);
                 }
             }
             // A directory, FIFO or device at OUT is refused before anything is made, and
             // left as it is.
             std::filesystem::path target;
             if (const auto refused = refusal(std::filesystem::absolute(options->out), target)) {
                 std::cerr << "vitalune report: " << *refused << '\n';
                 return static_cast<int>(exitBadInput);
             }
             // A report reads the stores: it reads a folder it may not write.
             readStoresWhereUnwritable();
             launchProcess(dataFolder());
             Foundation::TimeZone::setCurrent(*zone);
             Foundation::Console::shared().setEcho(false);
             const int status = reportInProcess(*options);
             Foundation::Process::terminate();
             return status;
         };
     }});

} // namespace
} // namespace Tools
