// The personalisation block's pager and pages: the three progress bars as the pages advance,
// the continue button's availability on each page, the one-second throttle of continue, what
// leaving each page emits, the age rules and the age confirmed before the gender, the page index
// at a zero width, the disclaimer, the page events once each, a missing illustration, and the
// resources the block names.

#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/PersonalizationCell/PersonalizationBlockView+PersonalizationCell+MenuView+GenderViews.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/OneTouchCollectionView.hpp"
#include "../ScreenResourcesTestSupport.hpp"
#include "../StressTest/StressTestWindowTest.hpp"

#include "Foundation/Bundle.hpp"
#include "Support/ResourcesWithout.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace personalization_block_view_test {

using Block = PersonalizationBlockView;

// Base for the block's tests. configured subscribes to the block's outputs and stores what they
// emit in the members below, so a test drives the view and then compares those records.
class PersonalizationBlockViewTest : public StressTestWindowTest {
protected:
    // Without a user the block starts with no stored age or gender. As in the pager's tests, the
    // view is shown and laid out before it is configured, then laid out again and the run loop
    // drained, so the first cell can be fetched as soon as this returns.
    std::shared_ptr<Block> configured(const std::optional<VitaluneUser>& user = std::nullopt) {
        auto view = make<Block>();
        show(view);
        window->layoutIfNeeded();
        view->configure(user);
        window->layoutIfNeeded();
        Foundation::RunLoop::main().runUntilIdle();
        view->addUserInfo.subscribe([this](const std::pair<int, Gender>& info) {
            userInfo.push_back(info);
        }).disposed(bag);
        view->addSymptoms.subscribe([this](const std::vector<std::string>& list) {
            symptoms.push_back(list);
        }).disposed(bag);
        view->lastPageAppearedSubject.asObservable().subscribe([this](const std::monostate&) {
            ++lastPageSignals;
        }).disposed(bag);
        // Subscribed without a handler: the values are not needed, only the work the chain does
        // while someone is subscribed, such as moving to the next page.
        view->makeNextStepObservable().subscribe().disposed(bag);
        return view;
    }
    // Works the page out from the live scroll offset, so the result is where the pager really
    // stands and not an index the view remembers.
    static int page(Block& view) {
        return Block::pageIndex(view.collectionView()->contentOffset().x,
                                view.collectionView()->bounds().size.width);
    }
    // Null when the first page's cell is not currently held by the collection view, which is why
    // callers assert on it before use.
    static std::shared_ptr<Block::PersonalizationCell> infoCell(Block& view) {
        return std::dynamic_pointer_cast<Block::PersonalizationCell>(
            view.collectionView()->cellForItem(IndexPath{0, 0}));
    }
    // The symptoms page is item 1, so the pager must have moved there before this is called.
    static std::shared_ptr<Block::SymptomsCell> symptomsCell(Block& view) {
        return std::dynamic_pointer_cast<Block::SymptomsCell>(
            view.collectionView()->cellForItem(IndexPath{0, 1}));
    }
    // Both signs must agree: the button takes touches and is fully opaque. A disabled button is
    // drawn at alpha 0.25, as the first test checks.
    static bool continueEnabled(Block& view) {
        return view.continueButton->isUserInteractionEnabled() &&
               view.continueButton->alpha() == 1;
    }
    // Types `age` into the field (a fresh edit) and confirms it with Done.
    static void typeAge(Block::PersonalizationCell& cell, const std::string& age) {
        const auto& menu = cell.menuView;
        UIInput::tap(menu->ageTextField);
        UIInput::type(menu->ageTextField, age);
        UIInput::tap(menu->doneButton);
    }
    // Taps the selector shown while no gender is chosen. Once a gender is set, that view is hidden
    // and the other one takes its place, so this fits only a page without a gender.
    static void chooseFemale(Block::PersonalizationCell& cell) {
        UIInput::tap(cell.menuView->notActiveGenderView->femaleButton);
    }
    static int events(const std::string& name) {
        int count = 0;
        for (const auto& line : Foundation::Console::shared().lines())
            count += line.rfind("[TRACK EVENT]: ", 0) == 0 && line.find(name) != std::string::npos;
        return count;
    }
    // Either value may be left empty, which gives a stored user whose first page is only partly
    // complete.
    static VitaluneUser profile(std::optional<std::int64_t> age, std::optional<Gender> gender) {
        VitaluneUser user;
        user.age = age;
        user.gender = gender;
        return user;
    }

    // Filled across all views a test creates, so tests that loop over several views clear it at
    // the start of each pass.
    std::vector<std::pair<int, Gender>> userInfo;
    std::vector<std::vector<std::string>> symptoms;
    int lastPageSignals = 0;
    // Declared last and so destroyed first: the subscriptions end before the records their
    // handlers write to are gone.
    Rx::DisposeBag bag;
};

TEST_F(PersonalizationBlockViewTest, TheBarsFillAndEachPageLeavesWithWhatItCollected) {
    const auto view = configured(profile(40, Gender::female));
    const auto& bars = view->pageControl()->pageViews;
    ASSERT_EQ(bars.size(), 3u) << "three bars for three pages";
    const auto red = UIColor::make("#FF003F").value();
    const auto grey = UIColor::make("#DBE1E9").value();
    // One flag per bar, true when it is red. A bar that is not red gives false whatever its
    // colour, so the grey is checked separately below.
    const auto colours = [&] {
        std::vector<bool> filled;
        for (const auto& bar : bars) filled.push_back(bar->backgroundColor() == red);
        return filled;
    };
    EXPECT_EQ(colours(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(bars[1]->backgroundColor(), grey);
    EXPECT_TRUE(continueEnabled(*view)) << "a stored age and gender complete the page at once";
    EXPECT_TRUE(view->disclaimer->isHidden());

    UIInput::tap(view->continueButton);
    // Half a second in, the age and gender have been emitted. The further second lets the scroll
    // finish and also passes the one-second throttle, so the next tap is not held back.
    advance(0.5);
    EXPECT_EQ(userInfo, (std::vector<std::pair<int, Gender>>{{40, Gender::female}}));
    // The gradient belongs to the symptoms page: it is opaque on the way there and back to 0 once
    // the last page shows.
    EXPECT_EQ(view->gradientView->alpha(), 1);
    advance(1);
    EXPECT_EQ(page(*view), 1);
    EXPECT_EQ(colours(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(view->disclaimer->isHidden()) << "the disclaimer shows on the symptoms page";
    EXPECT_FALSE(continueEnabled(*view)) << "nothing chosen yet";
    EXPECT_EQ(view->continueButton->alpha(), 0.25);
    const auto cell = symptomsCell(*view);
    ASSERT_NE(cell, nullptr);
    for (const auto& item : cell->itemViews()) EXPECT_FALSE(item->selected());
    EXPECT_GT(cell->titleLabel->frame().height(), 60) << "the title wraps onto two lines";
    // The content ends 32 points below the last row, so that margin stays visible when the list is
    // scrolled to its end.
    EXPECT_EQ(cell->scrollView->contentSize().height,
              cell->stackView->frame().maxY() + 32)
        << "the rows scroll when they need more than the page";
    // A single chosen symptom is enough to enable continue.
    UIInput::tap(cell->itemView(SymptomElement::diabetes)->button);
    EXPECT_TRUE(continueEnabled(*view));

    UIInput::tap(view->continueButton);
    advance(1.5);
    EXPECT_EQ(symptoms, (std::vector<std::vector<std::string>>{{"diabetes"}}));
    EXPECT_EQ(page(*view), 2);
    EXPECT_EQ(colours(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(view->disclaimer->isHidden());
    EXPECT_EQ(view->gradientView->alpha(), 0);

    // Kept before the tap, so the check below can show that continue on the last page leaves the
    // pager where it was.
    const auto offset = view->collectionView()->contentOffset();
    UIInput::tap(view->continueButton);
    advance(1.5);
    EXPECT_EQ(lastPageSignals, 1) << "continue on the last page asks for the permission";
    EXPECT_EQ(view->collectionView()->contentOffset(), offset) << "and does not scroll";
    // Counted after the whole walk, so an event repeated by a later page or a reused cell would
    // make the count exceed 1.
    EXPECT_EQ(events("measure_symptoms_open"), 1);
    EXPECT_EQ(events("prepush_screen_shown"), 1);
}

TEST_F(PersonalizationBlockViewTest, TwoRequestsWithinASecondActAtOnceAndAtTheWindowsEnd) {
    const auto view = configured(profile(40, Gender::female));
    const auto x = [&] { return view->collectionView()->contentOffset().x; };
    // Time 0. The first request acts at once, so at 0.05 s the offset has already left zero.
    view->showNextStepTapped.onNext({});
    advance(0.05);
    EXPECT_GT(x(), 0) << "the first moves at once";
    advance(0.25);
    // The second request comes at 0.3 s, inside the first one's window. At 0.9 s the first scroll
    // rests at 390 and the second request is still held; by 1.05 s it has acted, and at 2.05 s the
    // pager rests at 780. The request is delayed, not dropped.
    view->showNextStepTapped.onNext({});
    advance(0.6);
    EXPECT_EQ(x(), 390) << "the second waits for the end of the second";
    advance(0.15);
    EXPECT_GT(x(), 390) << "and then moves on from the page showing";
    advance(1);
    EXPECT_EQ(x(), 780);
}

TEST_F(PersonalizationBlockViewTest, TheNextSignalWithoutAnAgeMovesOnWithoutUserInfo) {
    const auto view = configured();
    EXPECT_FALSE(continueEnabled(*view)) << "no profile: nothing entered yet";
    // Sent straight to the subject because the button is disabled here. The step itself does not
    // demand a complete page: it moves on and just leaves the user info out.
    view->showNextStepTapped.onNext({});
    advance(1.5);
    EXPECT_EQ(page(*view), 1);
    EXPECT_TRUE(userInfo.empty());
    EXPECT_EQ(view->gradientView->alpha(), 0) << "the gradient stays hidden";
}

TEST_F(PersonalizationBlockViewTest, OnlyWholeAgesFrom13To125CompleteThePage) {
    struct Case {
        const char* typed;
        bool paste;
        std::optional<int> age;
        bool errorShown;
    };
    // 13 and 125 are accepted, and their neighbours 12 and 126 are refused with the error label.
    // "3a" is refused as a whole rather than read as 3, while a leading plus sign is accepted, so
    // "+45" gives 45. The last row sends 12 through paste, so that way of entering text obeys the
    // same limits.
    const Case cases[] = {
        {"30", false, 30, false}, {"12", false, std::nullopt, true},
        {"126", false, std::nullopt, true}, {"3a", false, std::nullopt, true},
        {"+45", false, 45, false}, {"13", false, 13, false}, {"125", false, 125, false},
        {"12", true, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.paste ? " pasted" : " typed"));
        // All passes record into the same vector, so an accepted age from an earlier row would
        // otherwise spoil the empty check of a refused one.
        userInfo.clear();
        const auto view = configured();
        const auto cell = infoCell(*view);
        ASSERT_NE(cell, nullptr);
        // The gender is chosen first, so from here on the age alone decides whether continue is
        // enabled.
        chooseFemale(*cell);
        const auto& menu = cell->menuView;
        UIInput::tap(menu->ageTextField);
        if (c.paste) UIInput::paste(menu->ageTextField, c.typed);
        else UIInput::type(menu->ageTextField, c.typed);
        UIInput::tap(menu->doneButton);
        // The error label is read 0.4 s after Done. The extra 0.2 s then passes the 500 ms after
        // which the age reaches the button, 0.6 s in total.
        advance(0.4);
        EXPECT_EQ(menu->ageErrorLabel->isHidden(), !c.errorShown);
        advance(0.2);
        EXPECT_EQ(continueEnabled(*view), c.age.has_value()) << "500 ms after Done";
        EXPECT_EQ(view->age, c.age);
        // The button would ignore a tap for a refused age, so the signal is sent directly to show
        // that such an age does not get out even when the step runs.
        view->showNextStepTapped.onNext({});
        advance(1.5);
        if (c.age)
            EXPECT_EQ(userInfo, (std::vector<std::pair<int, Gender>>{{*c.age, Gender::female}}));
        else
            EXPECT_TRUE(userInfo.empty()) << "nothing leaves the page";
        view->removeFromSuperview();
    }
}

TEST_F(PersonalizationBlockViewTest, AnAgeConfirmedBeforeOrAfterTheGenderReachesTheBlock) {
    // Both orders must end with the same pair. An age confirmed while the gender is still missing
    // has to be kept until the gender arrives, not discarded.
    for (const bool ageFirst : {true, false}) {
        SCOPED_TRACE(ageFirst ? "45, Done, then Female" : "Female, then 45, Done");
        userInfo.clear();
        const auto view = configured();
        const auto cell = infoCell(*view);
        ASSERT_NE(cell, nullptr);
        if (ageFirst) {
            typeAge(*cell, "45");
            // A full second is well past the 500 ms delay of the age, so a disabled button here is
            // due to the missing gender and not to the wait. After the gender is chosen no further
            // wait follows, so continue must become enabled at once.
            advance(1);
            EXPECT_FALSE(continueEnabled(*view)) << "no gender yet";
            chooseFemale(*cell);
        } else {
            chooseFemale(*cell);
            typeAge(*cell, "45");
            advance(1);
        }
        EXPECT_TRUE(continueEnabled(*view));
        UIInput::tap(view->continueButton);
        advance(1.5);
        EXPECT_EQ(userInfo, (std::vector<std::pair<int, Gender>>{{45, Gender::female}}));
        view->removeFromSuperview();
    }
}

TEST_F(PersonalizationBlockViewTest, TheGenderRowSwitchesToTheChosenSegment) {
    // An age without a gender: the field is filled in, but the row must still offer the unselected
    // control.
    const auto view = configured(profile(40, std::nullopt));
    const auto cell = infoCell(*view);
    ASSERT_NE(cell, nullptr);
    const auto& menu = cell->menuView;
    EXPECT_EQ(menu->ageTextField->text(), "40");
    EXPECT_FALSE(menu->notActiveGenderView->isHidden());
    EXPECT_TRUE(menu->activeGenderView->isHidden());
    const auto& neutral = *menu->notActiveGenderView->segmentedControl;
    // The control has a selected segment even when no gender is known. Giving the selected text
    // the same colour as the rest keeps that segment from looking chosen.
    EXPECT_EQ(neutral.selectedSegmentTextColor(), neutral.textColor()) << "nothing marked";
    chooseFemale(*cell);
    EXPECT_TRUE(menu->notActiveGenderView->isHidden());
    EXPECT_FALSE(menu->activeGenderView->isHidden());
    // Segment 1 stands for female, so the visible control must come up on that segment rather than
    // on segment 0.
    EXPECT_EQ(menu->activeGenderView->segmentedControl->currentSegment(), 1);
    EXPECT_EQ(view->gender, Gender::female);
    EXPECT_TRUE(continueEnabled(*view));
}

TEST_F(PersonalizationBlockViewTest, TheSelectedGenderViewReportsOnlyAChosenSegment) {
    const auto selector = make<PersonalizationCellMenuView::SelectedGenderView>();
    selector->setFrame({100, 100, 164, 38});
    window->addSubview(selector);
    std::vector<int> reported;
    selector->changedSubject.asObservable()
        .subscribe([&](const int& index) { reported.push_back(index); })
        .disposed(bag);
    // Without an index the control rests on segment 0, the same place as a real choice of 0. The
    // empty record is what tells the two apart.
    selector->select(std::nullopt);
    EXPECT_EQ(selector->segmentedControl->currentSegment(), 0);
    EXPECT_TRUE(reported.empty()) << "no segment given, nothing reported";
    // The view has not been drawn yet, so the segment changes and is reported within the call,
    // with no time advanced.
    selector->select(1);
    EXPECT_EQ(selector->segmentedControl->selectorIndex(), 1) << "set at once before drawing";
    EXPECT_EQ(reported, std::vector<int>{1});
    // Taking a screen image makes the window draw, and the assertion after it confirms that
    // didOnce is now set. From here on select slides the control, and the report comes when the
    // slide ends.
    ASSERT_NE(UIWindow::screenImage(), nullptr);
    ASSERT_TRUE(selector->didOnce);
    selector->select(0);
    // 0.1 s is still inside the slide, so nothing new is reported yet; 0.4 s after the call there
    // is exactly one more entry.
    advance(0.1);
    EXPECT_EQ(reported, std::vector<int>{1}) << "after drawing, not before the slide ends";
    advance(0.3);
    EXPECT_EQ(reported, (std::vector<int>{1, 0})) << "once, by the control's notice";
    EXPECT_EQ(selector->segmentedControl->currentSegment(), 0);
    // Choosing the segment already showing moves nothing, so it adds no report.
    selector->select(0);
    advance(0.5);
    EXPECT_EQ(reported, (std::vector<int>{1, 0})) << "already there";
    selector->select(1);
    advance(0.5);
    ASSERT_EQ(reported, (std::vector<int>{1, 0, 1}));
    // Clearing the choice moves from segment 1 to 0 without a slide, even after drawing. The wait
    // that follows makes sure no report arrives late.
    selector->select(std::nullopt);
    EXPECT_EQ(selector->segmentedControl->currentSegment(), 0) << "no gender: at once";
    advance(0.5);
    EXPECT_EQ(reported, (std::vector<int>{1, 0, 1})) << "and silently";
}

// Cancel gives back the age the field held before the edit; the page stays complete.
TEST_F(PersonalizationBlockViewTest, CancelKeepsTheAgeBeforeTheEditAndThePageComplete) {
    const auto view = configured(profile(40, Gender::male));
    const auto cell = infoCell(*view);
    ASSERT_NE(cell, nullptr);
    // The text is changed during the edit, so finding "40" afterwards shows that Cancel restores
    // the old value.
    UIInput::tap(cell->menuView->ageTextField);
    UIInput::backspace(cell->menuView->ageTextField);
    UIInput::tap(cell->menuView->cancelButton);
    EXPECT_EQ(cell->menuView->ageTextField->text(), "40");
    EXPECT_FALSE(cell->menuView->ageTextField->isEditing());
    // Waits past the 500 ms after which an age is taken over, so a late update that cleared it
    // would show in the check.
    advance(0.6);
    EXPECT_TRUE(continueEnabled(*view));
}

TEST_F(PersonalizationBlockViewTest, AZeroWidthStandsAtTheFirstPage) {
    struct Case {
        CGFloat offset;
        CGFloat width;
        int page;
    };
    // Offsets round down to a whole page: 389 / 390 is still page 0, and 800 / 390 is page 2. For
    // a zero width the answer is page 0 whatever the offset, because dividing would give infinity
    // or not-a-number, which cannot be turned into a valid int.
    const Case cases[] = {{0, 390, 0}, {389, 390, 0}, {390, 390, 1}, {800, 390, 2},
                          {100, 0, 0},  {0, 0, 0},     {-10, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + " over " + std::to_string(c.width));
        EXPECT_EQ(Block::pageIndex(c.offset, c.width), c.page);
    }
    // This view is neither shown nor laid out, so its collection view has no width. The signal is
    // sent once before and once after subscribing, and neither may move the offset.
    auto view = make<Block>();
    view->configure(std::nullopt);
    view->showNextStepTapped.onNext({});
    view->makeNextStepObservable().subscribe().disposed(bag);
    view->showNextStepTapped.onNext({});
    advance(1.5);
    EXPECT_EQ(view->collectionView()->contentOffset().x, 0) << "no move over no width";
}

TEST_F(PersonalizationBlockViewTest, TheBlockShowsItsBarsAndAnEnabledContinue) {
    const auto view = configured(profile(45, Gender::female));
    advance(1);
    // The picture is written for a person to look at; the checks below read the pixels of the
    // image taken in memory.
    UIWindow::writeScreenPNG(::testing::TempDir() + "personalization-block.png");
    const auto image = UIWindow::screenImage();
    ASSERT_NE(image, nullptr);
    // Bars 4 points high, 16 in from the sides, 8 apart, centred 44 + 27.5 from the top.
    const auto first = image->colorAt(73, 71);
    // The three bars share 390 - 32 - 16 = 342 points, 114 each. The first spans 16 to 130 with
    // its centre at 73, the gap 130 to 138 with its centre at 134, and the second 138 to 252 with
    // its centre at 195. Row 71 lies inside the bars, which run from 69.5 to 73.5.
    const auto second = image->colorAt(195, 71);
    const auto gap = image->colorAt(134, 71);
    ASSERT_TRUE(first && second && gap);
    EXPECT_NEAR(first->red, 1, 0.02) << "the first bar is filled";
    EXPECT_NEAR(first->green, 0, 0.02);
    EXPECT_NEAR(second->red, 0xDB / 255.0, 0.02) << "the second is not";
    // The grey bar's blue is 0xE9 and the background's is 0xF9, about 0.06 apart, so a tolerance
    // of 0.02 still tells them apart.
    EXPECT_NEAR(gap->blue, 0xF9 / 255.0, 0.02) << "the background between the bars";
    // The continue button 90 points above the bottom, dark and opaque while enabled.
    const auto button = image->colorAt(60, 844 - 90 - 10);
    ASSERT_TRUE(button);
    EXPECT_LT(button->red, 0.2);
}

TEST_F(PersonalizationBlockViewTest, AMissingIllustrationKeepsTheLastPageUsable) {
    const auto bundle = Foundation::Bundle::main();
    // The bundle is shared by the whole process, so its path is kept here to be put back once the
    // last page has been built.
    const auto real = bundle->resourcePath();
    TestPaths::useResourcesWithout({"Artwork/PersonalizedBlock"});
    // Confirms the image really cannot be found; otherwise the rest would pass without testing
    // anything.
    ASSERT_EQ(UIImage::named("PersonalizedBlock/apn_placeholder"), nullptr);
    const auto view = configured(profile(40, Gender::female));
    UIInput::tap(view->continueButton);
    advance(1.5);
    // The "none" entry counts as an answer too, so it lets the pager go on to the last page.
    UIInput::tap(symptomsCell(*view)->itemView(SymptomElement::none)->button);
    UIInput::tap(view->continueButton);
    advance(1.5);
    const auto cell = std::dynamic_pointer_cast<Block::NotificationsCell>(
        view->collectionView()->cellForItem(IndexPath{0, 2}));
    // The path is restored before the assertion below, which leaves the test when it fails, so
    // later tests get the full resources either way.
    bundle->setResourcePath(real);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->apnImageView->image(), nullptr);
    EXPECT_EQ(cell->titleLabel->text(), title(Block::Page::notifications));
    // A laid-out height above zero shows that the text keeps its room even though the image view
    // has nothing to size itself by.
    EXPECT_GT(cell->subtitleLabel->frame().height(), 0);
    EXPECT_TRUE(continueEnabled(*view));
    UIInput::tap(view->continueButton);
    advance(1.5);
    EXPECT_EQ(lastPageSignals, 1) << "continue still asks for the permission";
}

TEST_F(PersonalizationBlockViewTest, TheBlocksImagesColoursAndTextsLoad) {
    expectImagesLoad({"PersonalizedBlock/apn_placeholder", "Symptoms/ico_check_box_off",
                      "Symptoms/ico_check_box_off_new", "Symptoms/ico_check_box_on"});
    expectColoursLoad({"onboarding_bg", "primary_medium_black", "primary_gray",
                      "primary_medium_gray", "primary_button_blue", "secondary_bg_gray",
                      "secondary_white", "secondary_red", "secondary_light_gray"});
    std::vector<std::string> keys{"new_personalization_block_info_title",
                                  "new_personalization_block_info_subtitle",
                                  "new_personalization_block_info_footer",
                                  "new_personalization_block_sympt_title",
                                  "new_personalization_block_sympt_header_title",
                                  "new_personalization_block_apn_title",
                                  "new_personalization_block_apn_subtitle",
                                  "personalized_section_age", "personalized_section_gender",
                                  "quiz_disclaimer", "common_words_male", "common_words_female",
                                  "common_words_continue"};
    // The symptom titles come from the list of elements, so an element added there is checked
    // without changing this test.
    for (const auto element : allSymptomElements) keys.push_back(titleKey(element));
    expectKeysHaveTexts(keys);
}

} // namespace personalization_block_view_test
