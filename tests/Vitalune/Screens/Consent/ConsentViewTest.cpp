// The two consent views: the accept button takes touches only while every statement is ticked
// (alpha 0.3 and 1 on the first consent, a quarter-dark and dark background on the updated one),
// "Accept all" ticks the rest and never unticks, a link word emits its page without ticking its
// box, and every text the views show has an English text and each link text lies in its
// statement.

#include "Vitalune/Screens/Entry/Consent/NewUser/ConsentView.hpp"
#include "Vitalune/Screens/Entry/Consent/OldUser/NewConsentView.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Components/Controls/KXHyperLabel.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "../ScreenResourcesTestSupport.hpp"
#include "../StressTest/StressTestWindowTest.hpp"

#include "Foundation/Bundle.hpp"
#include "UIKit/UIInput.hpp"

#include <string>
#include <vector>

namespace consent_view_test {

using Row = ConsentCheckBoxItemView;

class ConsentViewTest : public StressTestWindowTest {
protected:
    template <class View> std::shared_ptr<View> shown() {
        auto view = make<View>();
        show(view);
        window->layoutIfNeeded();
        return view;
    }
    static void tick(const Row& row) {
        UIInput::tap(row.checkboxButton);
        Foundation::RunLoop::main().runUntilIdle();
    }
    static std::string localized(const char* key) {
        return Foundation::Bundle::main()->localizedString(key, "", "Localization");
    }
};

TEST_F(ConsentViewTest, TheAcceptButtonTakesTouchesOnlyWithAllThreeStatementsTicked) {
    const auto view = shown<ConsentView>();
    const auto& rows = view->checkboxAndLabelViews;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(view->acceptButton->isUserInteractionEnabled());
    tick(*rows[0]);
    tick(*rows[2]);
    EXPECT_FALSE(view->acceptButton->isUserInteractionEnabled());
    EXPECT_DOUBLE_EQ(view->acceptButton->alpha(), 0.3);
    tick(*rows[1]);
    EXPECT_TRUE(view->acceptButton->isUserInteractionEnabled());
    EXPECT_DOUBLE_EQ(view->acceptButton->alpha(), 1.0);
    tick(*rows[1]);
    EXPECT_FALSE(rows[1]->checkboxButton->isSelected());
    EXPECT_FALSE(view->acceptButton->isUserInteractionEnabled()) << "unticking one deactivates";
    EXPECT_DOUBLE_EQ(view->acceptButton->alpha(), 0.3);
}

TEST_F(ConsentViewTest, AcceptAllTicksTheRestAndNeverUnticks) {
    const auto view = shown<ConsentView>();
    const auto& rows = view->checkboxAndLabelViews;
    tick(*rows[1]);
    for (int tap = 0; tap < 2; ++tap) {
        UIInput::tap(view->acceptAllButton);
        Foundation::RunLoop::main().runUntilIdle();
        for (const auto& row : rows) EXPECT_TRUE(row->checkboxButton->isSelected());
        EXPECT_TRUE(view->acceptButton->isUserInteractionEnabled());
    }
    EXPECT_EQ(rows[0]->checkboxButton->image(UIControlState::normal)->pngData(),
              UIImage::named("Consent/ico_checkbox_selected")
                  ->withRenderingMode(UIImage::RenderingMode::alwaysTemplate)
                  ->pngData());
}

TEST_F(ConsentViewTest, TheUpdatedConsentDarkensItsButtonOnceTicked) {
    const auto view = shown<NewConsentView>();
    const auto dark = UIColor::named("primary_medium_black");
    ASSERT_TRUE(dark);
    ASSERT_EQ(view->checkboxAndLabelViews.size(), 1u);
    EXPECT_FALSE(view->acceptButton->isUserInteractionEnabled());
    EXPECT_EQ(view->acceptButton->backgroundColor(), dark->withAlphaComponent(0.25));
    tick(*view->checkboxAndLabelViews.front());
    EXPECT_TRUE(view->acceptButton->isUserInteractionEnabled());
    EXPECT_EQ(view->acceptButton->backgroundColor(), *dark);
    EXPECT_EQ(view->logoImageView->frame().origin.y, 127);
}

TEST_F(ConsentViewTest, TheColumnKeepsItsGapsAndLeavesTheSpareHeightBelowTheStatements) {
    const auto view = shown<ConsentView>();
    const auto frameOf = [&](const std::shared_ptr<UIView>& part) {
        return part->convert(part->bounds(), window.get());
    };
    const auto logo = frameOf(view->logoImageView);
    const auto welcome = frameOf(view->welcomeLabelTitle);
    const auto description = frameOf(view->descriptionLabelTitle);
    const auto statements = frameOf(view->statementsStackView);
    // A notched phone: logo 56 below the safe area's top, then 30, 20 and 40 between the parts.
    EXPECT_DOUBLE_EQ(logo.minY(), 47 + 56);
    EXPECT_DOUBLE_EQ(welcome.minY(), logo.maxY() + 30);
    EXPECT_DOUBLE_EQ(description.minY(), welcome.maxY() + 20);
    EXPECT_DOUBLE_EQ(statements.minY(), description.maxY() + 40);
    // Each text as tall as its lines: the description's two lines, not the spare height.
    const auto& text = view->descriptionLabelTitle;
    EXPECT_NEAR(description.height(), text->sizeThatFits({description.width(), 1e6}).height, 1);
    EXPECT_NEAR(welcome.height(), view->welcomeLabelTitle->intrinsicContentSize().height, 1);
    // The statements end well above "Accept all": the spare height stays below them.
    EXPECT_LT(statements.maxY(), frameOf(view->acceptAllButton).minY() - 36);
    // The column, pinned on every edge, ends 28 below the statements and is what scrolls: the
    // scroller's content is the column's size, shorter than the scroller.
    const auto column = frameOf(view->contentView);
    EXPECT_DOUBLE_EQ(column.maxY(), statements.maxY() + 28);
    EXPECT_EQ(view->scrollView->contentSize(), view->contentView->frame().size);
    EXPECT_LT(view->scrollView->contentSize().height, view->scrollView->bounds().height());
    for (const auto& row : view->checkboxAndLabelViews) {
        const auto label = row->infoLabel();
        EXPECT_NEAR(label->frame().height(), label->sizeThatFits({label->frame().width(), 1e6}).height, 1);
    }
}

TEST_F(ConsentViewTest, ALinkWordEmitsItsPageWithoutTickingTheBox) {
    const auto view = shown<ConsentView>();
    std::vector<ConsentURLType> pages;
    Rx::DisposeBag bag;
    view->openURLSubject.asObservable()
        .subscribe([&pages](const ConsentURLType& page) { pages.push_back(page); })
        .disposed(bag);
    auto& row = *view->checkboxAndLabelViews.front();
    const auto& label = row.infoLabel();
    // The first statement names the terms; a tap on their words.
    const auto bounds = label->bounds();
    std::optional<CGPoint> onLink;
    for (CGFloat x = 1; x < bounds.size.width && !onLink; x += 2)
        for (CGFloat y = 1; y < bounds.size.height && !onLink; y += 2)
            if (label->attributedTextRangeForPoint({x, y})) onLink = CGPoint{x, y};
    ASSERT_TRUE(onLink);
    UIInput::tap(window, label->convert(*onLink, window.get()));
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(pages, (std::vector<ConsentURLType>{ConsentURLType::terms}));
    EXPECT_FALSE(row.checkboxButton->isSelected());
}

TEST_F(ConsentViewTest, EveryTextHasItsEnglishTextAndEachLinkLiesInItsStatement) {
    expectKeysHaveTexts({"consent_welcome", "consent_couple_things", "new_consent_first_checkbox",
                         "new_consent_second_checkbox", "new_consent_third_checkbox",
                         "new_consent_accept_all", "new_consent_terms", "new_consent_privacy_policy",
                         "consent_welcome_back", "consent_updated_policy_and_terms",
                         "consent_important_read", "consent_read_and_agree",
                         "consent_privacy_policy", "consent_terms", "common_words_continue"});
    expectImagesLoad({"Consent/ico_vitalune", "Consent/ico_checkbox_selected",
                      "Consent/ico_checkbox_unselected"});
    const struct {
        const char* statement;
        const char* link;
    } links[] = {{"new_consent_first_checkbox", "new_consent_terms"},
                 {"new_consent_second_checkbox", "new_consent_privacy_policy"},
                 {"consent_updated_policy_and_terms", "consent_privacy_policy"},
                 {"consent_updated_policy_and_terms", "consent_terms"},
                 {"consent_read_and_agree", "consent_privacy_policy"},
                 {"consent_read_and_agree", "consent_terms"}};
    for (const auto& l : links)
        EXPECT_NE(localized(l.statement).find(localized(l.link)), std::string::npos)
            << l.link << " in " << l.statement;
}

} // namespace consent_view_test
