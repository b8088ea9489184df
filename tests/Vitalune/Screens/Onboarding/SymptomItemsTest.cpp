// The symptom rows of both lists: the raw values and title keys, one event per tap, the "none"
// rule over a list of rows of either variant (none clears the others, another clears none, a
// re-tap unticks), the row layouts, and the symptoms page's list after each tap.

#include "../StressTest/StressTestWindowTest.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/SymptomView+ItemView.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/SymptomsCell/PersonalizationBlockView+SymptomsCell.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"

#include <string>
#include <vector>

namespace symptom_items_test {

using Element = SymptomElement;

// Exercises the symptom rows of two lists that share one base type and one rule for the "none"
// row. The fixture stacks the rows of either variant in a window, and expectRule connects their
// tap events to applySymptomChoice, so the same cases run over both. The list of raw values and
// the ticks on the rows are two separate records, and the tests keep checking that they agree. The
// last test uses the real symptoms page, where the page itself does that wiring.
class SymptomItemsTest : public StressTestWindowTest {
protected:
    // The nine rows of one variant stacked in the window `top` points down, none first.
    template <class Item>
    std::vector<std::shared_ptr<SymptomCheckItemView>> rows(CGFloat top = 20) {
        // The stack is fixed at the top and the sides but not at the bottom, so its height comes
        // from the rows alone and each row keeps its natural height.
        auto stack = Foundation::makeShared<UIStackView>();
        stack->setAxis(UILayoutConstraintAxis::vertical);
        std::vector<std::shared_ptr<SymptomCheckItemView>> items;
        // "none" is made first and then skipped in the loop, because it is also in the list of all
        // elements and would otherwise appear twice.
        items.push_back(make<Item>(Element::none));
        for (const auto element : allSymptomElements)
            if (element != Element::none) items.push_back(make<Item>(element));
        for (const auto& item : items) stack->addArrangedSubview(item);
        window->addSubview(stack);
        // The offset is captured by value, so the block does not depend on this call's argument.
        stack->makeConstraints([top](ConstraintMaker& make) {
            make.top().equalToSuperview().offset(top);
            make.left().right().equalToSuperview().inset(20);
        });
        // Gives the rows their frames, which the taps and the layout checks need.
        window->layoutIfNeeded();
        return items;
    }
    static std::shared_ptr<SymptomCheckItemView>
    row(const std::vector<std::shared_ptr<SymptomCheckItemView>>& items, Element element) {
        for (const auto& item : items)
            if (item->element == element) return item;
        // An element without a row gives null, and the tests use the result without a check, so
        // they must ask only for elements they have put in.
        return nullptr;
    }
};

TEST_F(SymptomItemsTest, EachSymptomHasItsRawValueAndTitleKey) {
    // The order counts as well: entry by entry this is compared with allSymptomElements, which
    // ends with "none".
    const std::vector<std::pair<std::string, std::string>> expected{
        {"afib", "symptoms-state.afib"},
        {"sleep_apnea", "symptoms-state.sleepApnea"},
        {"hypertension", "symptoms-state.hypertension"},
        {"chronic_stress", "symptoms-state.chronicStress"},
        {"anxiety_disorders", "symptoms-state.anxietyDisorders"},
        {"heart_disease", "symptoms-state.heartDisease"},
        {"diabetes", "symptoms-state.diabetes"},
        {"depression", "symptoms-state.depression"},
        {"none", "symptoms-state.none"}};
    // Stops the test when the sizes differ, since the loop below uses one index for both lists.
    ASSERT_EQ(allSymptomElements.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rawValue(allSymptomElements[i]), expected[i].first);
        EXPECT_EQ(titleKey(allSymptomElements[i]), expected[i].second);
        // The way back from the raw value must give the same element, so a stored value can be
        // read again.
        EXPECT_EQ(symptomElementFromRawValue(expected[i].first), allSymptomElements[i]);
    }
    // The lookup respects case and has no fallback: an unknown or empty text gives no element, not
    // "none".
    EXPECT_EQ(symptomElementFromRawValue("Afib"), std::nullopt);
    EXPECT_EQ(symptomElementFromRawValue(""), std::nullopt);
}

// Runs `taps` over the rows with the rule and returns the list; checks the ticks match it.
template <class Item> void expectRule(SymptomItemsTest& test,
                                      const std::vector<std::shared_ptr<SymptomCheckItemView>>& items,
                                      const std::vector<Element>& taps,
                                      const std::vector<std::string>& expected) {
    // One list shared by the subscriptions of all the rows, so a tap on any row changes the same
    // record.
    std::vector<std::string> list;
    Rx::DisposeBag bag;
    int emitted = 0;
    for (const auto& item : items) {
        item->stateSubject.asObservable()
            .subscribe([&](const std::pair<bool, Element>& state) {
                ++emitted;
                // Gets the new tick state, the tapped element and all the rows, because choosing
                // one row may have to untick others.
                applySymptomChoice(list, state.first, state.second, items);
            })
            .disposed(bag);
    }
    for (const auto element : taps) {
        for (const auto& item : items)
            if (item->element == element) UIInput::tap(item->button);
    }
    (void)test;
    // Unticking done by the rule must not send events of its own. For afib, diabetes, none there
    // are three taps and three events, although the last tap also clears two rows. An extra event
    // would run the rule again in the middle of its own work.
    EXPECT_EQ(emitted, static_cast<int>(taps.size())) << "one event per tap";
    EXPECT_EQ(list, expected);
    for (const auto& item : items) {
        // Checked for each row in both directions: a ticked row missing from the list fails, and
        // so does a listed row without its tick.
        const bool listed =
            std::ranges::find(list, std::string(rawValue(item->element))) != list.end();
        EXPECT_EQ(item->selected(), listed) << rawValue(item->element);
    }
}

TEST_F(SymptomItemsTest, NoneExcludesTheOthersOnBothLists) {
    struct Case {
        const char* name;
        std::vector<Element> taps;
        std::vector<std::string> list;
    };
    // Traced for the first case: afib gives {afib}, diabetes gives {afib, diabetes}, and none
    // empties both and leaves {none}. The list follows the order of the taps, not the order of the
    // rows, which the last case shows with depression before afib.
    const Case cases[] = {
        {"two, then none", {Element::afib, Element::diabetes, Element::none}, {"none"}},
        {"none, then diabetes", {Element::none, Element::diabetes}, {"diabetes"}},
        {"a re-tap unticks", {Element::hypertension, Element::hypertension}, {}},
        {"ticked again after a reset",
         {Element::afib, Element::none, Element::afib},
         {"afib"}},
        {"tick order kept", {Element::depression, Element::afib}, {"depression", "afib"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            SCOPED_TRACE("symptom screen rows");
            // Each call builds new rows, so a case starts without ticks. The new stack is added
            // last and therefore lies in front of the earlier ones at the same place, where it
            // takes the taps.
            expectRule<SymptomViewItemView>(*this, rows<SymptomViewItemView>(), c.taps, c.list);
        }
        {
            SCOPED_TRACE("personalisation rows");
            expectRule<PersonalizationBlockViewSymptomsCellItemView>(
                *this, rows<PersonalizationBlockViewSymptomsCellItemView>(), c.taps, c.list);
        }
    }
}

TEST_F(SymptomItemsTest, TheTwoVariantsLookAsTheirListsWant) {
    const auto screen = rows<SymptomViewItemView>();
    // Starts at 400 instead of 20, so that the second list is placed lower in the same window.
    const auto block = rows<PersonalizationBlockViewSymptomsCellItemView>(400);
    const auto afib = row(block, Element::afib);
    // The numbers belong together: an icon of 24 in a row of 48 is centred at (48 - 24) / 2 = 12,
    // and it ends at 2 + 24 = 26, 10 points before the title at 36.
    EXPECT_EQ(afib->frame().height(), 48);
    EXPECT_EQ(afib->iconImageView->frame(), (CGRect{2, 12, 24, 24}));
    EXPECT_EQ(afib->titleLabel->frame().minX(), 36);
    // Ends the test here when there is no divider, as the next lines use it directly.
    ASSERT_NE(afib->divider, nullptr);
    EXPECT_FALSE(afib->divider->isHidden());
    // The divider takes the last point of the 48, from 47 to 48.
    EXPECT_EQ(afib->divider->frame().minY(), 47);
    EXPECT_TRUE(row(block, Element::none)->divider->isHidden()) << "no divider under none";
    EXPECT_EQ(afib->titleLabel->font().pointSize(), 17);
    EXPECT_EQ(afib->iconImageView->image(), UIImage::named("Symptoms/ico_check_box_off_new"));

    const auto plain = row(screen, Element::afib);
    // The other variant has no divider at all, so code shared by both has to allow for null.
    EXPECT_EQ(plain->divider, nullptr);
    EXPECT_EQ(plain->frame().height(), plain->titleLabel->frame().height())
        << "the row is as tall as its title";
    EXPECT_EQ(plain->iconImageView->frame().minX(), 0);
    EXPECT_EQ(plain->iconImageView->frame().midY(), plain->titleLabel->frame().midY());
    EXPECT_EQ(plain->titleLabel->font().pointSize(), 20);
    EXPECT_EQ(plain->iconImageView->image(), UIImage::named("Symptoms/ico_check_box_off"));
    // The tap changes the picture on this variant's own image set, the one without the "_new"
    // ending.
    UIInput::tap(plain->button);
    EXPECT_EQ(plain->iconImageView->image(), UIImage::named("Symptoms/ico_check_box_on"));
    EXPECT_EQ(plain->titleLabel->text(), "Atrial fibrillation");
}

TEST_F(SymptomItemsTest, TheSymptomsPageEmitsTheWholeListAfterEveryTap) {
    auto cell = Foundation::makeShared<PersonalizationBlockViewSymptomsCell>();
    window->addSubview(cell);
    cell->setFrame({0, 0, 390, 640});
    window->layoutIfNeeded();
    const auto& arranged = cell->stackView->arrangedSubviews();
    // Nine rows and one header label. The header stands at index 1, so the symptoms begin at index
    // 2 and the last one, depression, is at 9.
    ASSERT_EQ(arranged.size(), 10u);
    EXPECT_EQ(arranged[0], cell->itemView(Element::none)) << "none above the header";
    EXPECT_EQ(arranged[1], cell->headerLabel);
    EXPECT_EQ(arranged[2], cell->itemView(Element::afib));
    EXPECT_EQ(arranged[9], cell->itemView(Element::depression));
    std::vector<std::vector<std::string>> lists;
    Rx::DisposeBag bag;
    cell->selectedSymptoms.subscribe([&](const std::vector<std::string>& list) {
        lists.push_back(list);
    }).disposed(bag);
    // This pushed value is the first entry in the expected lists. Subscribing alone delivered
    // nothing, or there would be five entries instead of four.
    cell->selectedSymptoms.accept({});
    EXPECT_TRUE(cell->list.empty()) << "a value pushed in changes neither the list nor the ticks";
    // Hypertension is ticked, "none" replaces it, and the second tap on "none" takes that away as
    // well, leaving an empty list that is still sent.
    for (const auto element : {Element::hypertension, Element::none, Element::none})
        UIInput::tap(cell->itemView(element)->button);
    const std::vector<std::vector<std::string>> expected{
        {}, {"hypertension"}, {"none"}, {}};
    EXPECT_EQ(lists, expected);
    // Unticking "none" does not bring back what it cleared earlier.
    EXPECT_FALSE(cell->itemView(Element::hypertension)->selected());
}

} // namespace symptom_items_test
