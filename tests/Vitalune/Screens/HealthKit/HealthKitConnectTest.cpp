// What the connect screens are built from: the permission answers, the step lists and the step
// rows with their emphasised words.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/HealthKitConnect.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/OneScreen/HealthKitOneScreenView.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Rx/ReplaySubject.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using P = HealthKitPermission;
using S = HealthKitConnectStep;

// Checks the rules behind the connect screens by calling their functions directly, without placing
// a view in a window. Most tests walk a table of inputs and expected results: permission values
// against answers, steps against text keys, bracketed texts against their emphasis. The process is
// launched before each test and ended after it.
class HealthKitConnectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }
};

// The replayed value is left out before repeats are removed, so a fresh value equal to it still
// passes once. Repeats are removed before undetermined values are: authorized, undetermined,
// authorized gives two answers. With those two steps swapped, the second authorized would count as
// a repeat and be lost.
TEST_F(HealthKitConnectTest, AnswersIgnoreTheReplayedValueAndPassAFreshEqualOneOnce) {
    struct Case {
        const char* name;
        P current;                // replayed at subscription
        std::vector<P> published; // afterwards
        std::vector<P> answers;
    };
    const Case cases[] = {
        {"the replayed value alone", P::authorized, {}, {}},
        {"a fresh equal value passes once",
         P::authorized,
         {P::authorized, P::authorized},
         {P::authorized}},
        {"undetermined is never an answer",
         P::notDetermined,
         {P::notDetermined, P::denied},
         {P::denied}},
        {"each change",
         P::notDetermined,
         {P::authorized, P::denied, P::denied, P::authorized},
         {P::authorized, P::denied, P::authorized}},
        {"again after an undetermined value",
         P::denied,
         {P::authorized, P::notDetermined, P::authorized},
         {P::authorized, P::authorized}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds one value, so a subscriber first receives the current permission. It has to be
        // published before the subscription to count as the replayed one.
        Rx::ReplaySubject<P> permission(1);
        permission.onNext(c.current);
        std::vector<P> answers;
        Rx::DisposeBag bag;
        HealthKitConnect::permissionAnswers(permission.asObservable())
            .subscribe([&](const P& answer) { answers.push_back(answer); })
            .disposed(bag);
        // Published after the subscription, so these are the fresh values. The answers are
        // compared right after the loop, without any waiting.
        for (const auto value : c.published)
            permission.onNext(value);
        EXPECT_EQ(answers, c.answers);
    }
}

// A permission not yet determined leads through the connect button. Once it has been answered,
// with yes or no alike, the way goes through the settings. tapTurnAll belongs to both lists,
// second in the one and last in the other.
TEST_F(HealthKitConnectTest, StepsFollowThePermissionAndReadTheirOwnTexts) {
    const std::vector<S> asking{S::tapConnectButton, S::tapTurnAll, S::tapAllowButton};
    const std::vector<S> settings{S::openSettings, S::selectHealth, S::tapDataAccess,
                                  S::selectVitalune, S::tapTurnAll};
    EXPECT_EQ(HealthKitConnect::steps(P::notDetermined), asking);
    EXPECT_EQ(HealthKitConnect::steps(P::authorized), settings);
    EXPECT_EQ(HealthKitConnect::steps(P::denied), settings);
    const std::pair<S, const char*> keys[] = {
        {S::tapConnectButton, "health_kit_tap_connect_button"},
        {S::tapTurnAll, "health_kit_tap_turn_on_all"},
        {S::tapAllowButton, "health_kit_tap_allow_button"},
        {S::openSettings, "health_kit_open_settings"},
        {S::selectHealth, "health_kit_select_health"},
        {S::tapDataAccess, "health_kit_tap_data_access"},
        {S::selectVitalune, "health_kit_select_vitalune"}};
    for (const auto& [step, key] : keys) {
        EXPECT_EQ(HealthKitConnect::key(step), key);
        // Looking up a text that has no translation gives back the key itself, so a result
        // different from the key shows that an entry exists.
        EXPECT_NE(HealthKitConnect::text(step), key) << key << " has an English text";
    }
    EXPECT_EQ(HealthKitConnect::image(HealthKitType::connectWatches),
              "HealthKit/img_connect_device");
    EXPECT_EQ(HealthKitConnect::image(HealthKitType::connectAppleHealth),
              "HealthKit/img_determined");
}

// The font and colour at each UTF-16 position of a text.
struct ConnectLook {
    bool semibold;
    bool dark;
};

// Reads the attributes position by position. A position without a font or a colour counts as not
// emphasised.
std::vector<ConnectLook> connectLooks(const NSAttributedString& text) {
    const auto dark = *UIColor::named("primary_medium_black");
    std::vector<ConnectLook> result;
    for (std::size_t i = 0; i < text.length(); ++i) {
        const auto font = text.attribute<UIFont>(NSAttributedString::Key::font, i);
        const auto color = text.attribute<UIColor>(NSAttributedString::Key::foregroundColor, i);
        result.push_back(
            {font && font->fontName() == "SFProDisplay-Semibold", color && *color == dark});
    }
    return result;
}

// The brackets name the words to emphasise and are then removed. Each further occurrence of such a
// word is emphasised too: in "<On> turns it On" both positions 0 to 1 and 12 to 13 are marked,
// though only the first word had brackets.
TEST_F(HealthKitConnectTest, StepRowsShowTheTextWithoutBracketsAndEmphasiseEveryOccurrence) {
    struct Case {
        const char* name;
        const char* raw;
        const char* shown;
        // '*' marks an emphasised character.
        const char* emphasis;
    };
    const Case cases[] = {
        {"no brackets", "Tap Allow", "Tap Allow", "         "},
        {"one word", "Tap <Allow> now", "Tap Allow now", "    *****    "},
        {"the same part twice", "<On> turns it On", "On turns it On", "**          **"},
        {"two parts", "<A> then <B>", "A then B", "*      *"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto text = HealthKitOneScreenView::stepDescription(c.raw);
        EXPECT_EQ(text->string(), c.shown);
        const auto found = connectLooks(*text);
        // The text's length counts UTF-16 units and the mask's counts bytes; they agree because
        // the samples are plain ASCII. The check stops the test before the loop could read past
        // the mask.
        ASSERT_EQ(found.size(), std::string(c.emphasis).size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            const bool marked = c.emphasis[i] == '*';
            EXPECT_EQ(found[i].semibold, marked) << "at " << i;
            EXPECT_EQ(found[i].dark, marked) << "at " << i;
        }
        const auto regular = text->attribute<UIFont>(NSAttributedString::Key::font, 0);
        ASSERT_TRUE(regular);
        // Some samples start with an emphasised word and others with a plain one, so this holds
        // the size at 15 for both weights.
        EXPECT_DOUBLE_EQ(regular->pointSize(), 15);
    }

    // Emptied first, so the message looked for below can only come from the call that follows.
    Foundation::Console::shared().clear();
    // The second argument replaces the pattern that finds the bracketed words. "<[" opens a set
    // and never closes it, so it is not a valid expression: the brackets still go, but nothing is
    // emphasised and the error is logged.
    const auto plain = HealthKitOneScreenView::stepDescription("Tap <Allow>", "<[");
    EXPECT_EQ(plain->string(), "Tap Allow");
    for (const auto& look : connectLooks(*plain))
        EXPECT_FALSE(look.semibold || look.dark);
    EXPECT_TRUE(Foundation::Console::shared().contains("invalid regex: "));
}

// The number comes from the second argument and not from the step's place in a list, so the caller
// has to count the rows.
TEST_F(HealthKitConnectTest, AStepRowNumbersItsTextAtTheLeft) {
    const auto row = HealthKitOneScreenView::makeStepView(S::selectHealth, 4);
    EXPECT_EQ(row->titleLabel->text(), "4.");
    EXPECT_EQ(row->titleLocation(), TitleDescriptionView::TitleLocation::left);
    EXPECT_EQ(row->stackView->spacing(), 8);
    ASSERT_TRUE(row->descriptionLabel->attributedText());
    // The row has to show the text with its brackets already removed, not the raw translation.
    EXPECT_EQ(row->descriptionLabel->attributedText()->string().find('<'), std::string::npos);
    const auto number = row->titleLabel->attributedText();
    ASSERT_TRUE(number);
    const auto font = number->attribute<UIFont>(NSAttributedString::Key::font, 0);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->fontName(), "SFProDisplay-Semibold");
    EXPECT_EQ(row->titleLabel->textColor(), *UIColor::named("primary_gray"));
}

} // namespace
