#pragma once
// UIMorphingLabel: a label whose text changes morph from the old text to the new one over
// morphingDuration() on the process clock, in the effect current when the change is made. While
// a morph runs the label draws itself again at every display frame; afterwards it draws the new
// text as a plain label does. Main queue only.
//
// Effects: `fade` (the default) cross-fades the two texts; `scale` grows the new text into place
// from nothing while the old one shrinks away; `drop` lets the new text fall into place from
// above and settle with a small bounce while the old one falls away below.

#include "Foundation/TimeInterval.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>

class CADisplayLink;

class UIMorphingLabel : public UILabel {
public:
    enum class Effect { fade, scale, drop };

    static constexpr Foundation::TimeInterval defaultMorphingDuration = 0.6;

    UIMorphingLabel();
    explicit UIMorphingLabel(const CGRect& frame);
    ~UIMorphingLabel() override;

    [[nodiscard]] std::string className() const override { return "UIMorphingLabel"; }

    // The effect of the next text changes; a running morph keeps the effect it started with.
    [[nodiscard]] Effect morphingEffect() const { return effect_; }
    void setMorphingEffect(Effect effect) { effect_ = effect; }
    [[nodiscard]] Foundation::TimeInterval morphingDuration() const { return duration_; }
    void setMorphingDuration(Foundation::TimeInterval duration) { duration_ = duration; }

    // A text other than the shown one morphs from the shown text (from nothing when the label was
    // empty); the same text changes nothing. Hides UILabel::setText, which sets without a morph.
    void setText(std::string text);

    [[nodiscard]] bool isMorphing() const { return link_ != nullptr; }
    // The text morphing away; empty when no morph runs.
    [[nodiscard]] const std::string& previousText() const { return previous_; }
    // The effect of the running morph (the current effect when none runs).
    [[nodiscard]] Effect runningEffect() const { return isMorphing() ? running_ : effect_; }
    // The share of the running morph that has passed, 0...1; 1 when none runs.
    [[nodiscard]] double morphingProgress() const;

    void draw(const CGRect& rect) override;

private:
    // A display frame of the morph: draws again, and ends the morph once its time is over.
    void step();
    void endMorph();

    Effect effect_ = Effect::fade;
    Effect running_ = Effect::fade;
    Foundation::TimeInterval duration_ = defaultMorphingDuration;
    Foundation::TimeInterval start_ = 0;
    std::string previous_;
    // Draws the text morphing away in the label's look; never in the view tree.
    std::shared_ptr<UILabel> previousLabel_;
    std::shared_ptr<CADisplayLink> link_;
};
