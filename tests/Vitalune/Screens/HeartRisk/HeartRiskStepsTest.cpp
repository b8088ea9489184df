// The heart-risk test's questions driven by taps and pans: the seven tiles in order with their
// titles, progress, pushes and fades; skips recorded after the next step shows; the completed
// page blocking touches until a restart; per wheel its rows, start row, not-sure value and the
// continue rules; the race preselection; the choice tiles' 330 ms and their pop.

#include "../StressTest/StressTestWindowTest.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Models/HeartRisk/Race.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/HeartRiskTest+StepContainer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/Tiles/HeartRiskTest+StepContainer+Choice.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/Tiles/HeartRiskTest+StepContainer+Numeric.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/ChildViews/Steps/Tiles/HeartRiskTest+StepContainer+Race.hpp"

#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Rx/Disposable.hpp"
#include "UIKit/UIInput.hpp"

#include <string>
#include <vector>

namespace heart_risk_steps_test {

namespace {

using namespace HeartRiskTest;
using Parameters = VitaluneRisk::StepUserParameters;

// Every test here starts from a container already shown in a window, with both of its subjects
// recorded from the start, so a test drives taps and pans and then compares the recorded lists
// with what is on show. Time passes through advance(), and the helpers below call it, so
// animations and delayed answers have to be checked in the order in which the clock reaches them.
// The container is shown but not started: a test calls start() itself or works on single tiles
// instead.
class HeartRiskStepsTest : public StressTestWindowTest {
protected:
    void SetUp() override {
        StressTestWindowTest::SetUp();
        container = make<StepContainerView>();
        show(container);
        window->layoutIfNeeded();
        // Both callbacks capture this and write to the fixture's lists, so the subscriptions are
        // kept as members and disposed in TearDown.
        subscriptions.push_back(container->stepCompletedSubject.asObservable().subscribe(
            [this](const Parameters& p) { completed.push_back(p); }));
        subscriptions.push_back(container->flowCompletedSubject.asObservable().subscribe(
            [this](const StepContainerView::FlowCompleted& f) { flows.push_back(f); }));
    }
    void TearDown() override {
        // The subscriptions go first, then the container, then the base's window, so nothing can
        // report to the fixture while its parts are being taken down.
        for (auto& s : subscriptions)
            s.dispose();
        container.reset();
        StressTestWindowTest::TearDown();
    }
    // The fill's share of the bar once its animation has run.
    double barShare() {
        // The bar's animation takes 0.3 s, so 0.35 s brings it to its end. The wait also outlasts
        // the 0.33 s push and the 0.1 s title fade, so a test that wants to see those has to read
        // them before calling this.
        advance(0.35);
        window->layoutIfNeeded();
        return container->progressView->progressImageView->frame().size.width /
               container->progressView->bounds().size.width;
    }
    // Turns the tile's wheel by `rows` with a finger (positive: to later rows).
    void turn(const std::shared_ptr<PickerView>& picker, int rows) {
        // The finger starts at the middle of the wheel and moves 48 points per row. Moving up
        // brings later rows, hence the minus: rows = 2 ends 96 points above the centre, and a
        // negative count would move the finger down.
        const auto wheel = picker->pickerView;
        const auto b = wheel->bounds();
        const CGPoint centre{b.midX(), b.midY()};
        UIInput::pan(wheel, centre, {centre.x, centre.y - rows * 48.0}, 0.3);
        window->layoutIfNeeded();
    }
    // Answers the tile on show the way a person does: a wheel touched and continued, or the
    // first answer button.
    void answer() {
        // The tile is looked up on each call, because the answer replaces it. The race tile is
        // tested on its own type and not as a numeric one, since its wheel hangs one level deeper
        // and is only tapped here, which leaves it on its start row.
        const auto tile = container->currentTile();
        if (const auto race = std::dynamic_pointer_cast<RaceView>(tile)) {
            UIInput::tap(race->pickerView->pickerView);
            UIInput::tap(race->continueButton);
            // Continue reports 0.15 s after its tap, so without this wait the next question would
            // not be on show when the helper returns.
            advance(0.15);
        } else if (const auto numeric = std::dynamic_pointer_cast<NumericTileView>(tile)) {
            // One row on from the start makes the answer differ from the start value, so a test
            // can tell a turned wheel from an untouched one.
            turn(numeric->pickerView, 1);
            UIInput::tap(numeric->continueButton);
            advance(0.15);
        } else if (const auto choice = std::dynamic_pointer_cast<ChoiceTileView>(tile)) {
            UIInput::tap(choice->buttons[0]);
            // A choice tile has no continue step: the tap itself sends the answer after 330 ms.
            advance(0.33);
        }
        window->layoutIfNeeded();
    }

    std::shared_ptr<StepContainerView> container;
    std::vector<Parameters> completed;
    std::vector<StepContainerView::FlowCompleted> flows;
    std::vector<Rx::Disposable> subscriptions;
};

TEST_F(HeartRiskStepsTest, TheSevenQuestionsComeInOrderWithProgressPushesAndFades) {
    struct Case {
        const char* title;
        bool (*isTile)(const std::shared_ptr<TileView>&);
    };
    // The argument is a null pointer that only carries a type. The inner lambda uses it in
    // decltype alone and so captures nothing, which is what lets the unary plus turn it into a
    // plain function pointer for the table.
    const auto is = [](auto* typed) {
        (void)typed;
        return +[](const std::shared_ptr<TileView>& tile) {
            return std::dynamic_pointer_cast<std::remove_pointer_t<decltype(typed)>>(tile) != nullptr;
        };
    };
    const Case cases[] = {
        {"heart_risk_what_your_race", is(static_cast<RaceView*>(nullptr))},
        {"heart_risk_what_your_cholesterol", is(static_cast<CholesterolView*>(nullptr))},
        {"heart_risk_what_your_hdl_cholesterol", is(static_cast<HDLCholesterolView*>(nullptr))},
        {"heart_risk_what_your_systolic_bp", is(static_cast<SystolicBPView*>(nullptr))},
        {"heart_risk_do_take_medicine", is(static_cast<HighBPView*>(nullptr))},
        {"heart_risk_do_have_diabetes", is(static_cast<DiabetsView*>(nullptr))},
        {"heart_risk_are_you_smoke", is(static_cast<SmokerView*>(nullptr))},
    };
    // Started without a profile, so the race wheel stands on American, the value checked in the
    // first answer below.
    container->start(std::nullopt);
    window->layoutIfNeeded();
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        const auto& c = cases[k];
        EXPECT_EQ(container->stepIndex(), k);
        EXPECT_EQ(container->titleLabel->text(), localized(c.title));
        EXPECT_TRUE(c.isTile(container->currentTile()));
        // Both animations are fetched before barShare(), whose 0.35 s would let them finish and
        // disappear from their layers.
        const auto push = std::dynamic_pointer_cast<CATransition>(
            container->stepContainer->layer()->animation(CATransition::push));
        const auto fade = container->titleLabel->layer()->animation("fade");
        if (k == 0) {
            // The first tile shows at once, without a fade of the title.
            EXPECT_FALSE(push);
            EXPECT_FALSE(fade);
        } else {
            ASSERT_TRUE(push);
            EXPECT_EQ(push->subtype(), CATransition::fromRight);
            EXPECT_DOUBLE_EQ(push->duration(), 0.33);
            ASSERT_TRUE(fade);
            EXPECT_DOUBLE_EQ(fade->duration(), 0.1);
        }
        // The bar counts the question on show out of eight: 1/8 at the first and 7/8 at the
        // seventh. The full bar is left for the completed flow.
        EXPECT_NEAR(barShare(), (k + 1) / 8.0, 1e-9);
        // This also leads to the next round: the tile checked at k + 1 is the one this answer
        // brings up.
        answer();
    }
    ASSERT_EQ(completed.size(), 6u); // none for the last answer
    // The seventh answer arrives through the flow event instead, together with the list of skipped
    // steps, which is empty here because no question was skipped.
    ASSERT_EQ(flows.size(), 1u);
    EXPECT_EQ(flows[0].first.clinicData->smokerStatus, SmokerStatus::yes);
    EXPECT_TRUE(flows[0].second.empty());
    // After the last answer the index stands one past the last tile, which has index 6.
    EXPECT_EQ(container->stepIndex(), 7);
    EXPECT_NEAR(barShare(), 1, 1e-9);
    // Each answer carries its own field alone.
    EXPECT_EQ(completed[0].race, Race::american);
    EXPECT_FALSE(completed[0].clinicData);
    // The wheels were each turned one row from their starts: 200 to 201, 45 to 46 and 130 to 131.
    EXPECT_EQ(completed[1].clinicData->totalCholesterol, 201);
    EXPECT_FALSE(completed[1].clinicData->hdlc);
    EXPECT_EQ(completed[2].clinicData->hdlc, 46);
    EXPECT_EQ(completed[3].clinicData->systolicBP, 131);
    EXPECT_EQ(completed[4].clinicData->isTreatedForHypertension, true);
    EXPECT_EQ(completed[5].clinicData->isDiabetes, true);
}

TEST_F(HeartRiskStepsTest, SkipsAreRecordedAfterTheNextStepAndTheEndBlocksTouchesUntilARestart) {
    container->start(std::nullopt);
    window->layoutIfNeeded();
    answer(); // race
    // Filled at the moment of each event, because reading ignoredSteps() afterwards could not show
    // whether the skip was recorded before or after it was sent.
    std::vector<std::vector<Step>> skippedWhenSent;
    // Subscribed after the race answer, so the list starts with the first skip. It is compared
    // before the remaining questions are answered, since those would add entries too.
    subscriptions.push_back(container->stepCompletedSubject.asObservable().subscribe(
        [this, &skippedWhenSent](const Parameters&) {
            skippedWhenSent.push_back(container->ignoredSteps());
        }));
    for (int i = 0; i < 2; ++i) {
        // Fetched anew each round: the first tap replaces the cholesterol tile with the HDL one.
        // No advance() is needed between them, as "not sure" sends without a delay.
        const auto tile = std::dynamic_pointer_cast<NumericTileView>(container->currentTile());
        ASSERT_TRUE(tile);
        UIInput::tap(tile->notSureButton);
        window->layoutIfNeeded();
    }
    ASSERT_EQ(completed.size(), 3u);
    EXPECT_EQ(completed[1].clinicData->totalCholesterol, 200);
    // The HDL wheel starts on 45, so 100 shows that the skip sends its own value and not the row
    // on show. For cholesterol the two are the same number, 200.
    EXPECT_EQ(completed[2].clinicData->hdlc, 100);
    // Each skip is sent before it is recorded, with the next step already on show.
    EXPECT_EQ(skippedWhenSent, (std::vector<std::vector<Step>>{{}, {Step::cholesterol}}));
    EXPECT_EQ(container->ignoredSteps(), (std::vector<Step>{Step::cholesterol, Step::hdlcholesterol}));
    // Systolic pressure, treatment, diabetes and smoking are left. The fourth answer completes the
    // flow.
    for (int i = 0; i < 4; ++i)
        answer();
    ASSERT_EQ(flows.size(), 1u);
    EXPECT_EQ(flows[0].second, (std::vector<Step>{Step::cholesterol, Step::hdlcholesterol}));
    EXPECT_FALSE(container->isUserInteractionEnabled());
    EXPECT_NEAR(barShare(), 1, 1e-9);

    container->start(std::nullopt);
    // Checked with no time passing after start(), so touches have to come back in the call itself
    // and not when an animation ends.
    EXPECT_TRUE(container->isUserInteractionEnabled());
    // The two skips of the finished run must not carry over, or the next flow event would list
    // them again.
    EXPECT_TRUE(container->ignoredSteps().empty());
    EXPECT_EQ(container->stepIndex(), 0);
    // The bar runs back from full to an eighth over 0.3 s.
    advance(0.15);
    window->layoutIfNeeded();
    const auto fill = container->progressView->progressImageView;
    const double width = container->progressView->bounds().size.width;
    // The presentation layer holds the width drawn at this moment, while the view's own frame
    // takes the final value as soon as the animation begins. Halfway through the 0.3 s the fill
    // must still be more than a point wider than an eighth.
    EXPECT_GT(fill->layer()->presentation()->bounds().size.width, width / 8 + 1);
    EXPECT_NEAR(barShare(), 1 / 8.0, 1e-9);
}

TEST_F(HeartRiskStepsTest, EachWheelHasItsRowsStartRowAndNotSureValue) {
    struct Case {
        std::shared_ptr<NumericTileView> tile;
        std::size_t rows;
        const char* first;
        const char* last;
        const char* start;
        int notSure;
        // Each case names the one field its tile fills, so the loop can check three different
        // tiles with the same lines. The function reads through clinicData, which therefore has to
        // be set in the answer.
        std::optional<int> (*value)(const Parameters&);
    };
    // The row counts include both ends: 320 - 130 + 1 = 191, 100 - 20 + 1 = 81 and 200 - 90 + 1 =
    // 111. Only HDL has a "not sure" value that differs from its start row.
    const Case cases[] = {
        {make<CholesterolView>(), 191, "130", "320", "200", 200,
         [](const Parameters& p) { return p.clinicData->totalCholesterol; }},
        {make<HDLCholesterolView>(), 81, "20", "100", "45", 100,
         [](const Parameters& p) { return p.clinicData->hdlc; }},
        {make<SystolicBPView>(), 111, "90", "200", "130", 130,
         [](const Parameters& p) { return p.clinicData->systolicBP; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        show(c.tile);
        window->layoutIfNeeded();
        std::vector<Parameters> answers;
        std::vector<Parameters> notSure;
        auto done = c.tile->stepDoneSubject.asObservable().subscribe(
            [&answers](const Parameters& p) { answers.push_back(p); });
        auto skip = c.tile->stepNotSureDoneSubject.asObservable().subscribe(
            [&notSure](const Parameters& p) { notSure.push_back(p); });
        const auto& items = c.tile->pickerView->items;
        // An assertion that stops the test, because front() and back() on an empty list would be
        // undefined.
        ASSERT_EQ(items.size(), c.rows);
        EXPECT_EQ(items.front(), c.first);
        EXPECT_EQ(items.back(), c.last);
        EXPECT_EQ(c.tile->pickerView->selectedItem(), c.start);
        // The start row is already a valid value, yet it cannot be sent before the wheel has been
        // touched, so a person has to confirm it on purpose.
        EXPECT_FALSE(c.tile->continueButton->isEnabled());
        EXPECT_DOUBLE_EQ(c.tile->continueButton->alpha(), 0.3);
        // Not sure sends at once and leaves the tile as it was.
        UIInput::tap(c.tile->notSureButton);
        ASSERT_EQ(notSure.size(), 1u);
        EXPECT_EQ(c.value(notSure[0]), c.notSure);
        // "Not sure" neither blocks the tile nor counts as touching the wheel. That is why the
        // same tile can go on to be tested with continue.
        EXPECT_TRUE(c.tile->isUserInteractionEnabled());
        EXPECT_FALSE(c.tile->continueButton->isEnabled());
        // Held down, the underline dims; released, it returns.
        {
            auto finger = UIInput::touchDown(c.tile->notSureButton);
            EXPECT_DOUBLE_EQ(c.tile->notSureUnderlineView->alpha(), 0.3);
            finger.lift();
        }
        EXPECT_DOUBLE_EQ(c.tile->notSureUnderlineView->alpha(), 1.0);
        // A tap on the wheel, not moving it, makes continue usable; it reports the start value.
        UIInput::tap(c.tile->pickerView->pickerView);
        EXPECT_TRUE(c.tile->continueButton->isEnabled());
        EXPECT_DOUBLE_EQ(c.tile->continueButton->alpha(), 1.0);
        UIInput::tap(c.tile->continueButton);
        // The tile blocks itself as soon as continue is tapped, before the answer has gone out,
        // which keeps a second tap from sending another.
        EXPECT_FALSE(c.tile->isUserInteractionEnabled());
        // The two waits close in on the delay from both sides: nothing at 0.149 s, one answer at
        // 0.151 s.
        advance(0.149);
        EXPECT_TRUE(answers.empty());
        advance(0.002);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(c.value(answers[0]), std::stoi(c.start));
        EXPECT_FALSE(answers[0].race);
        // This asks whether the optional is set, not whether it holds true: an answer carrying
        // false for diabetes would fail here as well.
        EXPECT_FALSE(answers[0].clinicData->isDiabetes);
        // A text that is no whole number gives the not-sure value.
        EXPECT_EQ(c.tile->number("12a"), c.notSure);
        EXPECT_EQ(c.tile->number(""), c.notSure);
        // The tiles live on in the table, while the two lists end with this round. Disposing here
        // keeps a tile from holding callbacks that refer to lists that are gone.
        done.dispose();
        skip.dispose();
        c.tile->removeFromSuperview();
    }
}

TEST_F(HeartRiskStepsTest, APannedWheelSendsItsRowAfterOneTap) {
    const auto tile = make<CholesterolView>();
    show(tile);
    window->layoutIfNeeded();
    std::vector<Parameters> answers;
    auto done = tile->stepDoneSubject.asObservable().subscribe(
        [&answers](const Parameters& p) { answers.push_back(p); });
    // From the start row 200, fifty rows on is 250. The finger covers 50 × 48 = 2400 points in one
    // pan, far beyond the wheel's own bounds.
    turn(tile->pickerView, 50);
    EXPECT_EQ(tile->pickerView->selectedItem(), "250");
    EXPECT_TRUE(tile->continueButton->isEnabled());
    UIInput::tap(tile->continueButton);
    // The first tap blocks the tile: a second finds nothing to take it.
    const auto frame = tile->continueButton->convert(tile->continueButton->bounds(), nullptr);
    // The tap goes to a point in the window and not to the button, so ordinary hit testing decides
    // who gets it. Converting to nullptr above gave the frame in window coordinates.
    UIInput::tap(window, {frame.midX(), frame.midY()});
    advance(0.15);
    // Exactly one answer, counted after the full delay, so a second one started by the second tap
    // would show up here.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].clinicData->totalCholesterol, 250);
    done.dispose();
}

TEST_F(HeartRiskStepsTest, TheRaceWheelStartsOnTheProfilesRaceElseAmerican) {
    VitaluneUser withRace;
    withRace.race = Race::hispanic;
    struct Case {
        std::optional<VitaluneUser> profile;
        int row;
    };
    // A profile without a race counts the same as no profile: both start on row 3, American.
    // Hispanic is row 2.
    const Case cases[] = {{std::nullopt, 3}, {VitaluneUser{}, 3}, {withRace, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto tile = make<RaceView>();
        // The profile is handed over before the tile is shown and laid out, so the wheel is
        // already on its row when it is first measured.
        tile->configure(c.profile);
        show(tile);
        window->layoutIfNeeded();
        EXPECT_EQ(tile->pickerView->pickerView->selectedRow(0), c.row);
        EXPECT_EQ(tile->pickerView->items.size(), 7u);
        EXPECT_EQ(tile->title(), localized("heart_risk_what_your_race"));
        // Inactive until the wheel is touched, even on the right row.
        EXPECT_FALSE(tile->continueButton->isActive());
        // An inactive race button also refuses touches, so a tap on it cannot send the preselected
        // race.
        EXPECT_FALSE(tile->continueButton->isUserInteractionEnabled());
        std::vector<Parameters> answers;
        auto done = tile->stepDoneSubject.asObservable().subscribe(
            [&answers](const Parameters& p) { answers.push_back(p); });
        // Two rows on lands on row 5 from American and on row 4 from Hispanic, both within the
        // seven rows, so the wheel does not run into its end.
        turn(tile->pickerView, 2);
        EXPECT_TRUE(tile->continueButton->isActive());
        UIInput::tap(tile->continueButton);
        advance(0.15);
        ASSERT_EQ(answers.size(), 1u);
        // The rows have to follow the order of allRaces, because the row number alone picks the
        // race that is sent.
        EXPECT_EQ(answers[0].race, allRaces[static_cast<std::size_t>(c.row + 2)]);
        EXPECT_FALSE(answers[0].clinicData);
        done.dispose();
        tile->removeFromSuperview();
    }
}

TEST_F(HeartRiskStepsTest, AChoiceIsSent330MsAfterItsTapWithTheOthersIgnored) {
    struct Case {
        std::shared_ptr<ChoiceTileView> tile;
        std::vector<const char*> answers;
    };
    const Case cases[] = {{make<HighBPView>(), {"heart_risk_yes", "heart_risk_no"}},
                          {make<DiabetsView>(), {"heart_risk_yes", "heart_risk_no"}},
                          {make<SmokerView>(), {"heart_risk_yes", "heart_risk_never", "heart_risk_former"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile->title());
        show(c.tile);
        window->layoutIfNeeded();
        // These tiles share the base with the continue button but send on the tap of an answer, so
        // the button stays hidden.
        EXPECT_TRUE(c.tile->continueButton->isHidden());
        ASSERT_EQ(c.tile->buttons.size(), c.answers.size());
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            EXPECT_EQ(c.tile->buttons[i]->titleLabel->text(), localized(c.answers[i]));
            EXPECT_FALSE(c.tile->buttons[i]->isSelected());
        }
        // The number of answers tells the tiles apart here: of the three, only the smoker tile has
        // three answers, and only it has a tip.
        EXPECT_EQ(c.tile->tipLabel != nullptr, c.answers.size() == 3);
        std::vector<Parameters> sent;
        auto done = c.tile->stepDoneSubject.asObservable().subscribe(
            [&sent](const Parameters& p) { sent.push_back(p); });
        UIInput::tap(c.tile->buttons[0]);
        EXPECT_TRUE(c.tile->buttons[0]->isSelected());
        EXPECT_EQ(c.tile->buttons[0]->backgroundColor(), UIColor::named("primary_medium_black"));
        EXPECT_TRUE(c.tile->buttons[0]->layer()->animation("pop"));
        // In window coordinates, so that the tap below passes through hit testing and can be
        // refused by whatever blocks the other answers.
        const auto other = c.tile->buttons[1]->convert(c.tile->buttons[1]->bounds(), nullptr);
        UIInput::tap(window, {other.midX(), other.midY()}); // ignored while the first is on its way
        EXPECT_FALSE(c.tile->buttons[1]->isSelected());
        // With the second tap's duration taken off, 0.32 s have passed since the first tap. The
        // next 0.02 s make it 0.34 s, which puts the sending between the two, around 0.33 s.
        advance(0.32 - UIInput::tapDuration); // the ignored tap took its own time
        EXPECT_TRUE(sent.empty());
        advance(0.02);
        ASSERT_EQ(sent.size(), 1u);
        // Touches are let through again once the answer has gone, so the tile can be used once
        // more if it is shown again.
        EXPECT_TRUE(c.tile->stackView()->isUserInteractionEnabled());
        const auto& data = *sent[0].clinicData;
        // The first button means yes on all three tiles. The two-answer tiles fill different
        // fields, so an unset one is read as false and either of them being true is enough.
        if (c.answers.size() == 3) EXPECT_EQ(data.smokerStatus, SmokerStatus::yes);
        else EXPECT_TRUE(data.isTreatedForHypertension.value_or(false) || data.isDiabetes.value_or(false));
        EXPECT_FALSE(sent[0].race);
        done.dispose();
        c.tile->removeFromSuperview();
    }
}

TEST_F(HeartRiskStepsTest, TheAnswerPopsOnceWhenItBecomesSelectedAndNotAtZeroWidth) {
    const auto button = Foundation::makeShared<AnswerButton>();
    button->attach();
    // Before layout the button has no width. The colour must change regardless, since selection
    // has to show even when there is nothing to animate.
    button->setSelected(true); // not laid out: colours, no pop
    EXPECT_EQ(button->backgroundColor(), UIColor::named("primary_medium_black"));
    EXPECT_FALSE(button->layer()->animation("pop"));
    button->setSelected(false);
    window->addSubview(button);
    // No height or bottom is given: the 48 points checked at the end come from the button itself.
    button->makeConstraints([](ConstraintMaker& make) { make.left().top().right().equalToSuperview(); });
    window->layoutIfNeeded();
    button->setHighlighted(true);
    EXPECT_EQ(button->backgroundColor(), UIColor::named("secondary_bg_gray"));
    // Selected while still highlighted, the order a real tap produces; the highlight must not hold
    // back the pop.
    button->setSelected(true);
    ASSERT_TRUE(button->layer()->animation("pop"));
    // Clearing the layer makes the next check count: a pop found after the repeated call could
    // only have been added by it. Setting true on a button that is already selected is no change.
    button->layer()->removeAllAnimations();
    button->setSelected(true);
    EXPECT_FALSE(button->layer()->animation("pop"));
    // At its peak the pop shows the button at 105 %, and it ends at 100 %.
    button->setSelected(false);
    button->setSelected(true);
    double peak = 0;
    // Forty frames of 1/120 s cover a third of a second, long enough for the pop to run out. The
    // scale is read before each step, so the highest sample may fall just beside the true peak,
    // hence the tolerance of 0.002.
    for (int frame = 0; frame < 40; ++frame) {
        const auto scale = button->layer()->presentation()->value("transform.scale.x");
        ASSERT_TRUE(scale);
        peak = std::max(peak, std::get<CGFloat>(*scale));
        advance(1.0 / 120);
    }
    EXPECT_NEAR(peak, 1.05, 0.002);
    EXPECT_FALSE(button->layer()->animation("pop"));
    EXPECT_EQ(button->layer()->presentation()->value("transform.scale.x"), CAValue(1.0));
    EXPECT_EQ(button->frame().size.height, 48);
}

} // namespace

} // namespace heart_risk_steps_test

namespace heart_risk_steps_test {

namespace {

using namespace HeartRiskTest;

// On the 4-inch phone each wheel's question lays out top to bottom without an overlap: the tip
// ends above "I'm not sure", which keeps its own height and ends above "Continue", which ends on
// the screen; the wheel is what gives way. On the notched phone the wheel keeps its own height.
TEST_F(HeartRiskStepsTest, TheWheelStepsFitTheFourInchScreenWithoutAnOverlap) {
    struct Case {
        const char* device;
        UIDeviceProfile profile;
    };
    const Case devices[] = {{"iPhone SE", UIDeviceProfile::iPhoneSE1()},
                            {"iPhone 13 Pro", UIDeviceProfile::iPhone13Pro()}};
    for (const auto& device : devices) {
        // SetUp has already built a container for another device. Its subscriptions and the
        // container itself are dropped before the relaunch, and the list is emptied so that
        // TearDown does not go over them again.
        for (auto& s : subscriptions)
            s.dispose();
        subscriptions.clear();
        container.reset();
        relaunchOn(device.profile);
        container = make<StepContainerView>();
        show(container);
        container->start(std::nullopt);
        window->layoutIfNeeded();
        answer(); // race
        window->layoutIfNeeded();
        // The names only label a failure. Which tile is measured depends on the container, moved
        // along by the "not sure" tap at the end of each round.
        for (const char* step : {"cholesterol", "hdl", "systolic"}) {
            SCOPED_TRACE(std::string(device.device) + ", " + step);
            const auto tile = std::dynamic_pointer_cast<NumericTileView>(container->currentTile());
            ASSERT_TRUE(tile) << "a wheel step on show";
            // The views need not share a superview, so their frames are only comparable once they
            // are all in window coordinates.
            const auto frame = [&](const std::shared_ptr<UIView>& view) {
                return view->convert(view->bounds(), nullptr);
            };
            const auto wheel = frame(tile->pickerView), tip = frame(tile->tipLabel),
                       notSure = frame(tile->notSureButton), next = frame(tile->continueButton);
            const auto title = tile->notSureButton->titleLabel()->intrinsicContentSize();
            // A button squeezed by the layout would fall below the height its title asks for. The
            // 0.01 absorbs rounding to pixels.
            EXPECT_GE(notSure.size.height, title.height - 0.01)
                << "the button keeps its height; wheel " << wheel.minY() << " +"
                << wheel.size.height << ", tip " << tip.minY() << " +" << tip.size.height;
            EXPECT_LE(wheel.maxY(), tip.minY());
            EXPECT_LE(tip.maxY(), notSure.minY());
            EXPECT_LE(notSure.maxY(), next.minY());
            EXPECT_LE(next.maxY(), window->bounds().maxY());
            if (device.profile == UIDeviceProfile::iPhone13Pro())
                EXPECT_DOUBLE_EQ(wheel.size.height, UIPickerView::naturalHeight);
            UIInput::tap(tile->notSureButton);
            // A full second lets the push to the next question end before that question's frames
            // are measured.
            advance(1);
            window->layoutIfNeeded();
        }
        container->removeFromSuperview();
    }
}

} // namespace

} // namespace heart_risk_steps_test
