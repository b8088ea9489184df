// `vitalune app`: the whole app over a sandbox folder, launched on the app's clock until its first
// route is taken, then driven by a script's steps (or in a window), ending with a report of what
// is on screen.

#include "Command.hpp"
#include "CommandOutput.hpp"
#include "DataFolder.hpp"
#include "Foundation/Shared.hpp"
#include "Messages.hpp"
#include "OutputPath.hpp"

#include "AppDriver/AppDriver.hpp"
#include "AppDriver/AppLiveCamera.hpp"
#include "AppDriver/AppRemoteSettings.hpp"
#include "AppDriver/AppWindow.hpp"
#include "AVFoundation/AVFoundationError.hpp"
#include "Backend/FirestoreSeed.hpp"
#include "Backend/RemoteConfigDocumentSource.hpp"
#include "Foundation/BoundedFile.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/DateFormatter.hpp"
#include "Foundation/Process.hpp"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

namespace Tools {
namespace {

// What the command line gave. An empty string means that the option was not given, which is how
// runApp decides whether to check and pass it on; only the device starts with a real value.
struct AppOptions {
    std::string device = "iPhone13Pro";
    std::string remoteConfig;
    std::string documents;
    // The first --camera: a recording's path or, in the interactive mode, the number of a camera
    // of this machine.
    std::string camera;
    // Every --camera after the first: the later camera starts' recordings.
    std::vector<std::string> moreCameras;
    std::string script;
    std::vector<std::string> steps;
    std::string date;
    std::string timeZone;
    bool interactive = false;
    bool reinstall = false;
};

// The names --device accepts, each with the function that makes its profile. Both the option's
// check and runApp read this one map, so a device added here is offered and found without another
// change.
const std::map<std::string, UIDeviceProfile (*)()>& deviceProfiles() {
    static const std::map<std::string, UIDeviceProfile (*)()> profiles{
        {"iPhone13Pro", &UIDeviceProfile::iPhone13Pro},
        {"iPhoneSE2", &UIDeviceProfile::iPhoneSE2},
        {"iPad9", &UIDeviceProfile::iPad9},
        {"iPhone13", &UIDeviceProfile::iPhone13},
        {"iPhoneSE1", &UIDeviceProfile::iPhoneSE1},
        {"iPhone8", &UIDeviceProfile::iPhone8},
        {"iPhone15", &UIDeviceProfile::iPhone15},
    };
    return profiles;
}

// The steps of --script and then of each --step. Throws AppScriptError.
std::vector<AppStep> readSteps(const AppOptions& options) {
    std::vector<AppStep> steps;
    // The script comes first and the single steps are appended to it, so "--script a.txt --step
    // print" prints after everything in a.txt. The name "-" reads standard input instead of
    // opening a file.
    if (!options.script.empty()) {
        if (options.script == "-") {
            steps = parseAppScript(std::cin);
        } else {
            std::ifstream in(options.script);
            if (!in) throw AppScriptError("the script " + options.script + " cannot be read");
            steps = parseAppScript(in);
        }
    }
    for (const auto& line : options.steps) {
        // A line that parses to no step adds nothing.
        if (auto step = AppStep::parse(line)) steps.push_back(std::move(*step));
    }
    return steps;
}

// The moment --date names: an ISO 8601 date and time with its offset, seconds optionally with a
// fraction ("2025-01-01T08:30:00Z", "2025-06-01T09:00:00.500+02:00").
std::optional<Foundation::Date> pinnedDate(const std::string& text) {
    // Tried without a fraction first and then with one, so both forms are taken:
    // "2025-01-01T08:30:00Z" matches at once, "2025-06-01T09:00:00.500+02:00" on the second
    // attempt. Text that fits neither gives an empty result, which runApp reports as bad input.
    Foundation::ISO8601DateFormatter formatter;
    if (auto date = formatter.date(text)) return date;
    formatter.setIncludesFractionalSeconds(true);
    return formatter.date(text);
}

// A camera given as a whole number in the interactive mode is a camera of this machine.
std::optional<int> liveCameraNumber(const AppOptions& options) {
    if (!options.interactive || options.camera.empty()) return std::nullopt;
    // One character that is not a digit makes it a path: "0" is camera 0, while "1.mkv" and "-1"
    // are taken as recordings. Outside the interactive mode even "0" is a recording's path.
    if (options.camera.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoi(options.camera);
}

// The remote settings' file, as long as a remote document may be. Throws AppRemoteSettingsError.
std::string remoteSettingsText(const std::string& file) {
    // Both failures of the file become the error that the settings' own parser throws, so runApp
    // needs one handler. The messages are fragments, because runApp puts the option and the file's
    // name before them, as in "--remote-config FILE: cannot be read".
    try {
        return Foundation::readFileWithin(file, Backend::RemoteConfigDocumentSource::maximumDocumentSize);
    } catch (const Foundation::FileTooLongError&) {
        throw AppRemoteSettingsError(
            "is longer than " + std::to_string(Backend::RemoteConfigDocumentSource::maximumDocumentSize) +
            " bytes, more than a remote configuration holds");
    } catch (const Foundation::FileError&) {
        throw AppRemoteSettingsError("cannot be read");
    }
}

// Runs the command in a fixed order: read the steps, check the options, launch the driver, run the
// steps, open the window if asked, then print the report. What is checked before the driver is
// made returns exitBadInput with no app launched. Once the app runs, a failing step returns
// exitNoResult.
int runApp(const AppOptions& options) {
    std::vector<AppStep> steps;
    try {
        steps = readSteps(options);
    } catch (const AppScriptError& e) {
        std::cerr << "vitalune app: " << printable(e.what()) << '\n';
        return exitBadInput;
    }

    AppDriverOptions driverOptions;
    driverOptions.sandbox = dataFolder();
    // The person's own history is dated by the wall clock: there the script's waits move the
    // app's timers but not its dates, and no other start is taken.
    const bool ownFolder = isTheProgramsOwnFolder(driverOptions.sandbox);
    // Refused outright rather than ignored, so that nobody takes the run's dates for the ones
    // asked for.
    if (ownFolder && !options.date.empty()) {
        std::cerr << "vitalune app: --date is not taken in the program's own data folder ("
                  << printable(driverOptions.sandbox.string())
                  << "), whose dates are the wall clock's: give the run a folder of its own with "
                     "--sandbox DIR\n";
        return exitBadInput;
    }
    // The app's clock starts now unless --date pins it; either way a sandbox's dates never go
    // back across runs.
    driverOptions.startReferenceTime = Foundation::Clock(Foundation::ClockMode::live).referenceTime();
    if (!options.date.empty()) {
        const auto date = pinnedDate(options.date);
        if (!date) {
            std::cerr << "vitalune app: --date takes an ISO 8601 date and time such as "
                         "2025-01-01T08:30:00Z, not "
                      << printable(options.date) << '\n';
            return exitBadInput;
        }
        // Replaces the current time set just above. The value is kept in driverOptions because it
        // is compared after the launch with the start the process really took.
        driverOptions.startReferenceTime = date->timeIntervalSinceReferenceDate;
    }
    // The two kinds of folder part here: a sandbox of the run's own keeps its clock from run to
    // run, while in the program's own folder the dates follow the wall clock and no clock is kept.
    driverOptions.sandboxKeepsClock = !ownFolder;
    if (ownFolder) driverOptions.datePace = Foundation::DatePace::wallClock;
    driverOptions.reinstall = options.reinstall;
    if (!options.timeZone.empty()) {
        // An unknown zone gives an empty result, which must be caught here: left empty, the option
        // would look as if no zone had been given.
        driverOptions.timeZone = Foundation::TimeZone::make(options.timeZone);
        if (!driverOptions.timeZone) {
            std::cerr << "vitalune app: --time-zone takes a zone of the time-zone database such as "
                         "Europe/Berlin, not "
                      << printable(options.timeZone) << '\n';
            return exitBadInput;
        }
    }
    // The lookup with at() would throw for an unknown name, but the option's check has already
    // limited the name to this map's keys.
    driverOptions.device = deviceProfiles().at(options.device)();
    if (!options.remoteConfig.empty()) {
        // Checked whole before anything starts, as the app would otherwise run on its defaults.
        try {
            // The parsed document is dropped: this call is made for the error it may throw and for
            // its notes, which are printed as warnings and do not stop the run.
            std::vector<std::string> notes;
            (void)appRemoteSettingsDocument(remoteSettingsText(options.remoteConfig), &notes);
            for (const auto& note : notes)
                std::cerr << "vitalune app: --remote-config " << printable(options.remoteConfig)
                          << ": " << printable(note) << '\n';
        } catch (const AppRemoteSettingsError& e) {
            std::cerr << "vitalune app: --remote-config " << printable(options.remoteConfig)
                      << ": " << printable(e.what()) << '\n';
            return exitBadInput;
        }
        // The driver is given the path and not the text checked above, so the file must stay in
        // place until the launch has read it.
        driverOptions.remoteConfig = options.remoteConfig;
    }
    if (!options.documents.empty()) {
        // Read whole before anything starts, so a bad seed stores nothing.
        try {
            (void)Backend::readFirestoreSeed(options.documents);
        } catch (const Backend::FirestoreSeedError& e) {
            std::cerr << "vitalune app: --documents: " << printable(e.what()) << '\n';
            return exitBadInput;
        }
        // As with the remote settings, only the path is handed on; the seed read above served as a
        // check.
        driverOptions.documents = options.documents;
    }
    try {
        // Chooses what the camera sees: a number in the interactive mode opens a camera of this
        // machine, another value is a recording, and without --camera the bundled sample is used.
        // If the sample is not there either, no camera source is set and the launch goes on
        // without one.
        if (const auto number = liveCameraNumber(options)) {
            driverOptions.cameraSource = Foundation::makeShared<AppLiveCamera>(*number);
        } else if (!options.camera.empty()) {
            driverOptions.cameraRecording = options.camera;
            for (const auto& more : options.moreCameras) {
                // The later recordings are looked for now, so that a mistyped name ends the
                // command here and not at the camera start that would need it, perhaps many steps
                // into the script.
                if (!std::filesystem::exists(more)) {
                    std::cerr << "vitalune app: --camera " << printable(more) << " does not exist\n";
                    return exitBadInput;
                }
                driverOptions.moreCameraRecordings.emplace_back(more);
            }
        } else if (const auto sample = Foundation::Bundle::mainResourcePath() / "sample-recording.mkv";
                   std::filesystem::exists(sample)) {
            driverOptions.cameraRecording = sample;
        }
    } catch (const AppLiveCameraError& e) {
        std::cerr << "vitalune app: " << printable(e.what()) << '\n';
        return exitBadInput;
    }
    // In a window the person answers them, as a script does headless.
    driverOptions.promptsWaitForAnswer = !steps.empty() || options.interactive;

    // Declared before the driver, so that on every return the driver is destroyed first and the
    // window after it.
    std::unique_ptr<AppWindow> window;
    std::string noWindow;
    if (options.interactive) {
        // The live clock is set for the window only; a headless run keeps the clock mode that the
        // driver's options start with.
        driverOptions.clockMode = Foundation::ClockMode::live;
        // Without steps the window opens at once and shows the launch as it happens.
        driverOptions.waitsForFirstRoute = !steps.empty();
    }

    std::unique_ptr<AppDriver> driver;
    try {
        // The launch happens in this constructor, so all of driverOptions must be settled by now.
        driver = std::make_unique<AppDriver>(driverOptions);
    } catch (const AppStepError& e) {
        std::cerr << "vitalune app: " << printable(e.what()) << '\n';
        // A launch that fails as a step does counts as a run without a result, whereas a recording
        // that cannot be used, caught next, is the caller's bad input.
        return exitNoResult;
    } catch (const AVRecordingError& e) {
        std::cerr << "vitalune app: " << printable(e.what()) << '\n';
        return exitBadInput;
    }
    // A sandbox whose clock already stood later kept its own.
    if (const auto started = Foundation::Process::current().options().startReferenceTime;
        !options.date.empty() && started > driverOptions.startReferenceTime) {
        // Only a note, and the run goes on. With --date at 08:30 and a sandbox whose clock stood
        // at 09:00 the same day, the app starts at 09:00 and this line says so; with the sandbox
        // at 08:00 the date is taken and nothing is printed.
        std::cerr << "vitalune app: --date " << printable(options.date)
                  << " was not taken: the sandbox's clock already stood at "
                  << isoDate(Foundation::Date{started})
                  << " and never goes back, so the app's clock starts there\n";
    }
    // Steps run in order on the same app, each starting from the screen the one before left. The
    // first failure ends the command without the closing report or the console lines, as later
    // steps would act on a screen the script did not expect.
    for (const auto& step : steps) {
        try {
            // Opening a FIFO or a device to write waits, or writes, where no picture belongs.
            if (step.kind == AppStep::Kind::screenshot)
                if (const auto refused = notAFile(step.text))
                    throw std::runtime_error(*refused + ": screenshot names the PNG file to write");
            // What a step prints goes to standard output, ahead of the final report, while errors
            // go to standard error.
            driver->run(step, std::cout);
        } catch (const std::exception& e) {
            std::cerr << "vitalune app: ";
            if (step.lineNumber > 0) std::cerr << "line " << step.lineNumber << ' ';
            else std::cerr << "step ";
            std::cerr << "(" << printable(step.line, 80) << "): " << printable(e.what()) << '\n';
            return exitNoResult;
        }
    }
    if (options.interactive) {
        const auto& device = driverOptions.device;
        // The window opens only after the steps are done, so a script can bring the app to a
        // certain screen before the person takes over. When it cannot open, the reason is left in
        // noWindow.
        window = AppWindow::open(device.screenSize, device.scale, "Vitalune", &noWindow);
        if (window) {
            // Holds the command here while the window is in use; the report below then describes
            // the screen as the person left it.
            window->run();
        } else {
            // Having no display is not an error: the command still prints its report and succeeds.
            std::cerr << "vitalune app: " << noWindow << "; running headless\n";
        }
    }
    std::cout << printable(driver->report(), std::string::npos);
    // What the app printed to its console, kept apart from the screen's report.
    for (const auto& line : Foundation::Console::shared().lines()) std::cerr << line << '\n';
    return exitSuccess;
}

// The last field of the command is left out and keeps its default of true, so the help names the
// data folder.
const bool registered = registerCommand(
    {"app",
     "Launch the app over the data folder and drive it: headless from a script, or in a window; "
     "at the end the app's console lines go to standard error",
     [](CLI::App& app) -> std::function<int()> {
         // Parsing writes into this object after the set-up function has returned, and the action
         // reads it later still. The action and the camera callback therefore share its ownership;
         // a local object would be gone by then.
         auto options = Foundation::makeShared<AppOptions>();
         // Each name is mapped to itself, since the check needs only the names and the profile
         // itself is made in runApp.
         std::map<std::string, std::string> devices;
         for (const auto& [name, make] : deviceProfiles())
             devices.emplace(name, name);
         app.add_option("--device", options->device,
                        "the phone or tablet the app runs on (default iPhone13Pro)")
             ->transform(CLI::IsMember(devices));
         // A path that does not exist is refused while the command line is parsed; what the file
         // holds is checked in runApp.
         app.add_option("--remote-config", options->remoteConfig,
                        "the remote settings the app fetches: a JSON object of the settings that replace the built-in defaults ({\"startup_measurement\": \"none\"}), or a whole remote document")
             ->check(CLI::ExistingFile)
             ->type_name("FILE");
         app.add_option("--documents", options->documents,
                        "documents the app's document database holds, stored before launch: a JSON "
                        "object keyed by document path, with {\"$timestamp\": SECONDS}, "
                        "{\"$ref\": PATH} and {\"$double\": NUMBER|\"NaN\"|\"Infinity\"|"
                        "\"-Infinity\"} for values JSON lacks")
             ->check(CLI::ExistingFile)
             ->type_name("FILE");
         app.add_option_function<std::vector<std::string>>(
                "--camera",
                [options](const std::vector<std::string>& cameras) {
                    // Called only when --camera was given, so there is a first element to take.
                    // With "--camera a --camera b --camera c", a becomes the camera and b and c
                    // the later starts' recordings. The TakeAll policy below is what lets the
                    // option be repeated with each value kept.
                    options->camera = cameras.front();
                    options->moreCameras.assign(cameras.begin() + 1, cameras.end());
                },
                "what the back camera sees: a recording (default: the bundled sample); "
                "with --interactive also a camera of this machine by its number; given again, "
                "the n-th camera start sees the n-th recording and the last one repeats")
             ->type_name("RECORDING")
             ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
         // Has no check that the file exists, because "-" is a valid value; readSteps reports a
         // script that cannot be opened.
         app.add_option("--script", options->script,
                        "steps to run, one a line, from FILE or - (standard input): tap SELECTOR, "
                        "type TEXT [into SELECTOR], paste TEXT [into SELECTOR], "
                        "swipe left|right|up|down [SELECTOR], "
                        "swipe right edge (from the screen's left edge: the swipe back), "
                        "drag left|right|up|down POINTS [SELECTOR] (moves a finger that stays "
                        "down until the next step other than drag, screenshot, print or wait), "
                        "drag right POINTS edge (the same from the screen's left edge), "
                        "scroll to SELECTOR (drags the scroll views that hold it until it shows), "
                        "pick YYYY-MM-DD [SELECTOR] (turns a date picker to that day), "
                        "pick \"HH:MM\" [SELECTOR] (turns a time picker to that time), "
                        "pick \"YYYY-MM-DD HH:MM\" [SELECTOR] (sets a date-and-time picker), "
                        "pick \"TEXT\" [in SELECTOR] (drags a wheel to its row showing TEXT), "
                        "wait SECONDS (at most 86400), answer camera|notifications|tracking allow|deny, "
                        "provider apple|google token TEXT|no-token|bytes HEX...|cancel, "
                        "screenshot FILE.png, film SECONDS DIR (the next step's first SECONDS as "
                        "one PNG a display frame, 000.png first), print, "
                        "rotate portrait|left|right (turns the device), "
                        "press volume up|down (a side button); "
                        "perform \"NAME\" on SELECTOR (the screen reader's action NAME); "
                        "route community (opens the community feed on the insights tab, which "
                        "no screen leads to); "
                        "a SELECTOR is \"text\" or #id")
             ->type_name("FILE|-");
         app.add_option("--step", options->steps, "one step to run (after the script's; repeatable)")
             ->type_name("STEP");
         app.add_option("--date", options->date,
                        "where the app's clock starts, ISO 8601 (default: now; a sandbox's clock "
                        "never goes back; not in the program's own data folder, whose dates are "
                        "the wall clock's)")
             ->type_name("DATE");
         app.add_option("--time-zone", options->timeZone,
                        "the time zone the app runs in, e.g. Europe/Berlin (default UTC)")
             ->type_name("ID");
         app.add_flag("--interactive", options->interactive,
                      "open the app in a window on the live clock (headless without a display)");
         app.add_flag("--reinstall", options->reinstall,
                      "install the app anew over the sandbox first: what it stored goes, its "
                      "keychain (the user and device identifiers) and the clock stay");
         // Nothing runs while the options are being declared: this action is called after parsing,
         // and its result is the command's exit status.
         return [options] { return runApp(*options); };
     }});

} // namespace
} // namespace Tools
