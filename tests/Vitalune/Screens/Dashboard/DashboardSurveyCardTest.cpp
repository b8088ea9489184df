// The dashboard's survey card and heart-health report tile: their English texts, the parts'
// frames as laid out by their constraints (heights following the contents), the four-line cut,
// the report tile's press feedback, and both drawn to PNG.

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartHealthReport/Dashboard+HeartHealthReport.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Survey/Dashboard+Survey.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"

#include <filesystem>
#include <string>

namespace dashboard_survey_card_test {

using DashboardView::HeartHealthReportView;
using DashboardView::SurveyView;
using DashboardView::PanelText::localized;
using DashboardView::PanelText::namedColor;

// Parts sit at different depths of the view tree, so the tests convert frames to window
// coordinates before comparing them with each other or with fixed numbers.
class DashboardSurveyCardTest : public ToolkitViewTest {
protected:
    // Pinned at `top`, 375 wide, its height left to its constraints.
    template <class V> std::shared_ptr<V> pin(const std::shared_ptr<V>& view, CGFloat top) {
        // The view needs its superview first, because the constraints below refer to it.
        window->addSubview(view);
        view->makeConstraints([&](ConstraintMaker& make) {
            make.top().equalToSuperview().offset(top);
            make.left().equalToSuperview();
            make.width().equalTo(375);
        });
        show();
        return view;
    }
    static CGRect inWindow(const std::shared_ptr<UIView>& view) {
        // A null target view means the window's coordinates.
        return view->convert(view->bounds(), nullptr);
    }
};

TEST_F(DashboardSurveyCardTest, TheSurveyCardReadsAsEnglishAndLaysOutItsParts) {
    auto card = pin(make<SurveyView>(), 0);
    // This check gives the ones below their worth: if a text were missing and its key came back
    // instead, label and expectation would both hold the key and still agree.
    for (const char* key : {"dashboard_survey_title", "dashboard_survey_description",
                            "dashboard_survey_start"})
        EXPECT_NE(localized(key), key) << key << " has an English text";
    EXPECT_EQ(card->titleLabel->text(), localized("dashboard_survey_title"));
    EXPECT_EQ(card->descriptionLabel->text(), localized("dashboard_survey_description"));
    EXPECT_EQ(card->openServeyButton->title(UIControlState::normal),
              localized("dashboard_survey_start"));

    const auto content = inWindow(card->contentView);
    EXPECT_EQ(content.origin.x, 16);
    EXPECT_EQ(content.size.width, 375 - 32);
    // From the right edge: 16 of margin outside the card, 16 inside it and the button's own 24
    // give x = 319. Its bottom is at 16 + 24 = 40, where the title starts.
    EXPECT_EQ(inWindow(card->closeButton), (CGRect{375 - 16 - 16 - 24, 16, 24, 24}));
    const auto title = inWindow(card->titleLabel);
    EXPECT_EQ(title.origin.y, 40) << "the title starts at the close button's bottom";
    EXPECT_EQ(title.origin.x, 16 + 20);
    EXPECT_EQ(inWindow(card->descriptionLabel).origin.y, title.origin.y + title.size.height + 8);
    const auto button = inWindow(card->openServeyButton);
    const auto description = inWindow(card->descriptionLabel);
    EXPECT_EQ(button.origin.y, description.origin.y + description.size.height + 24);
    // The card is 375 - 32 = 343 wide, and the button keeps 16 from each of its sides, which
    // leaves 311.
    EXPECT_EQ(button.size, (CGSize{375 - 32 - 32, 48}));
    EXPECT_EQ(card->bounds().size.height, button.origin.y + 48 + 16)
        << "the card is as tall as its contents";
}

TEST_F(DashboardSurveyCardTest, LongTextsStopAtTheFourthLine) {
    auto card = pin(make<SurveyView>(), 0);
    std::string longText;
    // Forty repeats of 23 characters make 920, far more than four lines of this width can hold.
    for (int i = 0; i < 40; ++i) longText += "a rather long sentence ";
    const std::shared_ptr<UILabel> labels[] = {card->titleLabel, card->descriptionLabel};
    for (const auto& label : labels) {
        // The same label is first measured with one line, so the expected height follows its font
        // and no line height is written here. The tolerance allows one point of rounding for each
        // of the four lines.
        label->setText("One line");
        show();
        const auto oneLine = label->bounds().size.height;
        label->setText(longText);
        show();
        EXPECT_EQ(label->numberOfLines(), 4u);
        EXPECT_NEAR(label->bounds().size.height, 4 * oneLine, 4 * 1.0);
    }
}

TEST_F(DashboardSurveyCardTest, TheReportTileIsAtLeast80PointsAndGrowsWithItsCaption) {
    auto tile = pin(make<HeartHealthReportView>(), 0);
    EXPECT_EQ(localized("dashboard_export_report"), tile->titleLabel->text());
    EXPECT_NE(tile->titleLabel->text(), "dashboard_export_report");
    EXPECT_EQ(tile->bounds().size.height, 80);
    // At the minimum height of 80 both parts are centred: (80 - 48) / 2 = 16 for the badge and (80
    // - 24) / 2 = 28 for the arrow.
    EXPECT_EQ(inWindow(tile->iconReportView), (CGRect{32, 16, 48, 48}));
    EXPECT_EQ(inWindow(tile->arrowImageView), (CGRect{375 - 32 - 24, 28, 24, 24}));
    EXPECT_TRUE(tile->iconReportView->titleLabel->isHidden());

    std::string caption;
    for (int i = 0; i < 12; ++i) caption += "export the report ";
    tile->titleLabel->setText(caption);
    show();
    const auto height = tile->bounds().size.height;
    EXPECT_GT(height, 80);
    // Once the caption wraps, the tile's height depends on the font, so the centres are compared
    // with half the measured height, within half a point for rounding.
    const auto middle = [&](const std::shared_ptr<UIView>& view) {
        const auto f = inWindow(view);
        return f.origin.y + f.size.height / 2;
    };
    EXPECT_NEAR(middle(tile->iconReportView), height / 2, 0.5);
    EXPECT_NEAR(middle(tile->arrowImageView), height / 2, 0.5);
}

TEST_F(DashboardSurveyCardTest, TheReportTileShrinksWhilePressed) {
    auto tile = pin(make<HeartHealthReportView>(), 0);
    auto finger = UIInput::touchDown(window, CGPoint{200, 40});
    // The press is animated, so time has to pass before the scale is read. The transform's a is
    // the horizontal scale, 1 at rest and 0.95 while the finger is down.
    advance(0.2);
    EXPECT_NEAR(tile->contentView->transform().a, 0.95, 1e-6);
    finger.lift();
    advance(0.5);
    EXPECT_NEAR(tile->contentView->transform().a, 1, 1e-6);
}

TEST_F(DashboardSurveyCardTest, BothCardsRender) {
    window->setBackgroundColor(namedColor("secondary_bg_gray"));
    auto card = pin(make<SurveyView>(), 0);
    auto tile = pin(make<HeartHealthReportView>(), 300);
    const auto dir = std::filesystem::path(::testing::TempDir());
    UIViewRendering::writePNG(*window, dir / "dashboard_survey_report.png");
    const auto image = UIViewRendering::image(*window);
    const auto content = inWindow(card->contentView);
    // The sample lies 6 points inside the card, left of the title, which starts 20 points in, so
    // no glyph can cover it.
    EXPECT_TRUE(pixelIs(*image, {content.origin.x + 6, content.origin.y + 30}, UIColor::whiteColor()))
        << "the white card";
    // x = 8 is the middle of the 16-point margin, at the same height as the sample before, so the
    // two together show where the card's edge is.
    EXPECT_TRUE(pixelIs(*image, {8, content.origin.y + 30}, namedColor("secondary_bg_gray")))
        << "the 16-point margin";
    const auto button = inWindow(card->openServeyButton);
    // Half of the button's height of 48, close to its left edge: clear of rounded corners and of a
    // centred title.
    EXPECT_TRUE(pixelIs(*image, {button.origin.x + 6, button.origin.y + 24},
                        namedColor("primary_medium_black")));
    const auto badge = inWindow(tile->iconReportView);
    EXPECT_TRUE(pixelIs(*image, {badge.origin.x + 4, badge.origin.y + 24},
                        namedColor("primary_light_button_blue")));
    const auto body = inWindow(tile->contentView);
    EXPECT_TRUE(pixelIs(*image, {body.origin.x + 4, body.origin.y + 40}, UIColor::whiteColor()));
}

} // namespace dashboard_survey_card_test
