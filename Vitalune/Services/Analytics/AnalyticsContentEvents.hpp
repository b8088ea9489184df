/*
 * Gives typed values to the user actions that analytics records, so a sender calls a named
 * function with checked argument types instead of spelling out event names and parameter keys. The
 * classes share one shape: a case tag and a parameter set are filled together by a private
 * constructor that the static functions reach, then read back through eventCase(), name() and
 * parameters(). AnalyticsEvent wraps any of them and calls name() and parameters() without knowing
 * the family, so that shape has to stay the same across the classes. The tables and functions at
 * the end convert the two nested spot enumerations to and from text.
 */
#pragma once
// The analytics event families of the dashboard, the content tabs, the coach and the small
// dashboard cards: each family is a closed set of cases made by its static functions, and gives
// the fixed event name and the parameters of the case. Plain values; built and sent on any
// thread.

#include "Vitalune/Models/PodcastSpot.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigEnumeration.hpp"

#include "Backend/AnalyticsValue.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The dashboard tab: entry, the all-measurements and all-trends links, the trend switch, a
// deleted measurement, the blood-pressure, insights and data-share controls, the explainer,
// the calendar and scrolling through the sleep, workout and measurement panels.
class AnalyticsDashboardEvent {
public:
    // The tag stored in case_. The constructor is private, so a case added here cannot be built
    // from outside until a static function for it exists below.
    enum class Case {
        tabEntered,
        viewAllMeasurementsTapped,
        trendSwitcherTapped,
        measurementDeleted,
        addBloodPressureTapped,
        healthInsightsTapped,
        dataShareTapped,
        viewAllTrendsTapped,
        explainerTapped,
        explainerSeen,
        explainerClosed,
        calendarTapped,
        sleepDashScrolled,
        workoutDashScrolled,
        measurementDashScrolled
    };
    // The type name is spelled this way in the table and the conversion functions at the end of
    // the header too, so a rename has to cover them all. A new spot also needs a row in
    // dashbordSpotRawValues, or it has no text.
    enum class DashbordSpot { afterOnboarding, onStartSession, inSession };

    // Takes the enumeration rather than a string, which limits the spot to the three listed values
    // at compile time. The two functions after it take free text, and there the compiler checks
    // nothing about the content.
    [[nodiscard]] static AnalyticsDashboardEvent tabEntered(DashbordSpot spot);
    [[nodiscard]] static AnalyticsDashboardEvent viewAllMeasurementsTapped(std::string spot);
    [[nodiscard]] static AnalyticsDashboardEvent trendSwitcherTapped(std::string period);
    [[nodiscard]] static AnalyticsDashboardEvent measurementDeleted(std::string type);
    // Takes no argument, like the functions after it down to measurementDashScrolled(): the case
    // is the only thing the caller chooses.
    [[nodiscard]] static AnalyticsDashboardEvent addBloodPressureTapped();
    [[nodiscard]] static AnalyticsDashboardEvent healthInsightsTapped();
    [[nodiscard]] static AnalyticsDashboardEvent dataShareTapped();
    [[nodiscard]] static AnalyticsDashboardEvent viewAllTrendsTapped();
    [[nodiscard]] static AnalyticsDashboardEvent explainerTapped();
    [[nodiscard]] static AnalyticsDashboardEvent explainerSeen();
    [[nodiscard]] static AnalyticsDashboardEvent explainerClosed();
    [[nodiscard]] static AnalyticsDashboardEvent calendarTapped();
    [[nodiscard]] static AnalyticsDashboardEvent sleepDashScrolled();
    [[nodiscard]] static AnalyticsDashboardEvent workoutDashScrolled();
    [[nodiscard]] static AnalyticsDashboardEvent measurementDashScrolled();

    // Lets a caller branch on the kind of event without comparing name strings.
    [[nodiscard]] Case eventCase() const { return case_; }
    // Returns an owned string by value, so the result outlives the event. AnalyticsEvent::name()
    // calls this same signature on whichever family it holds.
    [[nodiscard]] std::string name() const;
    // Returns a reference into this object. It stays valid while the event lives and is not
    // assigned over, so a caller that builds the event as a temporary must copy the parameters to
    // keep them past that statement.
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    // Compares the case first and then the parameters, following the member order. Two
    // trendSwitcherTapped events are equal when their parameters match too, not merely because the
    // case is the same.
    bool operator==(const AnalyticsDashboardEvent&) const = default;

private:
    // Private, so a case and its parameters can be paired up only inside the class. The default
    // argument gives an empty parameter set to a case that has nothing to add, and explicit
    // prevents a bare Case from turning into an event by itself.
    explicit AnalyticsDashboardEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    // Has no default value, and none is needed: declaring a constructor removes the default one,
    // so an event cannot exist without a case.
    Case case_;
    // Taken by value in the constructor and moved in here, which avoids a second copy of the set.
    // It is declared after case_, matching the order of the initialiser list.
    Backend::AnalyticsParameters parameters_;
};

// The measurement feed: a date interaction, data deleted, the wrist-monitor tile.
class AnalyticsFeedEvent {
public:
    // Only dateInteraction takes a detail from the caller; for the other two the case is the whole
    // message.
    enum class Case { dateInteraction, dataDeleted, pulseWristTapped };

    // The type is free text passed by value, so a caller that is done with its string can move it
    // in.
    [[nodiscard]] static AnalyticsFeedEvent dateInteraction(std::string type);
    [[nodiscard]] static AnalyticsFeedEvent dataDeleted();
    [[nodiscard]] static AnalyticsFeedEvent pulseWristTapped();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsFeedEvent&) const = default;

private:
    // The same private pairing of case and parameters as in the dashboard family. The two
    // constructors are not interchangeable, because each class has its own Case type.
    explicit AnalyticsFeedEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The main tab bar: the tab loaded by default and a tab tapped.
class AnalyticsTabBarEvent {
public:
    // Both cases carry a tab, so the case alone separates a tab opened by default from one the
    // user tapped.
    enum class Case { defaultOpened, tapped };

    // The tab arrives as text, not as an enumeration, so a misspelt tab compiles and is kept as
    // given.
    [[nodiscard]] static AnalyticsTabBarEvent defaultOpened(std::string tab);
    [[nodiscard]] static AnalyticsTabBarEvent tapped(std::string tab);

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsTabBarEvent&) const = default;

private:
    explicit AnalyticsTabBarEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The insights content: topics, courses and lessons, story cards, the stress test, community
// posts, quiz questions, the story explorer, the tab and the source button.
class AnalyticsInsightsEvent {
public:
    // Old and new style entries stand side by side: cardOpened takes a story id and a card id,
    // while newCardOpened takes an id, a type and an OpenSpot. They are separate cases and never
    // compare equal.
    enum class Case {
        topicSelected,
        courseOpened,
        courseClosed,
        courseLessonStarted,
        courseLessonEnded,
        courseLessonPlayButtonTapped,
        cardOpened,
        cardClosed,
        cardShared,
        cardAction,
        stressTestStepCompleted,
        stressTestFinished,
        communityPostOpened,
        questionOpened,
        questionAnswerTapped,
        questionClosed,
        newCardOpened,
        newTagTapped,
        newFavoritesTapped,
        stressTestShown,
        stressTestClosed,
        stressTestStartTapped,
        tapped,
        sourceButtonTapped
    };
    // Used by newCardOpened alone. Its texts are in openSpotRawValues at the end of the header,
    // which needs a row for each value added here.
    enum class OpenSpot { results, dashboard, insights };

    [[nodiscard]] static AnalyticsInsightsEvent topicSelected(std::string id);
    [[nodiscard]] static AnalyticsInsightsEvent courseOpened(std::string id);
    [[nodiscard]] static AnalyticsInsightsEvent courseClosed(std::string id);
    [[nodiscard]] static AnalyticsInsightsEvent courseLessonStarted(std::string id);
    // duration and currentTime are neighbouring floats, so swapping them compiles without a
    // warning; keep the order at every call. isEnded is passed separately, so this event can also
    // report a lesson that was left before its end.
    [[nodiscard]] static AnalyticsInsightsEvent courseLessonEnded(std::string id, float duration,
                                                                  float currentTime, bool isEnded);
    [[nodiscard]] static AnalyticsInsightsEvent courseLessonPlayButtonTapped(std::string id,
                                                                             std::string state);
    // The story id comes first and the card id second. Both are strings, so the compiler cannot
    // catch a swap; cardClosed and cardAction keep the same order, while cardShared takes the card
    // id alone.
    [[nodiscard]] static AnalyticsInsightsEvent cardOpened(std::string storyID, std::string id);
    [[nodiscard]] static AnalyticsInsightsEvent cardClosed(std::string storyID, std::string id,
                                                           std::string closeType);
    [[nodiscard]] static AnalyticsInsightsEvent cardShared(std::string id, std::string method);
    [[nodiscard]] static AnalyticsInsightsEvent cardAction(std::string storyID, std::string id,
                                                           std::string action);
    [[nodiscard]] static AnalyticsInsightsEvent stressTestStepCompleted(std::string stepName);
    // Either heart rate can be missing independently of the other. An empty optional keeps "not
    // measured" apart from a measured 0: (std::nullopt, 62) states a resting value of 62 and no
    // active one.
    [[nodiscard]] static AnalyticsInsightsEvent
    stressTestFinished(std::optional<std::int64_t> activeHR, std::optional<std::int64_t> restingHR);
    [[nodiscard]] static AnalyticsInsightsEvent communityPostOpened(std::string id,
                                                                    std::string title);
    [[nodiscard]] static AnalyticsInsightsEvent questionOpened(std::string id, std::string title);
    // Mind the order, since numbers and bools convert into each other silently:
    // questionAnswerTapped(true, 3) compiles and means number 1 with a correct answer. No question
    // id is taken, unlike in questionOpened and questionClosed.
    [[nodiscard]] static AnalyticsInsightsEvent questionAnswerTapped(std::int64_t number,
                                                                     bool isCorrectAnswer);
    [[nodiscard]] static AnalyticsInsightsEvent questionClosed(std::string id, std::string title);
    // The spot is an enumeration placed after two strings, so it cannot be mixed up with them, but
    // id and type still can be mixed up with each other.
    [[nodiscard]] static AnalyticsInsightsEvent newCardOpened(std::string id, std::string type,
                                                              OpenSpot spot);
    [[nodiscard]] static AnalyticsInsightsEvent newTagTapped(std::string id);
    // One case serves every change to the favorites; the action text says which one happened.
    [[nodiscard]] static AnalyticsInsightsEvent newFavoritesTapped(std::string id,
                                                                   std::string action);
    [[nodiscard]] static AnalyticsInsightsEvent stressTestShown();
    [[nodiscard]] static AnalyticsInsightsEvent stressTestClosed();
    [[nodiscard]] static AnalyticsInsightsEvent stressTestStartTapped();
    [[nodiscard]] static AnalyticsInsightsEvent tapped();
    [[nodiscard]] static AnalyticsInsightsEvent sourceButtonTapped();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsInsightsEvent&) const = default;

private:
    explicit AnalyticsInsightsEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// Podcasts: the playlist screen, an episode tapped, the player opened and closed.
class AnalyticsPodcastEvent {
public:
    // The names repeat the podcast prefix inside a podcast class; the static functions below use
    // the same spelling, so the two are easy to match.
    enum class Case {
        podcastPlaylistScreenShown,
        podcastEpisodeTap,
        podcastPlayerOpen,
        podcastPlayerClosed
    };

    // PodcastSpot comes from the models and is not nested here like the other spots, so its values
    // are not among the tables at the end of this header.
    [[nodiscard]] static AnalyticsPodcastEvent podcastPlaylistScreenShown(PodcastSpot spot,
                                                                          std::string playlist);
    [[nodiscard]] static AnalyticsPodcastEvent
    podcastEpisodeTap(PodcastSpot spot, std::string playlist, std::string episode);
    [[nodiscard]] static AnalyticsPodcastEvent
    podcastPlayerOpen(PodcastSpot spot, std::string playlist, std::string episode);
    // Takes no spot, unlike the open event: where the player was opened from is known only from
    // podcastPlayerOpen.
    [[nodiscard]] static AnalyticsPodcastEvent podcastPlayerClosed(std::string playlist,
                                                                   std::string episode);

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsPodcastEvent&) const = default;

private:
    explicit AnalyticsPodcastEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The challenge: welcome page, cards completed and their actions, completion, start, the tab
// and a card's source link.
class AnalyticsChallengeEvent {
public:
    // cardSorceTapped is spelled the same way as its static function; rename both together or
    // neither.
    enum class Case {
        welcomeOpened,
        cardCompleted,
        cardActionTapped,
        completed,
        started,
        tabEntered,
        cardSorceTapped
    };

    [[nodiscard]] static AnalyticsChallengeEvent welcomeOpened(std::string place);
    [[nodiscard]] static AnalyticsChallengeEvent cardCompleted(std::string cardTitle);
    // The type comes before the card title, while cardCompleted takes the title alone. Both are
    // strings, so a swapped pair would compile.
    [[nodiscard]] static AnalyticsChallengeEvent cardActionTapped(std::string type,
                                                                  std::string cardTitle);
    // A signed 64-bit count with no range stated in the type, so a caller must pass a sensible
    // number itself.
    [[nodiscard]] static AnalyticsChallengeEvent completed(std::int64_t completedTasksCount);
    [[nodiscard]] static AnalyticsChallengeEvent started();
    [[nodiscard]] static AnalyticsChallengeEvent tabEntered();
    [[nodiscard]] static AnalyticsChallengeEvent cardSorceTapped();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsChallengeEvent&) const = default;

private:
    explicit AnalyticsChallengeEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The coach chat: the chat button, questions, the limit, answers, alerts, errors, the reset.
class AnalyticsAICoachEvent {
public:
    // The three chat errors are separate cases without arguments, so the kind of error travels in
    // the case and no error text is taken along.
    enum class Case {
        tapped,
        questionSent,
        limitReached,
        answerReceived,
        alertShown,
        chatError,
        chatErrorInternal,
        chatErrorPending,
        resetTapped
    };

    [[nodiscard]] static AnalyticsAICoachEvent tapped(std::string spot);
    [[nodiscard]] static AnalyticsAICoachEvent questionSent(std::string type);
    [[nodiscard]] static AnalyticsAICoachEvent limitReached(std::string type);
    // total is an integer and cost a double, and a swapped call still compiles:
    // answerReceived(0.5, 12) cuts the total down to 0 and makes the cost 12.0.
    [[nodiscard]] static AnalyticsAICoachEvent answerReceived(std::int64_t total, double cost);
    [[nodiscard]] static AnalyticsAICoachEvent alertShown();
    [[nodiscard]] static AnalyticsAICoachEvent chatError();
    [[nodiscard]] static AnalyticsAICoachEvent chatErrorInternal();
    [[nodiscard]] static AnalyticsAICoachEvent chatErrorPending();
    [[nodiscard]] static AnalyticsAICoachEvent resetTapped();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsAICoachEvent&) const = default;

private:
    explicit AnalyticsAICoachEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The dashboard survey card: tapped and closed.
class AnalyticsSurveyEvent {
public:
    // Other families also have a case called tapped. As a scoped enumeration inside its own class,
    // this one cannot be confused with theirs.
    enum class Case { tapped, closed };

    [[nodiscard]] static AnalyticsSurveyEvent tapped();
    [[nodiscard]] static AnalyticsSurveyEvent closed();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsSurveyEvent&) const = default;

private:
    explicit AnalyticsSurveyEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The measuring-device interest screens: a device selected, the screen opened, closed.
class AnalyticsFakedoorEvent {
public:
    // Only deviceSelected names a device. deviceClosed takes none, so it does not say which device
    // was on show.
    enum class Case { deviceSelected, shown, deviceClosed };

    [[nodiscard]] static AnalyticsFakedoorEvent deviceSelected(std::string device);
    [[nodiscard]] static AnalyticsFakedoorEvent shown();
    [[nodiscard]] static AnalyticsFakedoorEvent deviceClosed();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsFakedoorEvent&) const = default;

private:
    explicit AnalyticsFakedoorEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The nested enumerations' raw texts; a text that is none of them gives no case.
inline constexpr std::array dashbordSpotRawValues{
    std::pair{AnalyticsDashboardEvent::DashbordSpot::afterOnboarding,
              std::string_view("after_onboarding")},
    std::pair{AnalyticsDashboardEvent::DashbordSpot::onStartSession,
              std::string_view("on_start_session")},
    std::pair{AnalyticsDashboardEvent::DashbordSpot::inSession, std::string_view("in_session")},
};
// Looks the value up in the table above, so inSession gives "in_session". Both spot enumerations
// share the name rawValue, because the argument type is enough to pick the overload.
[[nodiscard]] inline std::string_view rawValue(AnalyticsDashboardEvent::DashbordSpot value) {
    return rawValueIn<AnalyticsDashboardEvent::DashbordSpot>(dashbordSpotRawValues, value);
}
// The reverse lookup: "after_onboarding" gives afterOnboarding. Its name includes the enumeration
// because both reverse functions take only a string_view, and overloads cannot differ by return
// type alone. Check the optional before using the value.
[[nodiscard]] inline std::optional<AnalyticsDashboardEvent::DashbordSpot>
dashbordSpotFromRawValue(std::string_view text) {
    return caseIn<AnalyticsDashboardEvent::DashbordSpot>(dashbordSpotRawValues, text);
}

// The array deduces its element type and length from the rows, so adding a row needs no count
// changed. The explicit string_view matters: a bare literal would make the pair hold a const char
// pointer instead. The views point at string literals, which live for the whole run.
inline constexpr std::array openSpotRawValues{
    std::pair{AnalyticsInsightsEvent::OpenSpot::results, std::string_view("results")},
    std::pair{AnalyticsInsightsEvent::OpenSpot::dashboard, std::string_view("dashboard")},
    std::pair{AnalyticsInsightsEvent::OpenSpot::insights, std::string_view("insights")},
};
// Works on the insights table in the same way: results gives "results".
[[nodiscard]] inline std::string_view rawValue(AnalyticsInsightsEvent::OpenSpot value) {
    return rawValueIn<AnalyticsInsightsEvent::OpenSpot>(openSpotRawValues, value);
}
// Gives an empty optional for a text outside the table, so "feed" finds no case and the caller has
// to choose its own fallback.
[[nodiscard]] inline std::optional<AnalyticsInsightsEvent::OpenSpot>
openSpotFromRawValue(std::string_view text) {
    return caseIn<AnalyticsInsightsEvent::OpenSpot>(openSpotRawValues, text);
}
