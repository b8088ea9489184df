// The morphing label on the simulated clock: a text change morphs from the old text in the effect
// current at the change, for the label's duration, and then the label shows the new text exactly
// as a plain label does.

#include "UIKit/UIMorphingLabel.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIView+Rendering.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/UIImage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class UIMorphingLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        label = Foundation::makeShared<UIMorphingLabel>(CGRect(0, 0, 200, 40));
        style(*label);
    }
    void TearDown() override {
        label.reset();
        Foundation::Process::terminate();
    }
    // Shared by the morphing label and the plain one it is compared with, so that a difference in
    // their pixels can only come from how the text is drawn.
    static void style(UILabel& target) {
        target.setFont(UIFont::systemFont(20));
        target.setTextColor(UIColor::blackColor());
        target.setTextAlignment(NSTextAlignment::center);
    }
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
    // The raw bytes of the rendered view, for exact comparison without a tolerance.
    static std::vector<std::uint8_t> pixels(UIView& view) {
        return UIViewRendering::image(view)->cgImage()->dataProvider()->copyData();
    }

    std::shared_ptr<UIMorphingLabel> label;
};

TEST_F(UIMorphingLabelTest, ATextChangeMorphsForTheDurationAndThenEnds) {
    // The label starts without text, so even the first text morphs, from an empty string.
    label->setText("Place your finger");
    EXPECT_TRUE(label->isMorphing());
    EXPECT_EQ(label->previousText(), "");
    advance(1);
    EXPECT_FALSE(label->isMorphing());

    label->setText("Measuring");
    EXPECT_EQ(label->text(), "Measuring");
    EXPECT_EQ(label->previousText(), "Place your finger");
    advance(0.3);
    EXPECT_TRUE(label->isMorphing());
    // Half way after 0.3 seconds means a duration of about 0.6, so the 0.35 added next, 0.65 in
    // total, takes the morph past its end.
    EXPECT_NEAR(label->morphingProgress(), 0.5, 0.05);
    advance(0.35);
    EXPECT_FALSE(label->isMorphing());
    EXPECT_EQ(label->morphingProgress(), 1);
    // The old text is dropped when the morph ends, not kept until the next change.
    EXPECT_EQ(label->previousText(), "");
}

TEST_F(UIMorphingLabelTest, TheSameTextStartsNoMorph) {
    // The qualified call skips the morphing override and sets the text directly, so the label
    // already shows it and no morph is running.
    label->UILabel::setText("Done");
    label->setText("Done");
    EXPECT_FALSE(label->isMorphing());
}

TEST_F(UIMorphingLabelTest, ARunningMorphKeepsTheEffectItStartedWith) {
    EXPECT_EQ(label->morphingEffect(), UIMorphingLabel::Effect::fade);
    label->setMorphingEffect(UIMorphingLabel::Effect::drop);
    label->setText("Done");
    label->setMorphingEffect(UIMorphingLabel::Effect::scale);
    // The effect is fixed when the text is set: choosing scale afterwards leaves the running drop
    // alone. Once no morph runs, the effect reported is the one currently chosen.
    EXPECT_EQ(label->runningEffect(), UIMorphingLabel::Effect::drop);
    advance(1);
    EXPECT_EQ(label->runningEffect(), UIMorphingLabel::Effect::scale);
}

TEST_F(UIMorphingLabelTest, MidwayItDrawsBothTextsAndAfterwardsExactlyThePlainText) {
    struct Case {
        const char* name;
        UIMorphingLabel::Effect effect;
    };
    const Case cases[] = {{"fade", UIMorphingLabel::Effect::fade},
                          {"scale", UIMorphingLabel::Effect::scale},
                          {"drop", UIMorphingLabel::Effect::drop}};
    const auto plain = Foundation::makeShared<UILabel>(CGRect(0, 0, 200, 40));
    style(*plain);
    plain->setText("Calibrating");
    // Rendered once from a plain label and used as the reference for each effect.
    const auto finalPixels = pixels(*plain);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the old text back without a morph. Otherwise the second case would start with the
        // text it is about to set, and setting the same text starts no morph.
        label->UILabel::setText("No finger");
        label->setMorphingEffect(c.effect);
        label->setText("Calibrating");
        // 0.25 seconds lies inside the morph, so the picture must still differ; the further 0.5
        // make 0.75 and leave it finished.
        advance(0.25);
        EXPECT_NE(pixels(*label), finalPixels);
        advance(0.5);
        EXPECT_EQ(pixels(*label), finalPixels);
    }
}

} // namespace
