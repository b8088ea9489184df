#pragma once
// The whole app, launched over a sandbox folder and driven step by step: what `vitalune app`
// runs and what the end-to-end tests use. The driver owns the process: it launches it over the
// sandbox (made when missing; an empty one is a fresh install, a used one a relaunch) with a
// device profile, an optional remote-config document and what the back camera sees, starts the
// app, and waits on the app's clock until the first route is taken and nothing is animating.
//
// Steps find their target by selector, front-most window and view first; the first match a
// person could tap wins. A step that cannot be done throws AppStepError saying why (no match;
// hidden, covered by which view, off screen; no such prompt). Each step ends once no animation
// is in flight (but for a screen's long-running content and its looping chains, see
// SettleAnimations) and the app has queued no work for the moment after (a flow that closes and
// opens the next one half a second later). Main thread only; one driver at a time.

#include "AppDriver/AppScript.hpp"
#include "CoreGraphics/CGGeometry.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/TimeZone.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIInput.hpp"
#include "Vitalune/Application/Dependencies+Launch.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class AVCaptureFrameSource;
class AppDelegate;
class CALayer;
class UIDatePicker;
class UIPickerView;
class UIView;
class UIViewController;
class UIWindow;

class AppStepError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AppDriverOptions {
    // The process's sandbox root; empty: a temporary folder removed at the end.
    std::filesystem::path sandbox;
    UIDeviceProfile device;
    // A remote-config document the settings fetch serves; none: the fetch finds nothing.
    std::optional<std::filesystem::path> remoteConfig;
    // A document-database seed (Backend/FirestoreSeed.hpp) stored before the app launches.
    std::optional<std::filesystem::path> documents;
    // What the back camera sees: a frame source, else a recording file, else nothing.
    std::shared_ptr<AVCaptureFrameSource> cameraSource;
    std::optional<std::filesystem::path> cameraRecording;
    // With a recording: those of the second and later camera starts (the last one repeats).
    std::vector<std::filesystem::path> moreCameraRecordings;
    // The base address of the REST server the app talks to ("http://127.0.0.1:PORT/api/v1/");
    // none: the one of the bundle's settings.
    std::optional<std::string> serverURL;
    // Fakes the service container is made with (after the server address's network service).
    LaunchAdjustments adjustments;
    Foundation::ClockMode clockMode = Foundation::ClockMode::simulated;
    // Where the simulated dates start (seconds since 2001-01-01 00:00 UTC), and whether the
    // sandbox keeps its clock across launches (the dates then never go back: they start where
    // the sandbox's last run ended when that is later).
    Foundation::TimeInterval startReferenceTime = Foundation::Clock::defaultStartReferenceTime;
    bool sandboxKeepsClock = false;
    // How the simulated dates move: with the script's waits, or at the wall clock's pace.
    Foundation::DatePace datePace = Foundation::DatePace::mediaTime;
    // Whether the app is installed anew over the sandbox first (Foundation::ProcessOptions::
    // reinstall): only the keychain and the clock stay.
    bool reinstall = false;
    // The process's time zone; none: UTC.
    std::optional<Foundation::TimeZone> timeZone;
    // Whether the camera, notification and tracking prompts stay on screen until an `answer`
    // step (a script's run); otherwise the simulated user allows at once.
    bool promptsWaitForAnswer = false;
    // Seconds on the app's clock the launch may take to reach its first route.
    double launchTimeout = 60;
    // False: the constructor returns once the app has been launched, without waiting for its
    // first route (a window shows the launch as it happens).
    bool waitsForFirstRoute = true;
    // Seconds on the app's clock a step waits at most for its animations to end.
    double settleTimeout = 30;
};

class AppDriver {
public:
    // Launches the process and the app and (unless told not to) waits for the first route.
    // Throws AppStepError when it is not taken within the launch timeout.
    explicit AppDriver(AppDriverOptions options);
    AppDriver(const AppDriver&) = delete;
    AppDriver& operator=(const AppDriver&) = delete;
    // Ends the app's process (what it stored stays in the sandbox).
    ~AppDriver();

    [[nodiscard]] const AppDriverOptions& options() const { return options_; }
    [[nodiscard]] const std::shared_ptr<AppDelegate>& delegate() const { return delegate_; }
    // Seconds on the app's clock since the launch began.
    [[nodiscard]] double elapsed() const;

    // Runs one step; `print` writes the report to `out`.
    void run(const AppStep& step, std::ostream& out);
    // Runs the work due and lets the clock go on until no animation it waits for is in flight
    // (SettleAnimations); when work is
    // queued for the next `quietPeriod` seconds, also for that period (and again while animations
    // run at its end). At most the settle timeout.
    void settle();
    static constexpr double quietPeriod = 1.0;

    // The controller on top of the key window, and the alert on screen (if any).
    [[nodiscard]] std::shared_ptr<UIViewController> topController() const;
    // The top controller, any alert or system prompt, then each text and control on screen with
    // its frame, identifier and whether it can be tapped (or why not).
    [[nodiscard]] std::string report() const;

    // ---- The steps, for callers that drive without a script.
    void tap(const AppSelector& selector);
    void type(const std::string& text, const std::optional<AppSelector>& into);
    // Pastes `text` as one change (as the edit menu's Paste does).
    void paste(const std::string& text, const std::optional<AppSelector>& into);
    void swipe(AppStep::Direction direction, const std::optional<AppSelector>& on);
    // A quick flick to the right from the screen's left edge, half way down, as a person swipes
    // back.
    void swipeFromEdge();
    // Moves a finger `points` that way over half a second, from where a tap on what `on` names
    // lands (else the screen's middle), and keeps it down, so that a screenshot, print or wait
    // sees the screen held as a person holds it. Another drag moves the same finger on; any other
    // step lifts it first (and lets what it started settle). A finger still down when the
    // driver goes is cancelled. `fromEdge`: a new finger goes down at the screen's left edge,
    // half way down (`on` is then not used).
    void drag(AppStep::Direction direction, double points, const std::optional<AppSelector>& on,
              bool fromEdge = false);
    // Lifts the finger a drag keeps down, if any, and settles.
    void lift();
    // Turns the device, telling the screens on show.
    void rotate(AppStep::Orientation orientation);
    // Presses a side volume button once (`up` or `down`; one step of the output volume), as the
    // hardware reports it: from a background thread.
    void pressVolume(AppStep::Direction button);
    // Takes a route of the app that no screen leads to: "community" taps the insights tab (unless
    // it is chosen) and opens the community feed on it, as the insights flow does. Throws AppStepError when the app
    // has no insights tab yet.
    void route(const std::string& name);
    // Drags the scroll views that hold the view `selector` names, innermost first, as a finger
    // would (no fling), until the view is wholly on screen and clear of the bars (its centre when
    // it is larger than what shows), and checks that nothing else covers it. Throws AppStepError
    // naming why when it cannot: no such view, hidden, covered, or no scroll view that holds it
    // can bring it any nearer. A view not yet made (a list's row further down) is sought by
    // paging the front-most list down until it is made or the list ends.
    void scrollTo(const AppSelector& selector);
    // Performs the screen reader's action `name` of the view or the nearest view above it.
    void perform(const std::string& name, const AppSelector& on);
    // Turns a date picker (the one named, else the front-most one a person can reach) to the day
    // of `date` ("YYYY-MM-DD" in the app's calendar), keeping its time of day, as a person's turn
    // of its wheels does.
    // With "HH:MM" it turns a time picker to that time of day instead (pickTime); with
    // "YYYY-MM-DD HH:MM" a picker that shows both to that day and time.
    void pick(const std::string& date, const std::optional<AppSelector>& on);
    // Drags a wheel picker (the one named or inside the view named, else the front-most one a
    // person can reach) by pans of at most four rows until its row titled `text` is selected, as
    // a finger would, so recognisers on the views around the wheel see the pans; a wheel already
    // on that row gets a tap. Throws AppStepError when no reachable wheel has such a row.
    void pickRow(const std::string& text, const std::optional<AppSelector>& in);
    // Turns a date picker that shows times (the one named, else the front-most one a person can
    // reach) to `hour`:`minute`, keeping its day, as a person's turn of its wheels does.
    void pickTime(int hour, int minute, const std::optional<AppSelector>& on);
    void wait(double seconds);
    void answer(AppStep::Prompt prompt, bool allow);
    // Sets what the next Apple or Google sign-in gives.
    void answerProvider(const AppStep& step);
    void screenshot(const std::filesystem::path& path);
    // Films the next step: a PNG of the screen at its start and at every display frame after, for
    // `seconds`.
    void film(double seconds, const std::filesystem::path& folder);
    struct Film {
        double seconds = 0;
        std::filesystem::path folder;
    };
    std::optional<Film> pendingFilm_;

    // The visible windows of the process, front-most first.
    [[nodiscard]] static std::vector<std::shared_ptr<UIWindow>> visibleWindowsFrontFirst();
    // The permission prompt on screen, waiting for its answer, if any.
    [[nodiscard]] static std::optional<AppStep::Prompt> promptShowing();
    // The person answers the prompt; false when it is not showing.
    static bool answerPrompt(AppStep::Prompt prompt, bool allow);
    // The view that has the keyboard, front-most window first; none when no view has it.
    [[nodiscard]] static std::shared_ptr<UIView> firstResponder();

private:
    // The animations a settle waits for, followed over one settle. An animation of
    // `longAnimation` seconds or more is a screen's running content (a measurement's progress,
    // an exercise's ring), not a transition; a chain of animations that keeps starting again on
    // one key path of one layer (a blinking lamp, a pulse line: each link ends and the next one
    // takes its place) is a loop, waited for only until its `loopingLinks`-th link starts.
    class SettleAnimations {
    public:
        static constexpr double longAnimation = 10;
        static constexpr std::size_t loopingLinks = 3;
        // Whether an animation in flight now keeps the step waiting; call it as the clock goes
        // on, so that each link of a chain is seen.
        [[nodiscard]] bool holdTheStep();

    private:
        struct Chain {
            std::weak_ptr<const CALayer> layer;
            std::string keyPath;
            // The ids of its links seen so far.
            std::vector<std::uint64_t> links;
        };
        std::vector<Chain> chains_;
    };

    struct Target;
    [[nodiscard]] Target find(const AppSelector& selector) const;
    void enterText(const std::string& text, const std::optional<AppSelector>& into,
                   void (*entry)(const std::shared_ptr<UIView>&, const std::string&));
    [[nodiscard]] std::optional<std::string> promptOnScreen() const;
    // The date picker named, else the front-most one a person can reach; throws AppStepError
    // when there is none, when it is covered by a prompt or when it is disabled.
    [[nodiscard]] std::shared_ptr<UIDatePicker> turnableDatePicker(const std::optional<AppSelector>& on) const;
    // Drags the front window's front-most list that can still go down by most of what it shows,
    // as a finger would; returns whether it moved.
    bool pageDownFrontList();
    // The front-most date picker a person can reach; throws AppStepError when there is none.
    [[nodiscard]] std::shared_ptr<UIDatePicker> reachableDatePicker() const;
    // The reachable wheels, front-most first: the named view if it is one, or those inside it.
    [[nodiscard]] std::vector<std::shared_ptr<UIPickerView>>
    reachableWheels(const std::optional<AppSelector>& in) const;
    [[nodiscard]] std::optional<std::string> unreachable(const UIView& view, CGPoint point) const;
    // The control a finger lands on at `point` when it is laid over `view` (a transparent button
    // across a row of text) and can be reached there; none otherwise.
    [[nodiscard]] std::shared_ptr<UIView> controlOver(const UIView& view, CGPoint point) const;
    // Runs the app's clock until no present or dismiss transition is on screen, interactive or
    // not (at most the settle timeout), as a person waits for a screen to come up before
    // touching it.
    void waitOutTransitions();
    // The screen on top, or the view `on` names; throws AppStepError for an alert's part, for
    // nothing on screen or under a permission prompt. `verb` names the step in the message.
    [[nodiscard]] std::shared_ptr<UIView> gestureTarget(const std::optional<AppSelector>& on,
                                                        const std::string& verb) const;

    AppDriverOptions options_;
    std::shared_ptr<AppDelegate> delegate_;
    double startTime_ = 0;
    // The finger a drag keeps down until the next other step.
    std::optional<UIInput::Finger> heldFinger_;
};
