// The symptom screen's root view: its gaps on a small phone and on notched ones, the list and the
// continue button under the rule that "none" excludes the others, the button as drawn while
// inactive and active, the texts and images it names, and a save without a stored profile.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Symptom/SymptomView.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Symptom/SymptomViewModel.hpp"

#include "Vitalune/Services/User/UserService.hpp"

#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"
#include "../ScreenResourcesTestSupport.hpp"

#include <string>
#include <vector>

namespace {

using List = std::vector<std::string>;

class SymptomViewTest : public ToolkitViewTest {
protected:
    std::shared_ptr<SymptomView> placed() {
        const auto view = make<SymptomView>();
        return place(view, window->bounds());
    }
    static void tap(const SymptomView& view, SymptomElement element) {
        UIInput::tap(view.itemView(element)->button);
    }
    static List ticked(const SymptomView& view) {
        List raws;
        for (const auto& item : view.itemViews())
            if (item->selected()) raws.emplace_back(rawValue(item->element));
        return raws;
    }
};

TEST_F(SymptomViewTest, GapsFollowTheDevice) {
    struct Case {
        const char* name;
        const char* machine;
        CGSize points;
        CGFloat scale;
        UIEdgeInsets safeArea;
        CGFloat titleGap, listGap, buttonBottom;
    };
    const Case cases[] = {
        {"iPhone 8", "iPhone10,1", {375, 667}, 2, {20, 0, 0, 0}, 15, 20, 15},
        {"iPhone 13 Pro, 1170 x 2532 pixels", "iPhone14,2", {390, 844}, 3, {47, 0, 34, 0}, 25, 30,
         72},
        {"iPhone 11 Pro, 1125 x 2436 pixels", "iPhone12,3", {375, 812}, 3, {44, 0, 34, 0}, 25, 30,
         52},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIDeviceProfile profile;
        profile.machineIdentifier = c.machine;
        profile.screenSize = c.points;
        profile.scale = c.scale;
        profile.safeAreaInsets = c.safeArea;
        relaunchOn(profile);
        const auto view = placed();
        const auto close = view->closeButton->frame();
        EXPECT_EQ(close.size, (CGSize{44, 44}));
        EXPECT_DOUBLE_EQ(close.minY(), view->safeAreaInsets().top);
        EXPECT_DOUBLE_EQ(close.maxX(), c.points.width - 14);
        EXPECT_DOUBLE_EQ(view->titleLabel->frame().minY(), close.maxY() + c.titleGap);
        EXPECT_DOUBLE_EQ(view->titleLabel->frame().minX(), 32);
        EXPECT_DOUBLE_EQ(view->scrollView->frame().minY(),
                         view->titleLabel->frame().maxY() + c.listGap);
        const auto button = view->addAnySymptomsButton->frame();
        EXPECT_DOUBLE_EQ(button.size.height, 56);
        EXPECT_DOUBLE_EQ(button.minX(), 32);
        EXPECT_DOUBLE_EQ(button.maxY(), c.points.height - c.buttonBottom);
        EXPECT_DOUBLE_EQ(view->scrollView->frame().maxY(), button.minY() - 20);
        EXPECT_DOUBLE_EQ(view->symptomTitleLabel->frame().size.height, 30);
        EXPECT_DOUBLE_EQ(view->stackView->frame().size.width, view->scrollView->frame().size.width);
    }
}

TEST_F(SymptomViewTest, TheRowsComeInOrderUnderTheHeading) {
    const auto view = placed();
    const auto& arranged = view->stackView->arrangedSubviews();
    ASSERT_EQ(arranged.size(), 10u);
    EXPECT_EQ(arranged[0], view->symptomTitleLabel);
    EXPECT_EQ(view->symptomTitleLabel->text(), "Tick each one that applies to you:");
    for (std::size_t i = 0; i < allSymptomElements.size(); ++i) {
        EXPECT_EQ(arranged[i + 1], view->itemViews()[i]);
        EXPECT_EQ(view->itemViews()[i]->element, allSymptomElements[i]);
        if (i > 0) {
            EXPECT_DOUBLE_EQ(arranged[i + 1]->frame().minY(), arranged[i]->frame().maxY() + 10);
        }
    }
    EXPECT_EQ(view->itemView(SymptomElement::afib)->titleLabel->text(), "Atrial fibrillation");
    EXPECT_EQ(view->itemView(SymptomElement::none)->titleLabel->text(), "None of these");
}

TEST_F(SymptomViewTest, NoneExcludesTheOthersAndTheButtonFollowsTheList) {
    const auto view = placed();
    const auto& button = view->addAnySymptomsButton;
    struct Step {
        SymptomElement tapped;
        List list;
    };
    const Step steps[] = {
        {SymptomElement::afib, {"afib"}},
        {SymptomElement::hypertension, {"afib", "hypertension"}},
        {SymptomElement::none, {"none"}},
        {SymptomElement::diabetes, {"diabetes"}},
        {SymptomElement::depression, {"diabetes", "depression"}},
        {SymptomElement::diabetes, {"depression"}},
        {SymptomElement::depression, {}},
        {SymptomElement::none, {"none"}},
        {SymptomElement::none, {}},
        {SymptomElement::afib, {"afib"}},
    };
    EXPECT_DOUBLE_EQ(button->alpha(), 0.25);
    EXPECT_FALSE(button->isUserInteractionEnabled());
    int n = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE("tap " + std::to_string(++n) + ": " + std::string(rawValue(step.tapped)));
        tap(*view, step.tapped);
        EXPECT_EQ(view->list, step.list);
        List sorted = step.list;
        List shown = ticked(*view);
        std::ranges::sort(sorted);
        std::ranges::sort(shown);
        EXPECT_EQ(shown, sorted) << "the ticks match the list";
        EXPECT_DOUBLE_EQ(button->alpha(), step.list.empty() ? 0.25 : 1);
        EXPECT_EQ(button->isUserInteractionEnabled(), !step.list.empty());
    }
}

TEST_F(SymptomViewTest, TheContinueButtonIsDrawnFaintUntilSomethingIsTicked) {
    const auto view = placed();
    const auto centre = CGPoint{view->addAnySymptomsButton->frame().midX(),
                                view->addAnySymptomsButton->frame().minY() + 6};
    const auto background = UIColor::make("#ECF1F4").value();
    const auto dark = UIColor::named("primary_medium_black").value();
    const auto blend = [&](double alpha) {
        return UIColor(background.red() + (dark.red() - background.red()) * alpha,
                       background.green() + (dark.green() - background.green()) * alpha,
                       background.blue() + (dark.blue() - background.blue()) * alpha, 1);
    };
    EXPECT_TRUE(pixelIs(*UIViewRendering::image(*window), centre, blend(0.25)));
    tap(*view, SymptomElement::sleepApnea);
    show();
    EXPECT_TRUE(pixelIs(*UIViewRendering::image(*window), centre, dark));
    UIViewRendering::writePNG(*window, "symptom-view.png");
}

TEST_F(SymptomViewTest, TheTextsAndImagesItNamesLoad) {
    std::vector<std::string> keys{"symptoms.title", "symptoms-list.title",
                                  "common_words_continue"};
    for (const auto element : allSymptomElements) keys.push_back(titleKey(element));
    expectKeysHaveTexts(keys);
    expectImagesLoad({"Symptoms/ico_check_box_off", "Symptoms/ico_check_box_on",
                      "NavigationItem/ico_close"});
    expectColoursLoad({"primary_medium_black", "primary_gray"});
}

TEST_F(SymptomViewTest, SavingWithoutAStoredProfileStoresNothingButReportsAndCloses) {
    const auto userService = Foundation::makeShared<UserService>();
    ASSERT_FALSE(userService->storedUserObject());
    SymptomViewModel model(userService);
    int closes = 0;
    Rx::DisposeBag bag;
    model.closeSubject.asObservable()
        .subscribe([&](const std::monostate&) { ++closes; })
        .disposed(bag);
    model.save({"none"});
    EXPECT_FALSE(userService->storedUserObject());
    EXPECT_EQ(closes, 1);
    int reported = 0;
    for (const auto& line : Foundation::Console::shared().lines())
        reported += line.rfind("[TRACK EVENT]: selected_symptoms", 0) == 0 &&
                    line.find("none") != std::string::npos;
    EXPECT_EQ(reported, 1);
}

} // namespace
