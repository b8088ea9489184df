/*
 * Declares thirteen small classes of the same shape but without a common base, so code that
 * handles several of them has to rely on the matching member names, for example in a template.
 * Each object keeps a case and a parameter set, which a private constructor fills in one step for
 * the static functions; eventCase(), name() and parameters() read them back. No member function
 * declared here changes one without the other, so a case doesn't end up with another case's keys.
 * At the end, two tables with their lookup functions link the spot enumerations to texts in both
 * directions.
 */
#pragma once
// The analytics event families of measuring, results and health data: each family is a closed
// set of cases made by its static functions, and gives the fixed event name and the parameters
// of the case. Plain values; built and sent on any thread.

#include "Vitalune/Models/ReadinessTipType.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigEnumeration.hpp"
#include "Vitalune/Services/Analytics/ReadinessShowType.hpp"

#include "Backend/AnalyticsValue.hpp"
#include "Foundation/Date.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The measuring screen: a measurement started or cancelled, its state changes, the start
// button, the retake after a low-accuracy result and taps on the screen.
class AnalyticsHeartRateVariabilityEvent {
public:
    // The enum is scoped and nested, so one word can name a case in several families without a
    // clash, as shown does in three of them. The order of the enumerators has no meaning in this
    // code. A new case needs a static function here and a branch in name().
    enum class Case {
        measureStarted,
        cancelledMeasurement,
        stateChanged,
        startTapped,
        retakeMeasurement,
        tapOnScreen
    };

    // The static functions only build a value. A call whose result is dropped therefore records
    // nothing, and nodiscard lets the compiler warn about it.
    [[nodiscard]] static AnalyticsHeartRateVariabilityEvent measureStarted(bool isSessionStart);
    [[nodiscard]] static AnalyticsHeartRateVariabilityEvent
    cancelledMeasurement(std::string reason);
    [[nodiscard]] static AnalyticsHeartRateVariabilityEvent stateChanged(std::string state);
    [[nodiscard]] static AnalyticsHeartRateVariabilityEvent startTapped();
    [[nodiscard]] static AnalyticsHeartRateVariabilityEvent retakeMeasurement();
    [[nodiscard]] static AnalyticsHeartRateVariabilityEvent tapOnScreen();

    // Lets a caller branch on the enum instead of comparing the texts from name().
    [[nodiscard]] Case eventCase() const { return case_; }
    // Builds a new string from the stored case at each call; the text is neither kept in the
    // object nor part of its comparison.
    [[nodiscard]] std::string name() const;
    // Returns a reference into this object, so it is valid only while the event lives. When it is
    // called on a temporary event, the parameters have to be copied if they are needed after that
    // statement.
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    // Compares case_ first and then parameters_, so measureStarted(true) and measureStarted(false)
    // are unequal although their names are the same. The defaulted operator is usable only as long
    // as AnalyticsParameters itself can be compared with ==.
    bool operator==(const AnalyticsHeartRateVariabilityEvent&) const = default;

private:
    // Private, so outside code can't pair a case with keys of its own choice, and explicit, so a
    // bare Case doesn't turn into an event by implicit conversion. The parameters are taken by
    // value and moved into the member; the empty default serves the cases that have none.
    explicit AnalyticsHeartRateVariabilityEvent(Case eventCase,
                                                Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    // Has no initial value of its own because the constructor sets it. As that constructor
    // requires a Case, the class has no default constructor, and an event without a case can't be
    // created, for example by enlarging a vector of events with resize().
    Case case_;
    // Empty for startTapped(), retakeMeasurement(), tapOnScreen() and measureStarted(false);
    // otherwise it holds a single key: spot, reason or state.
    Backend::AnalyticsParameters parameters_;
};

// The measure screen shown, with where it was opened from.
class AnalyticsMeasureEvent {
public:
    enum class Case { shown };
    // The texts for these spots are in measureSpotRawValues at the end of this header. A new
    // enumerator needs a row there as well, because shown() gets its text through that table.
    enum class MeasureSpot { afterOnboarding, onStartSession, tabbar, inSession };

    // Takes an enumerator, so a caller can't invent a spot, whereas
    // AnalyticsNewResultEvent::shown() accepts any text for its spot.
    [[nodiscard]] static AnalyticsMeasureEvent shown(MeasureSpot spot);

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsMeasureEvent&) const = default;

private:
    explicit AnalyticsMeasureEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The camera prompt answered and the pop-up that leads to the system settings.
class AnalyticsCameraEvent {
public:
    // Only the first case has a parameter, the accepted flag; the three pop-up cases are told
    // apart by the case alone.
    enum class Case {
        permissionNativePopupTapped,
        permissionSettingsPopupShown,
        permissionSettingsPopupClosed,
        permissionSettingsPopupUserSettingsOpened
    };

    [[nodiscard]] static AnalyticsCameraEvent permissionNativePopupTapped(bool accepted);
    [[nodiscard]] static AnalyticsCameraEvent permissionSettingsPopupShown();
    [[nodiscard]] static AnalyticsCameraEvent permissionSettingsPopupClosed();
    // The class doesn't link this event to permissionSettingsPopupClosed(), so the caller decides
    // whether one showing of the pop-up leads to one of them or to both.
    [[nodiscard]] static AnalyticsCameraEvent permissionSettingsPopupUserSettingsOpened();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsCameraEvent&) const = default;

private:
    explicit AnalyticsCameraEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The result screen after a measurement: shown, saved, interactions, tutorial steps, closing,
// the retake banner and the profile screen that follows a result.
class AnalyticsNewResultEvent {
public:
    // The keys depend on the case: shown has spot, source and card, saved has date and source,
    // interaction and tutorialAction have action, tutorialStep has title, and the remaining four
    // have none. Code that reads parameters() should look at the case or the name first.
    enum class Case {
        shown,
        saved,
        interaction,
        tutorialStep,
        tutorialAction,
        closed,
        shownRetakeBanner,
        shownPersonalisedProfileScreen,
        passedPersonalisedProfileScreen
    };

    [[nodiscard]] static AnalyticsNewResultEvent shown(std::string spot, std::string source,
                                                       std::string card);
    // No format or time zone is chosen at this level, because the date is handed on as a Date.
    [[nodiscard]] static AnalyticsNewResultEvent saved(Foundation::Date date, std::string source);
    [[nodiscard]] static AnalyticsNewResultEvent interaction(std::string action);
    // A step is stored under title and a tutorial action under action, so the two events have no
    // common value that would tell on which step an action was taken.
    [[nodiscard]] static AnalyticsNewResultEvent tutorialStep(std::string title);
    [[nodiscard]] static AnalyticsNewResultEvent tutorialAction(std::string action);
    [[nodiscard]] static AnalyticsNewResultEvent closed();
    [[nodiscard]] static AnalyticsNewResultEvent shownRetakeBanner();
    [[nodiscard]] static AnalyticsNewResultEvent shownPersonalisedProfileScreen();
    [[nodiscard]] static AnalyticsNewResultEvent passedPersonalisedProfileScreen();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    // The date of a saved event is one of the parameters compared, so saving at two different
    // moments gives unequal events even with the same source.
    bool operator==(const AnalyticsNewResultEvent&) const = default;

private:
    explicit AnalyticsNewResultEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The comparison view: opened, gender switched, age selected.
class AnalyticsComparisonEvent {
public:
    // None of the three cases has parameters, so two events of the same case are always equal.
    enum class Case { open, genderSwitched, ageSelected };

    [[nodiscard]] static AnalyticsComparisonEvent open();
    [[nodiscard]] static AnalyticsComparisonEvent genderSwitched();
    [[nodiscard]] static AnalyticsComparisonEvent ageSelected();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsComparisonEvent&) const = default;

private:
    explicit AnalyticsComparisonEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    // Stays empty for all cases of this family, yet lets parameters() be read in the same way as
    // in the others.
    Backend::AnalyticsParameters parameters_;
};

// The readiness view: viewed, a value calculated, a help tip opened, and the see-result and
// empty-state controls.
class AnalyticsReadinessEvent {
public:
    // The first three cases carry a type, each from a different enumeration, and
    // readinessCalculated adds a time. The last two have no parameters.
    enum class Case {
        readinessViewed,
        readinessCalculated,
        readinessHelpTapped,
        readinessSeeResultTapped,
        readinessEmptyTapped
    };

    [[nodiscard]] static AnalyticsReadinessEvent readinessViewed(ReadinessShowType type);
    // Takes a full Date because the time text is made inside; callers don't format anything, and
    // their events all have the same HH:mm form.
    [[nodiscard]] static AnalyticsReadinessEvent readinessCalculated(Foundation::Date date,
                                                                     ReadinessCalculatingType type);
    [[nodiscard]] static AnalyticsReadinessEvent readinessHelpTapped(ReadinessTipType type);
    [[nodiscard]] static AnalyticsReadinessEvent readinessSeeResultTapped();
    [[nodiscard]] static AnalyticsReadinessEvent readinessEmptyTapped();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsReadinessEvent&) const = default;

private:
    explicit AnalyticsReadinessEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The heart-score pop-up with the requirements still open, the score calculated, its
// statistics opened and the score shared. The case names are the event names in lower case.
class AnalyticsHeartAgeEvent {
public:
    // An enumerator and a static function share each of these names. That works because the enum
    // is scoped: Case:: marks the enumerator, and the bare name is the function.
    enum class Case {
        heart_score_popup_shown,
        heart_score_calculated,
        heart_score_stats_opened,
        share_heart_score_tapped
    };

    // The requirements have to be given, while either state may be std::nullopt, independently of
    // the other. The first two arguments have the same type, so swapping them compiles, and no
    // range is checked: negative numbers go in as they are.
    [[nodiscard]] static AnalyticsHeartAgeEvent
    heart_score_popup_shown(std::int64_t measurementRequirements, std::int64_t timerRequirements,
                            std::optional<std::int64_t> measurementState,
                            std::optional<double> timerState);
    [[nodiscard]] static AnalyticsHeartAgeEvent heart_score_calculated();
    [[nodiscard]] static AnalyticsHeartAgeEvent heart_score_stats_opened();
    [[nodiscard]] static AnalyticsHeartAgeEvent share_heart_score_tapped();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsHeartAgeEvent&) const = default;

private:
    explicit AnalyticsHeartAgeEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The health-data connection: the connect screen, the answer, measurements synchronised, a
// refresh, a parse error and the device and how-to taps.
class AnalyticsHealthKitEvent {
public:
    // The first five cases, up to parseError, carry parameters; the other seven have none and
    // consist of the case alone.
    enum class Case {
        shown,
        connectTapped,
        measurementsSynced,
        refreshTriggered,
        parseError,
        dashboardConnectDeviceTapped,
        deviceConnectTapped,
        awHowToConnectTapped,
        awHowToMeasureTapped,
        connectOpenSettings,
        shownTutorial,
        deviceConnected
    };
    // A type of its own although AnalyticsMeasureEvent::MeasureSpot has both of these enumerators
    // too, so the compiler rejects a spot of one family in the other. Its texts are in
    // healthSpotRawValues, which needs a row for any enumerator added here.
    enum class HealthSpot { afterOnboarding, inSession };

    [[nodiscard]] static AnalyticsHealthKitEvent shown(HealthSpot spot);
    [[nodiscard]] static AnalyticsHealthKitEvent connectTapped(bool accepted);
    // The count comes first and the time second. The two number types convert into each other
    // implicitly, so a swapped call can compile: measurementsSynced(2.5, 10) gives num 2, with the
    // fraction cut off, and time 10.
    [[nodiscard]] static AnalyticsHealthKitEvent measurementsSynced(std::int64_t num, double time);
    [[nodiscard]] static AnalyticsHealthKitEvent refreshTriggered(std::string location);
    [[nodiscard]] static AnalyticsHealthKitEvent parseError(std::string error);
    [[nodiscard]] static AnalyticsHealthKitEvent dashboardConnectDeviceTapped();
    [[nodiscard]] static AnalyticsHealthKitEvent deviceConnectTapped();
    [[nodiscard]] static AnalyticsHealthKitEvent awHowToConnectTapped();
    [[nodiscard]] static AnalyticsHealthKitEvent awHowToMeasureTapped();
    [[nodiscard]] static AnalyticsHealthKitEvent connectOpenSettings();
    [[nodiscard]] static AnalyticsHealthKitEvent shownTutorial();
    [[nodiscard]] static AnalyticsHealthKitEvent deviceConnected();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsHealthKitEvent&) const = default;

private:
    explicit AnalyticsHealthKitEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// Sleep and workout data: synchronised, their screens opened, activity notifications sent
// and opened, the first synchronisations, connection updates and the dashboard connect tap.
class AnalyticsHealthKitActivityEvent {
public:
    // The six cases from sleepSynced to activityPushOpened carry text parameters. The last four
    // have none, so repeated events of such a case compare equal.
    enum class Case {
        sleepSynced,
        workoutSynced,
        sleepScreenOpened,
        workoutScreenOpened,
        activityPushSend,
        activityPushOpened,
        sleepInitSynced,
        workoutInitSynced,
        connectionUpdate,
        connectDashboardTapped
    };

    // The device is unchecked text. sleepScreenOpened() and workoutSynced() use the same key, so
    // their events can be grouped by device if callers spell it the same way in all three.
    [[nodiscard]] static AnalyticsHealthKitActivityEvent sleepSynced(std::string device);
    [[nodiscard]] static AnalyticsHealthKitActivityEvent workoutSynced(std::string device,
                                                                       std::string type);
    [[nodiscard]] static AnalyticsHealthKitActivityEvent sleepScreenOpened(std::string spot,
                                                                           std::string device);
    [[nodiscard]] static AnalyticsHealthKitActivityEvent workoutScreenOpened(std::string spot);
    [[nodiscard]] static AnalyticsHealthKitActivityEvent activityPushSend(std::string activity);
    [[nodiscard]] static AnalyticsHealthKitActivityEvent activityPushOpened(std::string activity);
    [[nodiscard]] static AnalyticsHealthKitActivityEvent sleepInitSynced();
    [[nodiscard]] static AnalyticsHealthKitActivityEvent workoutInitSynced();
    // Says only that an update took place; what changed would need a parameter, which this case
    // doesn't have.
    [[nodiscard]] static AnalyticsHealthKitActivityEvent connectionUpdate();
    [[nodiscard]] static AnalyticsHealthKitActivityEvent connectDashboardTapped();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsHealthKitActivityEvent&) const = default;

private:
    explicit AnalyticsHealthKitActivityEvent(Case eventCase,
                                             Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The heart-health report: generated (days, blood pressure included, success) and export.
class AnalyticsHealthReportEvent {
public:
    enum class Case { reportGenerated, exportReportTapped };

    // Numbers convert to bool implicitly, so a call with its arguments in the wrong order can
    // still compile: reportGenerated(1, 30, true) would give days 1 and bp true, because 30 is
    // non-zero.
    [[nodiscard]] static AnalyticsHealthReportEvent reportGenerated(std::int64_t days, bool bp,
                                                                    bool success);
    [[nodiscard]] static AnalyticsHealthReportEvent exportReportTapped();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsHealthReportEvent&) const = default;

private:
    explicit AnalyticsHealthReportEvent(Case eventCase,
                                        Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The heart-risk test: started, closed at a question, its result opened, completed.
class AnalyticsHeartRiskTestEvent {
public:
    // A start carries its source and a closing its question; open and completed carry nothing. The
    // class doesn't enforce a sequence such as start before completed, so keeping to one is up to
    // the callers.
    enum class Case { start, closed, open, completed };

    [[nodiscard]] static AnalyticsHeartRiskTestEvent start(std::string source);
    [[nodiscard]] static AnalyticsHeartRiskTestEvent closed(std::string question);
    [[nodiscard]] static AnalyticsHeartRiskTestEvent open();
    [[nodiscard]] static AnalyticsHeartRiskTestEvent completed();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsHeartRiskTestEvent&) const = default;

private:
    explicit AnalyticsHeartRiskTestEvent(Case eventCase,
                                         Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// Blood-pressure entry opened and a value added.
class AnalyticsBloodPressureEvent {
public:
    // Neither case has parameters, so the case is all the information there is, and the family has
    // just two distinct events.
    enum class Case { opened, added };

    [[nodiscard]] static AnalyticsBloodPressureEvent opened();
    [[nodiscard]] static AnalyticsBloodPressureEvent added();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsBloodPressureEvent&) const = default;

private:
    explicit AnalyticsBloodPressureEvent(Case eventCase,
                                         Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The share button and the share targets, with the spot or card shared.
class AnalyticsShareEvent {
public:
    // The first case carries a spot and the other three a card. No event has both, so the event
    // for a share target doesn't tell where the share button was tapped.
    enum class Case {
        shareButtonTapped,
        shareInstagramTapped,
        shareFacebookTapped,
        shareMoreTapped
    };

    [[nodiscard]] static AnalyticsShareEvent shareButtonTapped(std::string spot);
    [[nodiscard]] static AnalyticsShareEvent shareInstagramTapped(std::string card);
    [[nodiscard]] static AnalyticsShareEvent shareFacebookTapped(std::string card);
    [[nodiscard]] static AnalyticsShareEvent shareMoreTapped(std::string card);

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsShareEvent&) const = default;

private:
    explicit AnalyticsShareEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The nested enumerations' raw texts; a text that is none of them gives no case.
inline constexpr std::array measureSpotRawValues{
    std::pair{AnalyticsMeasureEvent::MeasureSpot::afterOnboarding,
              std::string_view("after_onboarding")},
    std::pair{AnalyticsMeasureEvent::MeasureSpot::onStartSession,
              std::string_view("on_start_session")},
    std::pair{AnalyticsMeasureEvent::MeasureSpot::tabbar, std::string_view("tabbar")},
    std::pair{AnalyticsMeasureEvent::MeasureSpot::inSession, std::string_view("in_session")},
};
// Overloaded on the enum type, so rawValue(spot) reaches the right table without the caller naming
// it. The result is a view and not a string, which is why shown() wraps it in std::string before
// storing it.
[[nodiscard]] inline std::string_view rawValue(AnalyticsMeasureEvent::MeasureSpot value) {
    return rawValueIn<AnalyticsMeasureEvent::MeasureSpot>(measureSpotRawValues, value);
}
// The way back from text to spot: in_session gives inSession, while the enumerator's own spelling,
// inSession, is in no row. It can't simply be another overload taking a text, because functions
// that differ only in their return type can't be overloaded and HealthSpot needs such a function
// too. The optional has to be checked before its value is used.
[[nodiscard]] inline std::optional<AnalyticsMeasureEvent::MeasureSpot>
measureSpotFromRawValue(std::string_view text) {
    return caseIn<AnalyticsMeasureEvent::MeasureSpot>(measureSpotRawValues, text);
}

// Element type and size are deduced from the rows, here two pairs of HealthSpot and string_view.
// Writing std::string_view out keeps the second member from being deduced as a const char pointer.
// Each text should occur once in the table, or the way back from text to case would be ambiguous.
// Being inline, the table is one shared object even when several source files include this header.
inline constexpr std::array healthSpotRawValues{
    std::pair{AnalyticsHealthKitEvent::HealthSpot::afterOnboarding,
              std::string_view("after_onboarding")},
    std::pair{AnalyticsHealthKitEvent::HealthSpot::inSession, std::string_view("in_session")},
};
// Differs from the MeasureSpot overload only in its enum and table. Both give after_onboarding for
// afterOnboarding, so the text alone doesn't show which enumeration it came from.
[[nodiscard]] inline std::string_view rawValue(AnalyticsHealthKitEvent::HealthSpot value) {
    return rawValueIn<AnalyticsHealthKitEvent::HealthSpot>(healthSpotRawValues, value);
}
// The caller chooses the enumeration by choosing the function: tabbar is a known text for
// measureSpotFromRawValue() but gives no case here, as this table has no such row.
[[nodiscard]] inline std::optional<AnalyticsHealthKitEvent::HealthSpot>
healthSpotFromRawValue(std::string_view text) {
    return caseIn<AnalyticsHealthKitEvent::HealthSpot>(healthSpotRawValues, text);
}
