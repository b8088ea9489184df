/*
 * Describes what happens in the app as small event values for analytics. A caller picks a static
 * function, which hands a Case and any parameters to the private constructor; a reader then takes
 * the name from name() and the values from parameters(). The classes share one shape but no base
 * class and no state, so code that handles several families has to be a template or have an
 * overload for each. An event has no setters and changes only when another event is assigned to it
 * or moved from it. The table at the end links AuthMethod with its texts.
 */
#pragma once
// The analytics event families of the app's life, permissions and notifications, consent and
// onboarding, the settings and the account: each family is a closed set of cases made by its
// static functions, and gives the fixed event name and the parameters of the case. Plain
// values; built and sent on any thread.

#include "Vitalune/Models/RemoteConfig/RemoteConfigEnumeration.hpp"

#include "Backend/AnalyticsValue.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The app's first open (with its launch options as one text) and each session start.
class AnalyticsLaunchEvent {
public:
    // A scoped enum keeps its enumerators under Case::, which is what lets firstOpen be both an
    // enumerator and a static function of the same class. With a plain enum the two names would
    // clash.
    enum class Case { firstOpen, sessionStart };

    // Taken by value: a caller that is done with the text can move it in, and one that keeps it
    // pays for a copy.
    [[nodiscard]] static AnalyticsLaunchEvent firstOpen(std::string options);
    [[nodiscard]] static AnalyticsLaunchEvent sessionStart();

    // Lets a reader branch on the kind of event without comparing name strings.
    [[nodiscard]] Case eventCase() const { return case_; }
    // Returned by value, so the text may outlive the event, unlike the reference from
    // parameters().
    [[nodiscard]] std::string name() const;
    // The reference points into this event. On a temporary event it is valid only until the end of
    // the full expression, so copy the parameters to keep them longer.
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    // Compares case_ first, then parameters_: two events of the same case with different
    // parameters are not equal. It needs AnalyticsParameters to be comparable itself, or the
    // defaulted operator would be deleted.
    bool operator==(const AnalyticsLaunchEvent&) const = default;

private:
    // Private, so a new event can start only in this class's static functions and a caller cannot
    // pair a case with parameters that do not belong to it. The default argument serves cases that
    // have nothing to add.
    explicit AnalyticsLaunchEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    // Not const, which keeps events assignable. It is declared before parameters_, and that order
    // is also the order of initialization and comparison.
    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The tracking-permission prompt answered.
class AnalyticsAppTrackingTransparencyEvent {
public:
    // With a single enumerator, eventCase() cannot tell one answer from another; the difference
    // has to come from resultType.
    enum class Case { tapped };

    // Accepts any text and is not tied to an enum, so callers must agree on one spelling for each
    // result.
    [[nodiscard]] static AnalyticsAppTrackingTransparencyEvent tapped(std::string resultType);

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsAppTrackingTransparencyEvent&) const = default;

private:
    explicit AnalyticsAppTrackingTransparencyEvent(Case eventCase,
                                                   Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// Notification permission: the system prompt resolved, the pre-permission screen and the
// pop-up shown.
class AnalyticsNotificationEvent {
public:
    // Only resolved takes an argument; the two screen cases say no more than that the screen
    // appeared.
    enum class Case { resolved, prepushScreenShown, pushPopupShown };

    // Granted and refused share the one resolved case, so code that switches on eventCase() cannot
    // tell them apart and must look at the parameters.
    [[nodiscard]] static AnalyticsNotificationEvent resolved(bool accepted);
    [[nodiscard]] static AnalyticsNotificationEvent prepushScreenShown();
    [[nodiscard]] static AnalyticsNotificationEvent pushPopupShown();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsNotificationEvent&) const = default;

private:
    explicit AnalyticsNotificationEvent(Case eventCase,
                                        Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// A push notification received or tapped.
class AnalyticsPushEvent {
public:
    enum class Case { received, tapped };

    // Four strings in a row: the compiler cannot notice two that are swapped, so keep to the order
    // id, title, subtitle, message.
    [[nodiscard]] static AnalyticsPushEvent received(std::string id, std::string title,
                                                     std::string subtitle, std::string message);
    // Takes the same four texts in the same order as received(), so both events of one
    // notification can be built from the same values. What separates them is the case.
    [[nodiscard]] static AnalyticsPushEvent tapped(std::string id, std::string title,
                                                   std::string subtitle, std::string message);

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsPushEvent&) const = default;

private:
    explicit AnalyticsPushEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The consent screen and the updated-consent screen: shown and agreed.
class AnalyticsConsentEvent {
public:
    // Two screens with two steps each: shown goes with agreeTapped, and updateShown with
    // updateAgreeTapped.
    enum class Case { shown, updateShown, agreeTapped, updateAgreeTapped };

    [[nodiscard]] static AnalyticsConsentEvent shown();
    [[nodiscard]] static AnalyticsConsentEvent updateShown();
    [[nodiscard]] static AnalyticsConsentEvent agreeTapped();
    // The partner of updateShown(), not of shown(). Mixing the pairs compiles, but would credit
    // the agreement to the wrong screen.
    [[nodiscard]] static AnalyticsConsentEvent updateAgreeTapped();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    // The static functions of this family take no arguments, so nothing the caller knows about the
    // user can enter through them.
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsConsentEvent&) const = default;

private:
    explicit AnalyticsConsentEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The onboarding pages: each page shown or personal value passed.
class AnalyticsOnboardingEvent {
public:
    // The enumerators come in two groups, pages that were shown and personal values that were
    // passed, with welcome outside both name patterns.
    enum class Case {
        heartRateNewShown,
        findOutMoreShown,
        healthyLivingShown,
        sharePdfNewShown,
        aiCoachShown,
        stressLevelsShown,
        wellbeingShown,
        personalizationShown,
        genderPassed,
        agePassed,
        heightPassed,
        weightPassed,
        loadingShown,
        welcome
    };

    [[nodiscard]] static AnalyticsOnboardingEvent heartRateNewShown();
    [[nodiscard]] static AnalyticsOnboardingEvent findOutMoreShown();
    [[nodiscard]] static AnalyticsOnboardingEvent healthyLivingShown();
    [[nodiscard]] static AnalyticsOnboardingEvent sharePdfNewShown();
    [[nodiscard]] static AnalyticsOnboardingEvent aiCoachShown();
    [[nodiscard]] static AnalyticsOnboardingEvent stressLevelsShown();
    [[nodiscard]] static AnalyticsOnboardingEvent wellbeingShown();
    [[nodiscard]] static AnalyticsOnboardingEvent personalizationShown();
    // The four Passed functions take no argument. The caller therefore cannot hand over the
    // gender, age, height or weight itself, just the fact that the step was passed.
    [[nodiscard]] static AnalyticsOnboardingEvent genderPassed();
    [[nodiscard]] static AnalyticsOnboardingEvent agePassed();
    [[nodiscard]] static AnalyticsOnboardingEvent heightPassed();
    [[nodiscard]] static AnalyticsOnboardingEvent weightPassed();
    [[nodiscard]] static AnalyticsOnboardingEvent loadingShown();
    [[nodiscard]] static AnalyticsOnboardingEvent welcome();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsOnboardingEvent&) const = default;

private:
    explicit AnalyticsOnboardingEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The onboarding questionnaire: each answer with its chosen options, the reminder page, the
// questionnaire shown, its start page closed and its summary shown.
class AnalyticsOnboardingQuestionnaireEvent {
public:
    // Three shapes share this enum: nine answers that carry a list of options, two reminder cases
    // that carry a slot number, and five cases without arguments.
    enum class Case {
        goalTapped,
        relativesTapped,
        symptomsTapped,
        bpEntered,
        weightTapped,
        sleepTapped,
        dietTapped,
        habitsTapped,
        activityTapped,
        reminderTapped,
        setReminders,
        shown,
        startClosed,
        summaryShown,
        reminderSkipped,
        reminderDisabled
    };

    // A list, because one answer may hold several options. The signature also accepts an empty
    // list, so an answer with nothing chosen can still be reported.
    [[nodiscard]] static AnalyticsOnboardingQuestionnaireEvent
    goalTapped(std::vector<std::string> options);
    [[nodiscard]] static AnalyticsOnboardingQuestionnaireEvent
    relativesTapped(std::vector<std::string> options);
    [[nodiscard]] static AnalyticsOnboardingQuestionnaireEvent
    symptomsTapped(std::vector<std::string> options);
    // Readings travel as texts in the same kind of list as the tapped options, so the caller turns
    // numbers into strings first.
    [[nodiscard]] static AnalyticsOnboardingQuestionnaireEvent
    bpEntered(std::vector<std::string> options);
    [[nodiscard]] static AnalyticsOnboardingQuestionnaireEvent
    weightTapped(std::vector<std::string> options);
    [[nodiscard]] static AnalyticsOnboardingQuestionnaireEvent
    sleepTapped(std::vector<std::string> options);
    [[nodiscard]] static AnalyticsOnboardingQuestionnaireEvent
    dietTapped(std::vector<std::string> options);
    [[nodiscard]] static AnalyticsOnboardingQuestionnaireEvent
    habitsTapped(std::vector<std::string> options);
    [[nodiscard]] static AnalyticsOnboardingQuestionnaireEvent
    activityTapped(std::vector<std::string> options);
    // The signed type also admits 0 and negative numbers; keeping the slots meaningful is up to
    // the caller.
    [[nodiscard]] static AnalyticsOnboardingQuestionnaireEvent reminderTapped(std::int64_t slots);
    // Has the same argument as reminderTapped(), so calling one in place of the other compiles
    // without a warning and reports a different case.
    [[nodiscard]] static AnalyticsOnboardingQuestionnaireEvent setReminders(std::int64_t slots);
    [[nodiscard]] static AnalyticsOnboardingQuestionnaireEvent shown();
    [[nodiscard]] static AnalyticsOnboardingQuestionnaireEvent startClosed();
    [[nodiscard]] static AnalyticsOnboardingQuestionnaireEvent summaryShown();
    // Skipping and disabling are cases of their own and carry no slot number, so neither has to be
    // read out of a slots value of 0.
    [[nodiscard]] static AnalyticsOnboardingQuestionnaireEvent reminderSkipped();
    [[nodiscard]] static AnalyticsOnboardingQuestionnaireEvent reminderDisabled();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsOnboardingQuestionnaireEvent&) const = default;

private:
    explicit AnalyticsOnboardingQuestionnaireEvent(Case eventCase,
                                                   Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The onboarding quiz: a question screen, a section screen and the loader screen shown. The
// case names are the event names.
class AnalyticsQuizOnboardingEvent {
public:
    // Written in snake case, unlike the other families, because these identifiers mirror the
    // reported names. Treat a rename here as touching that match.
    enum class Case { onb_q_screen_shown, onb_section_screen_shown, onb_loader_screen_shown };

    // The type does not say whether screens count from 0 or from 1, so callers must keep to one
    // convention or the reported screens shift by one.
    [[nodiscard]] static AnalyticsQuizOnboardingEvent onb_q_screen_shown(std::int64_t screen);
    // Takes the same kind of number as onb_q_screen_shown(). Section 2 and question 2 are told
    // apart by the case, not by the number.
    [[nodiscard]] static AnalyticsQuizOnboardingEvent onb_section_screen_shown(std::int64_t screen);
    [[nodiscard]] static AnalyticsQuizOnboardingEvent onb_loader_screen_shown();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsQuizOnboardingEvent&) const = default;

private:
    explicit AnalyticsQuizOnboardingEvent(Case eventCase,
                                          Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The settings: options, profile details, the reminder switch and time, the haptic switch,
// the screen shown and dismissed, mails sent, the profile dismissed and its units changed.
class AnalyticsSettingsEvent {
public:
    // Several cases form pairs that are easy to mix up: the two mails, the two switches, and the
    // screen dismissed against the profile dismissed.
    enum class Case {
        action,
        profileAccountDetailsSaved,
        reminderEnabled,
        reminderNotificationSet,
        hapticFeedbackToggleTap,
        shown,
        dismissed,
        supportEmailSent,
        requestEmailSent,
        profileAccountDismissed,
        profileAccountUnitsChanged
    };

    // One case covers many options, and the text names which one. Inside the function the
    // parameter hides the static function of the same name.
    [[nodiscard]] static AnalyticsSettingsEvent action(std::string action);
    [[nodiscard]] static AnalyticsSettingsEvent profileAccountDetailsSaved(std::string source);
    // On and off share one case, so the flag is what separates them.
    [[nodiscard]] static AnalyticsSettingsEvent reminderEnabled(bool isEnabled);
    // Expects a time that is already text. Nothing in the type fixes its format, so callers should
    // format it in one way.
    [[nodiscard]] static AnalyticsSettingsEvent reminderNotificationSet(std::string time);
    // Carries the state of the switch like reminderEnabled(), although its name speaks of a tap.
    [[nodiscard]] static AnalyticsSettingsEvent hapticFeedbackToggleTap(bool isEnabled);
    [[nodiscard]] static AnalyticsSettingsEvent shown();
    [[nodiscard]] static AnalyticsSettingsEvent dismissed();
    [[nodiscard]] static AnalyticsSettingsEvent supportEmailSent();
    [[nodiscard]] static AnalyticsSettingsEvent requestEmailSent();
    [[nodiscard]] static AnalyticsSettingsEvent profileAccountDismissed();
    [[nodiscard]] static AnalyticsSettingsEvent profileAccountUnitsChanged();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsSettingsEvent&) const = default;

private:
    explicit AnalyticsSettingsEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The forced-update screen: shown and completed.
class AnalyticsUpdateOldVersionEvent {
public:
    // Two steps of one screen, both without arguments: a shown with no completed after it means
    // the completion was not reported.
    enum class Case { shown, completed };

    [[nodiscard]] static AnalyticsUpdateOldVersionEvent shown();
    [[nodiscard]] static AnalyticsUpdateOldVersionEvent completed();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsUpdateOldVersionEvent&) const = default;

private:
    explicit AnalyticsUpdateOldVersionEvent(Case eventCase,
                                            Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// Sign-up, sign-in and account management.
class AnalyticsAuthEvent {
public:
    // Sign-up and sign-in run through the same three steps: Open takes the spot it was opened
    // from, while Tap and Finish take the method. The remaining cases stand alone, and of those
    // just authError takes an argument.
    enum class Case {
        signUpOpen,
        signUpTap,
        signUpFinish,
        signInOpen,
        signInTap,
        signInFinish,
        authError,
        profileSettingsOpen,
        deactivateAccount,
        deactivateAccountFinal,
        logoutAcc,
        signUpDateOpen,
        forgotPasswordOpen,
        instructionsSend
    };
    // A new method also needs an entry in authMethodRawValues. That array takes its size from its
    // entries, so a forgotten one still compiles.
    enum class AuthMethod { email, google, apple };

    // The spot is free text, while the method of the next two functions is an enum and thus
    // limited to three values.
    [[nodiscard]] static AnalyticsAuthEvent signUpOpen(std::string spot);
    [[nodiscard]] static AnalyticsAuthEvent signUpTap(AuthMethod method);
    [[nodiscard]] static AnalyticsAuthEvent signUpFinish(AuthMethod method);
    [[nodiscard]] static AnalyticsAuthEvent signInOpen(std::string spot);
    [[nodiscard]] static AnalyticsAuthEvent signInTap(AuthMethod method);
    [[nodiscard]] static AnalyticsAuthEvent signInFinish(AuthMethod method);
    // One case serves errors from any step. It takes no AuthMethod, so the text has to say what
    // the reader needs to know.
    [[nodiscard]] static AnalyticsAuthEvent authError(std::string error);
    [[nodiscard]] static AnalyticsAuthEvent profileSettingsOpen();
    [[nodiscard]] static AnalyticsAuthEvent deactivateAccount();
    // A separate case from deactivateAccount(), so the two can be counted apart.
    [[nodiscard]] static AnalyticsAuthEvent deactivateAccountFinal();
    [[nodiscard]] static AnalyticsAuthEvent logoutAcc();
    [[nodiscard]] static AnalyticsAuthEvent signUpDateOpen();
    [[nodiscard]] static AnalyticsAuthEvent forgotPasswordOpen();
    [[nodiscard]] static AnalyticsAuthEvent instructionsSend();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsAuthEvent&) const = default;

private:
    explicit AnalyticsAuthEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The symptom screens: the sign-in and sign-up screens opened from them, the measure-symptoms
// screen and the selected symptoms.
class AnalyticsSymptomsEvent {
public:
    // These sign-in and sign-up cases are not those of AnalyticsAuthEvent. The classes are
    // unrelated types, so their events cannot be compared with ==.
    enum class Case { signInScreenOpen, signUpScreenOpen, measureSymptomsOpen, selectedSymptoms };

    [[nodiscard]] static AnalyticsSymptomsEvent signInScreenOpen(std::string spot);
    [[nodiscard]] static AnalyticsSymptomsEvent signUpScreenOpen(std::string spot);
    [[nodiscard]] static AnalyticsSymptomsEvent measureSymptomsOpen(std::string spot);
    // The whole selection goes into one event, and an empty list is a valid argument.
    [[nodiscard]] static AnalyticsSymptomsEvent selectedSymptoms(std::vector<std::string> list);

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsSymptomsEvent&) const = default;

private:
    explicit AnalyticsSymptomsEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The store-review prompt shown.
class AnalyticsRateUsEvent {
public:
    // With one case and no arguments, the event says nothing beyond the fact that the prompt was
    // shown.
    enum class Case { shown };

    [[nodiscard]] static AnalyticsRateUsEvent shown();

    [[nodiscard]] Case eventCase() const { return case_; }
    [[nodiscard]] std::string name() const;
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const { return parameters_; }
    bool operator==(const AnalyticsRateUsEvent&) const = default;

private:
    explicit AnalyticsRateUsEvent(Case eventCase, Backend::AnalyticsParameters parameters = {})
        : case_(eventCase), parameters_(std::move(parameters)) {}

    Case case_;
    Backend::AnalyticsParameters parameters_;
};

// The nested enumerations' raw texts; a text that is none of them gives no case.
inline constexpr std::array authMethodRawValues{
    std::pair{AnalyticsAuthEvent::AuthMethod::email, std::string_view("email")},
    std::pair{AnalyticsAuthEvent::AuthMethod::google, std::string_view("google")},
    std::pair{AnalyticsAuthEvent::AuthMethod::apple, std::string_view("apple")},
};
// For example, AuthMethod::email pairs with "email". The table holds views of string literals,
// which live as long as the program, so a view taken from it does not dangle. Overloads of
// rawValue are chosen by the type of the enum.
[[nodiscard]] inline std::string_view rawValue(AnalyticsAuthEvent::AuthMethod value) {
    return rawValueIn<AnalyticsAuthEvent::AuthMethod>(authMethodRawValues, value);
}
// The way back through the same table, so both directions stay in step when an entry changes:
// "email" gives AuthMethod::email, while an empty text matches no entry. Test the optional before
// using it.
[[nodiscard]] inline std::optional<AnalyticsAuthEvent::AuthMethod>
authMethodFromRawValue(std::string_view text) {
    return caseIn<AnalyticsAuthEvent::AuthMethod>(authMethodRawValues, text);
}
