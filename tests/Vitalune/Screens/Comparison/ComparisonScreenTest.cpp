// The comparison screen: what opening it sends and preselects, the age-range picker, the group
// switch, the six cards' averages and tables, and the comparison card's sentence and chart.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UISegmentedControl.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ChildViews/ComparisonPickerView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonView+Unlock.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonViewController.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using AgeRange = ComparisonView::AgeRange;
using Segment = ComparisonView::ComparisonSegmentType;
using Wording = ComparisonCardView::Wording;
using CSVEntries = std::vector<CSVParser::Entry>;

// The comparison events sent so far, by name, in order.
std::vector<std::string> comparisonEvents() {
    std::vector<std::string> events;
    for (const auto& line : Foundation::Console::shared().lines()) {
        // Searching backwards from position 0 can match just the start of the line, so this skips
        // lines that do not begin with the prefix. Order in the result comes from the log, not
        // from the list of names below.
        if (line.rfind("[TRACK EVENT]: ", 0) != 0) continue;
        for (const char* name :
             {"Comparisons_opened", "Comparison_gender_switched", "Comparison_age_selected"})
            if (line.find(name) != std::string::npos) events.emplace_back(name);
    }
    return events;
}

// Only health, pulse and power vary between tests. Stress 40, tension 30 and the HRV score 60 are
// fixed, so their averages are the same however many records are passed; later checks for "30%"
// and "60" rely on that.
HealthVariability measurement(double health, double pulse, double power) {
    HealthVariability record;
    record.bio.balance.health = health;
    record.bpm.mean = pulse;
    record.spectral.frequency.absolute.total = power;
    record.bio.stress = 40;
    record.bio.tension = 30;
    record.statistical.hrvScore.elite = 60;
    return record;
}

std::string sentenceOf(const ComparisonCardView& card) {
    return card.percentageView->descriptionLabel->text();
}

// Tests that place views use this fixture. The ComparisonUnlockTest cases further down are plain
// tests, and the one that needs a launched process starts and ends it itself.
class ComparisonScreenTest : public ToolkitViewTest {};

TEST_F(ComparisonScreenTest, EveryTextAndTableTheScreenShowsIsThere) {
    for (const char* key : {"comparison_title",
                            "comparison_all",
                            "comparison_male",
                            "comparison_female",
                            "heart_score_of_all_users",
                            "heart_score_of_all_males",
                            "heart_score_of_all_females",
                            "comparison_description",
                            "comparison_avg_score",
                            "comparison_avg_pulse",
                            "comparison_avg_energy",
                            "comparison_avg_tension",
                            "comparison_avg_hrv",
                            "stress_title",
                            "bpm_unit",
                            "hrv_unit",
                            "comparison_take_measurement",
                            "heart_score_lower_than",
                            "heart_score_higher_than",
                            "common_words_cancel",
                            "health_report_done"}) {
        SCOPED_TRACE(key);
        const auto text = localized(key);
        EXPECT_FALSE(text.empty());
        // Text equal to its key counts as a missing translation, because a label would then show
        // the raw key.
        EXPECT_NE(text, key);
    }
    for (const auto& phrase :
         {localized("heart_score_lower_than"), localized("heart_score_higher_than")}) {
        // The comparison sentence is built by filling these two markers, so a translation that
        // loses one would silently drop the value or the percentage.
        EXPECT_NE(phrase.find("{value}"), std::string::npos);
        EXPECT_NE(phrase.find("{percent}"), std::string::npos);
    }
    for (const auto& row : ComparisonView::UnlockView::rows()) {
        EXPECT_TRUE(UIImage::named(row.icon)) << row.icon;
        // Every quantity is paired with every group, and the name is joined from both, as in
        // "Pulse" and male giving "ComparisonPulseMale". The fifteen-bar check also proves the
        // file is found, since a missing table yields no bars.
        for (const auto group : ComparisonView::allSegmentTypes) {
            const auto name = ComparisonView::tableName(row.quantity, group);
            EXPECT_EQ(CSVParser(name).distribution({25, 29}).size(), 15u) << name;
        }
    }
    EXPECT_EQ(ComparisonView::tableName("Pulse", Segment::male), "ComparisonPulseMale");
    EXPECT_EQ(ComparisonView::legendTitle(Segment::female),
              localized("heart_score_of_all_females"));
}

TEST_F(ComparisonScreenTest, OpeningSendsThreeEventsInOrderAndPreselectsTheUsersRange) {
    // Lines left in the shared log by earlier work would otherwise be counted as this screen's
    // events.
    Foundation::Console::shared().clear();
    const auto controller = make<ComparisonViewController>();
    // Neither dependency is supplied, so the view model must cope without a user service and fall
    // back to age 40, which selects 40-44.
    controller->setViewModel(Foundation::makeShared<ComparisonViewModel>(nullptr, nullptr));
    controller->bind();
    // The group event goes out without a tap and comes before the opening event; the age event
    // follows from the preselection. Changing the order of the steps behind bind() changes this
    // list.
    EXPECT_EQ(comparisonEvents(),
              (std::vector<std::string>{"Comparison_gender_switched", "Comparisons_opened",
                                        "Comparison_age_selected"}));
    const auto view = controller->rootView();
    EXPECT_EQ(controller->viewModel()->userAge, 40) << "no stored user";
    EXPECT_EQ(view->comparisonAgeRange, (AgeRange{40, 44}));
    EXPECT_EQ(view->ageButton->currentTitle(), "40-44");
    EXPECT_EQ(view->segmentedControl->selectedSegmentIndex(), 0);
    for (int i = 0; i < 3; ++i) {
        const auto title = view->segmentedControl->titleForSegment(i).value_or("");
        // A position of 0 would mean the title starts with "comparison_", as an untranslated key
        // does.
        EXPECT_NE(title.find("comparison_"), 0u) << "an English title, not a key: " << title;
    }
    EXPECT_TRUE(view->pickerView->isHidden()) << "the picker starts hidden";
}

TEST_F(ComparisonScreenTest, TheStoredUsersAgeChoosesTheRangeTheScreenOpensWith) {
    const struct {
        std::optional<std::int64_t> age;
        const char* title;
    } cases[] = {{std::nullopt, "40-44"}, {25, "25-29"}, {85, "80+"}}; // a saved age stays
    // Each case builds a new service and controller, because the range is chosen while the screen
    // is being bound. With no age stored the result equals that of having no user at all: 40-44.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const auto users = Foundation::makeShared<UserService>();
        users->loadOrCreateUser();
        VitaluneUser user;
        user.age = c.age;
        // A failed save must stop the test here, or the title would be checked against some other
        // stored age.
        ASSERT_TRUE(users->save(user));
        const auto controller = make<ComparisonViewController>();
        controller->setViewModel(Foundation::makeShared<ComparisonViewModel>(nullptr, users));
        controller->bind();
        EXPECT_EQ(controller->rootView()->ageButton->currentTitle(), c.title);
    }
}

// The range chosen is the first whose upper bound is not below the age. Age 20 passes over 13-19
// and stops at 20-24; age 5 stops at 13-19 although it is below that range's start; from 80 on,
// the range without an upper bound takes the rest.
TEST_F(ComparisonScreenTest, ThePickerPreselectsByTheUpperBoundAndOnlyDoneEmits) {
    const struct {
        std::int64_t age;
        AgeRange range;
    } cases[] = {{5, {13, 19}},
                 {13, {13, 19}},
                 {19, {13, 19}},
                 {20, {20, 24}},
                 {25, {25, 29}},
                 {59, {55, 59}},
                 {62, {60, 69}},
                 {79, {70, 79}},
                 {80, {80, std::nullopt}},
                 {85, {80, std::nullopt}},
                 {120, {80, std::nullopt}}};
    auto view = place(make<ComparisonView>(), {0, 0, 390, 844});
    std::vector<AgeRange> emitted;
    // The handler writes to the local vector by reference, which is why the subscription is
    // disposed before the test ends.
    auto subscription = view->pickerView->selectedAgeRangeSubject.asObservable().subscribe(
        [&](const AgeRange& range) { emitted.push_back(range); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        // Clearing before each selection lets the next check require exactly one emission for it,
        // not merely that the right range came last.
        emitted.clear();
        view->pickerView->select(c.age);
        EXPECT_EQ(emitted, (std::vector<AgeRange>{c.range}));
        EXPECT_EQ(view->comparisonAgeRange, c.range);
    }
    // The last case, age 120, left the open range selected, and the button follows it.
    EXPECT_EQ(view->ageButton->currentTitle(), "80+");
    // The wheel's rows put spaces around the dash and the button does not. The card sentences use
    // the spaced form, so the two formats cannot be swapped.
    EXPECT_EQ(ComparisonView::ComparisonPickerView::rowTitle({30, 34}), "30 - 34");
    EXPECT_EQ(view->pickerView->pickerView->title(11, 0), "80+");
    EXPECT_EQ(ComparisonView::ageButtonTitle({30, 34}), "30-34");

    const auto& picker = *view->pickerView;
    // Selecting 25 puts the wheel on row 2. select() emits as well, so the list and the log are
    // emptied after it and what they hold later comes from the buttons.
    view->pickerView->select(25);
    emitted.clear();
    Foundation::Console::shared().clear();
    view->pickerView->show();
    // One second is enough for the fade to finish. After Done or Cancel the picker becomes hidden
    // once the fade has ended, so the hidden state is checked after a wait.
    advance(1);
    EXPECT_FALSE(picker.isHidden());
    UIInput::tap(picker.doneButton);
    advance(1);
    EXPECT_EQ(emitted, (std::vector<AgeRange>{{25, 29}})) << "Done emits an unchanged range";
    EXPECT_EQ(comparisonEvents(), (std::vector<std::string>{"Comparison_age_selected"}));
    EXPECT_TRUE(picker.isHidden());

    view->pickerView->show();
    advance(1);
    // The wheel is moved to row 6 but not confirmed. Cancel must discard that move: no further
    // range, no further event, and both counts stay at the one left by Done.
    picker.pickerView->pick(6, 0);
    UIInput::tap(picker.cancelButton);
    advance(1);
    EXPECT_EQ(emitted.size(), 1u) << "Cancel is silent";
    EXPECT_EQ(comparisonEvents().size(), 1u);
    view->pickerView->show();
    // No time passes between show() and this check, so the wheel must be back on the chosen row 2
    // by the time show() returns.
    EXPECT_EQ(picker.pickerView->selectedRow(0), 2) << "the moved wheel is forgotten";
    view->pickerView->hide(false);
    subscription.dispose();
}

// Hiding takes time, and its end sets the picker hidden. If the picker is shown again before that,
// the end of the old fade must not hide it.
TEST_F(ComparisonScreenTest, APickerReopenedDuringItsFadeStaysShown) {
    auto picker = place(make<ComparisonView::ComparisonPickerView>(), {0, 0, 390, 844});
    picker->select(30);
    picker->show();
    advance(1);
    UIInput::tap(picker->cancelButton);
    // Half the duration lands in the middle of the fade whatever its length; the second waited
    // after show() then carries the clock past the moment the first fade would have ended.
    advance(ComparisonView::ComparisonPickerView::hideDuration / 2);
    picker->show();
    advance(1);
    EXPECT_FALSE(picker->isHidden()) << "the first fade's end leaves the reopened picker";
    EXPECT_EQ(picker->alpha(), 1);
    // Having ignored one outdated fade, the picker must still obey a new one, so a later hide is
    // run to its end as well.
    UIInput::tap(picker->doneButton);
    advance(1);
    EXPECT_TRUE(picker->isHidden()) << "the last hide still hides";
}

// This picker stands alone and is given no ranges and no selection. Done then has nothing to emit
// and must not reach into an empty list, yet it still has to close the picker.
TEST_F(ComparisonScreenTest, DoneWithoutRangesOnlyHides) {
    auto picker = place(make<ComparisonView::ComparisonPickerView>(), {0, 0, 390, 844});
    int emitted = 0;
    auto subscription = picker->selectedAgeRangeSubject.asObservable().subscribe(
        [&](const AgeRange&) { ++emitted; });
    picker->show();
    advance(1);
    picker->didTapDone();
    advance(1);
    EXPECT_EQ(emitted, 0);
    EXPECT_TRUE(picker->isHidden());
    subscription.dispose();
}

TEST_F(ComparisonScreenTest, ASwitchOfGroupKeepsTheRangeAndATapOnTheSelectedSegmentSendsNothing) {
    auto view = place(make<ComparisonView>(), {0, 0, 390, 844});
    view->healthVariabilities = {measurement(60, 70, 2000)};
    // Age 31 selects 30-34, the range the switch must preserve. The log is cleared after this so
    // that it holds just what the taps send.
    view->pickerView->select(31);
    Foundation::Console::shared().clear();
    const auto& control = view->segmentedControl;
    // A tap takes a point in the window, while segmentFrame() is relative to the control, so the
    // frame is converted first and its centre used.
    const auto at = [&](int segment) {
        const auto frame = control->convert(control->segmentFrame(segment), nullptr);
        return CGPoint{frame.midX(), frame.midY()};
    };
    UIInput::tap(window, at(1));
    EXPECT_EQ(view->selectedSegment, Segment::male);
    EXPECT_EQ(view->comparisonAgeRange, (AgeRange{30, 34}));
    // Nothing but the tap has happened since the selection, so finding the male title here shows
    // that switching the group refills the cards by itself, with the range unchanged.
    EXPECT_NE(sentenceOf(*view->unlockView->pulseView)
                  .find(localized("heart_score_of_all_males") + " 30 - 34"),
              std::string::npos);
    // Three taps give two events: all to male, male again, which sends nothing, and male back to
    // all.
    UIInput::tap(window, at(1));
    UIInput::tap(window, at(0));
    EXPECT_EQ(view->selectedSegment, Segment::all);
    EXPECT_EQ(comparisonEvents(), (std::vector<std::string>{"Comparison_gender_switched",
                                                            "Comparison_gender_switched"}));
}

TEST_F(ComparisonScreenTest, TheCardsAverageTheMeasurementsAndReadTheGroupsTables) {
    auto unlock = place(make<ComparisonView::UnlockView>(), {0, 0, 390, 700});
    // The means are chosen to show the rounding: health (64 + 64.98) / 2 = 64.49 gives 64, pulse
    // (71 + 72) / 2 = 71.5 gives 72, and power (1000 + 3000) / 2 = 2000 goes to the energy
    // function.
    const std::vector<HealthVariability> measurements = {measurement(64.0, 71, 1000),
                                                         measurement(64.98, 72, 3000)};
    unlock->configure(measurements, {30, 34}, Segment::female);
    EXPECT_EQ(unlock->energyView->percentageView->titleLabel->text(), "0%")
        << "the energy function not yet set";
    std::vector<double> powers;
    // Energy comes from a function supplied from outside. Setting it does not refresh the card by
    // itself in this test; configure() is called again to use it.
    unlock->calculateEnergy = [&](double power) {
        powers.push_back(power);
        return 55.5;
    };
    unlock->configure(measurements, {30, 34}, Segment::female);
    // Comparing the whole list shows the function ran once, on the mean power, rather than once
    // per measurement with the results averaged. Its 55.5 is then shown as 56%.
    EXPECT_EQ(powers, (std::vector<double>{2000})) << "the energy of the mean power";
    EXPECT_EQ(unlock->energyView->percentageView->titleLabel->text(), "56%");
    EXPECT_EQ(unlock->scoreView->percentageView->titleLabel->text(), "64%") << "64.49";
    EXPECT_EQ(unlock->pulseView->percentageView->titleLabel->text(), "72 " + localized("bpm_unit"))
        << "71.5";
    EXPECT_EQ(unlock->hrvView->percentageView->titleLabel->text(), "60 " + localized("hrv_unit"));
    for (const auto& card : unlock->cardViews()) {
        EXPECT_TRUE(card->noMeasurementView->isHidden());
        EXPECT_NE(sentenceOf(*card).find(localized("heart_score_of_all_females") + " 30 - 34"),
                  std::string::npos)
            << sentenceOf(*card);
    }
    EXPECT_EQ(unlock->stressView->titleLabel->text(), "STRESS");

    // A missing upper bound and an upper bound of 0 are different things: {0, nullopt} covers all
    // ages and fills the cards, while {0, 0} in the loop below empties them.
    unlock->configure(measurements, {0, std::nullopt}, Segment::all);
    EXPECT_TRUE(unlock->scoreView->noMeasurementView->isHidden()) << "0 and older fills the cards";
    for (const AgeRange& range : {AgeRange{0, 0}, AgeRange{25, 29}}) {
        // Two separate causes lead to the same empty cards: the range {0, 0} with measurements
        // present, and an ordinary range with no measurements.
        unlock->configure(range.second == 0 ? measurements : std::vector<HealthVariability>{},
                          range, Segment::all);
        for (const auto& card : unlock->cardViews()) {
            EXPECT_FALSE(card->noMeasurementView->isHidden());
            EXPECT_TRUE(card->graphView->isHidden());
        }
        // Emptying a card hides its graph but leaves the value label as the last filled
        // configuration wrote it, so 72 remains even when the list of measurements is empty.
        EXPECT_EQ(unlock->pulseView->percentageView->titleLabel->text(),
                  "72 " + localized("bpm_unit"))
            << "the value texts are kept";
    }
}

TEST(ComparisonUnlockTest, StressAndEnergyGroupTheirSortedColumns) {
    CSVEntries pairs;
    // The columns are handed over from 100 down to 5, so a grouping that skipped the sort would
    // give different keys.
    for (int k = 20; k >= 1; --k)
        pairs.push_back({k * 5, 1});
    const auto groups = ComparisonView::UnlockView::sortedDistribution(pairs);
    ASSERT_EQ(groups.size(), 15u);
    // Twenty columns over 15 groups leave 5 over, which go one each to the first five groups.
    // Columns 5 and 10 become {10, 2}, up to {50, 2}; the remaining ten groups hold a single
    // column, 5 * 2 + 10 = 20.
    const CSVEntries expected = {{10, 2}, {20, 2}, {30, 2}, {40, 2}, {50, 2},
                              {55, 1}, {60, 1}, {65, 1}, {70, 1}, {75, 1},
                              {80, 1}, {85, 1}, {90, 1}, {95, 1}, {100, 1}};
    EXPECT_EQ(groups, expected);
}

TEST(ComparisonUnlockTest, AMissingTableEmptiesOnlyItsCard) {
    // The real folder is looked up before the environment variable below redirects resources to
    // the copy.
    const auto resources = Foundation::Bundle::mainResourcePath();
    ASSERT_FALSE(resources.empty());
    const auto copy = std::filesystem::path(::testing::TempDir()) / "comparison-resources";
    // Links left behind by an interrupted run would make create_symlink fail, so the folder is
    // rebuilt from nothing.
    std::filesystem::remove_all(copy);
    std::filesystem::create_directories(copy);
    // The copy consists of links to the real resources with one table left out, so the stress,
    // energy and other tables still load.
    for (const auto& entry : std::filesystem::directory_iterator(resources))
        if (entry.path().filename() != "ComparisonTensionFemale.csv")
            std::filesystem::create_symlink(entry.path(), copy / entry.path().filename());
    ::setenv("VITALUNE_RESOURCES", copy.c_str(), 1);
    // The variable is already set at this point and is cleared after terminate(), so the launched
    // process sees the reduced folder for its whole life.
    Foundation::Process::launch();
    {
        // The inner block destroys the view before the process is terminated. The checks inside
        // are EXPECTs, so a failing one still reaches the clean-up below.
        auto unlock = make<ComparisonView::UnlockView>();
        unlock->configure({measurement(60, 70, 2000)}, {40, 44}, Segment::female);
        // The empty-state view is hidden on every card but the tension card, so this one
        // comparison covers both the affected card and the five unaffected ones.
        for (const auto& card : unlock->cardViews())
            EXPECT_EQ(card->noMeasurementView->isHidden(), card != unlock->tensionView);
        EXPECT_EQ(unlock->tensionView->percentageView->titleLabel->text(), "30%")
            << "the value text is still written";
        // The male table exists, so switching group must fill the same card again; a missing table
        // leaves no lasting state.
        unlock->configure({measurement(60, 70, 2000)}, {40, 44}, Segment::male);
        EXPECT_TRUE(unlock->tensionView->noMeasurementView->isHidden());
    }
    Foundation::Process::terminate();
    ::unsetenv("VITALUNE_RESOURCES");
    std::filesystem::remove_all(copy);
}

// The value belongs to the first group whose key is not below it. The "higher" figure is the share
// of users in the groups before that one, the "lower" figure is the rest, and the group's bar is
// highlighted.
TEST_F(ComparisonScreenTest, TheCardPlacesTheValueAmongTheGroups) {
    auto card = place(make<ComparisonCardView>(), {0, 0, 358, 400});
    EXPECT_FALSE(card->noMeasurementView->isHidden()) << "a new card shows every block";
    EXPECT_FALSE(card->percentageView->isHidden());
    EXPECT_EQ(card->noMeasurementView->titleLabel->text(), "\xF4\x80\x85\xB5");
    const std::string title = localized("heart_score_of_all_users");
    const auto phrase = [](Wording wording, int number) {
        return ComparisonCardView::phrase(wording, number);
    };
    struct Case {
        const char* name;
        CSVEntries groups;
        double value;
        int higher;
        int lower;
        // This is the bar's index, not its column key: for the value 15 the group with key 20 is
        // marked as 1. Empty means no bar is highlighted.
        std::optional<double> marked;
    };
    // In the first case 5 of 20 users precede the group, giving 25 and 75. With 125 of 200 the
    // share is 62.5, and both sides round up separately to 63 and 38, which add to 101. Without
    // users both are 0, avoiding a division by zero. NaN is not below or equal to a key, so it
    // ends like a value above them all.
    const Case cases[] = {
        {"the example", {{10, 5}, {20, 5}, {30, 10}}, 15, 25, 75, 1},
        {"below the first key", {{10, 5}, {20, 5}, {30, 10}}, 9, 0, 100, 0},
        {"equal to a key", {{10, 5}, {20, 5}, {30, 10}}, 30, 50, 50, 2},
        {"62.5 exactly", {{10, 50}, {20, 75}, {30, 75}}, 25, 63, 38, 2},
        {"no users", {{10, 0}, {20, 0}}, 15, 0, 0, 1},
        {"above every key", {{10, 5}, {20, 5}}, 25, 100, 0, std::nullopt},
        {"not a number", {{10, 5}, {20, 5}}, std::nan(""), 100, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same card is reused for all cases and both wordings, so a highlight from the
        // previous case must be gone when the next one expects none.
        for (const auto wording : {Wording::higherThan, Wording::lowerThan}) {
            card->configure(c.groups, 30, 34, wording, title, c.value);
            const int number = wording == Wording::higherThan ? c.higher : c.lower;
            EXPECT_EQ(sentenceOf(*card), phrase(wording, number) + " " + title + " 30 - 34");
            const auto& marks = card->graphView->highlighted();
            if (c.marked) {
                ASSERT_EQ(marks.size(), 1u);
                EXPECT_EQ(marks.front().x, *c.marked);
            } else {
                EXPECT_TRUE(marks.empty());
            }
        }
    }
    // The value 5 lies below the single key 10, so no users come before it and the figure is 0.
    // Without an upper bound the range reads "80+".
    card->configure({{10, 5}}, 80, std::nullopt, Wording::higherThan, title, 5);
    EXPECT_EQ(sentenceOf(*card), phrase(Wording::higherThan, 0) + " " + title + " 80+");
    EXPECT_TRUE(card->noMeasurementView->isHidden());
    card->configure({}, 80, std::nullopt, Wording::higherThan, title, 5);
    EXPECT_FALSE(card->noMeasurementView->isHidden());
    EXPECT_TRUE(card->graphView->isHidden());
    EXPECT_EQ(sentenceOf(*card), phrase(Wording::higherThan, 0) + " " + title + " 80+")
        << "an empty distribution keeps the sentence";

    // The card was just emptied, so it is filled again for the picture. configure() takes no value
    // text, which is why the label is set separately.
    card->configure({{10, 5}, {20, 5}, {30, 10}}, 25, 29, Wording::higherThan, title, 15);
    card->percentageView->titleLabel->setText("15%");
    show();
    UIViewRendering::writePNG(*window,
                              std::filesystem::path(::testing::TempDir()) / "comparison_card.png");
}

} // namespace
