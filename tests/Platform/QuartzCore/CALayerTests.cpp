/*
 * Checks the layer tree as a data model, without looking at a rendered pixel. The cases build
 * small trees, change them through setters, key paths or a delegate, and read the result back from
 * the model, from presentation() or from the list of running animations. Cases about animation
 * call advance to move the time at which presentation() is sampled, so expected values are plain
 * fractions of a duration. TestDelegate stands in for a view: its answer decides whether a
 * property change animates, and its counters show how often the draw and layout passes ran.
 */
#include "QuartzCore/CALayer.hpp"

#include "Foundation/Shared.hpp"
#include "LayerTestSupport.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CAGradientLayer.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "QuartzCore/CATransaction.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

class CALayerTest : public LayerTest {};

std::shared_ptr<CALayer> named(const char* name) {
    auto layer = Foundation::makeShared<CALayer>();
    layer->setName(name);
    return layer;
}

// Lists the names in the order sublayers() holds them, so an order check fails with readable text
// instead of pointers.
std::vector<std::string> names(const CALayer& layer) {
    std::vector<std::string> out;
    for (const auto& s : layer.sublayers())
        out.push_back(s->name());
    return out;
}

TEST(CATransform3DTest, ComposesLikeTheAffineTransform) {
    // Both chains apply translation first, then rotation, then scale. The order matters: the scale
    // comes last, so the translation is rotated and scaled too, and a concatenation done the other
    // way round would give other tx and ty values.
    const auto affine = CGAffineTransform::translation(5, 7)
                            .concatenating(CGAffineTransform::rotation(0.3))
                            .concatenating(CGAffineTransform::scale(2, 3));
    const auto t = CATransform3DMakeTranslation(5, 7, 0)
                       .concatenating(CATransform3DMakeRotation(0.3, 0, 0, 1))
                       .concatenating(CATransform3DMakeScale(2, 3, 1));
    EXPECT_TRUE(t.isAffine());
    const auto back = t.affineTransform();
    for (const auto& [a, b] : {std::pair{back.a, affine.a},
                               {back.b, affine.b},
                               {back.c, affine.c},
                               {back.d, affine.d},
                               {back.tx, affine.tx},
                               {back.ty, affine.ty}})
        EXPECT_NEAR(a, b, 1e-12);
    // A matrix times its inverse is the identity. One diagonal entry and one translation entry
    // stand for the rest, with a tolerance for the rounding of sine and cosine.
    const auto inverse = t.concatenating(t.inverted());
    EXPECT_NEAR(inverse.m11, 1, 1e-12);
    EXPECT_NEAR(inverse.m41, 0, 1e-12);
    EXPECT_TRUE(CATransform3DMakeAffineTransform(affine).isAffine());

    auto perspective = CATransform3DIdentity;
    // With m34 set, w becomes 1 - z / 500, so x and y are divided by a value that depends on
    // depth. No affine transform can hold that, which is why isAffine must turn false.
    perspective.m34 = -1.0 / 500;
    EXPECT_FALSE(perspective.isAffine());
    // The rotation is applied before the perspective, so the depth it creates is what gets
    // divided. At 45° the point (-100, 50) comes to z = 70.7, w = 0.859 and y = 58.2, while (100,
    // 50) goes to z = -70.7, w = 1.141 and y = 43.8.
    const auto tilted = CATransform3DRotate(perspective, std::numbers::pi / 4, 0, 1, 0);
    // The near edge of a tilted plane looks larger than the far one.
    const CGFloat near = tilted.project({-100, 50}).y, far = tilted.project({100, 50}).y;
    EXPECT_NE(std::abs(near), std::abs(far));
    // An axis of length zero gives no direction to turn about. The result has to be exactly the
    // identity, not the NaN that dividing by the axis length would bring.
    EXPECT_EQ(CATransform3DMakeRotation(1, 0, 0, 0), CATransform3DIdentity);
}

TEST_F(CALayerTest, FrameFollowsBoundsPositionAnchorAndTransform) {
    const auto layer = Foundation::makeShared<CALayer>();
    // Setting the frame is turned into position and bounds. With the anchor in the middle,
    // position is 10 + 100 / 2 = 60 and 20 + 50 / 2 = 45, and bounds take only the size.
    layer->setFrame({10, 20, 100, 50});
    EXPECT_EQ(layer->position(), (CGPoint{60, 45}));
    EXPECT_EQ(layer->bounds(), (CGRect{0, 0, 100, 50}));
    // Changing the anchor keeps position and bounds, so it is the frame that moves: its origin now
    // falls on the position itself.
    layer->setAnchorPoint({0, 0});
    EXPECT_EQ(layer->frame(), (CGRect{60, 45, 100, 50}));
    layer->setAnchorPoint({0.5, 0.5});
    // The frame is the box around the transformed bounds, scaled about the anchor at (60, 45). The
    // width becomes 50 and the height 100, so the origin is 60 - 25 = 35 and 45 - 50 = -5.
    layer->setAffineTransform(CGAffineTransform::scale(0.5, 2));
    EXPECT_EQ(layer->frame(), (CGRect{35, -5, 50, 100}));
}

TEST_F(CALayerTest, SublayersMoveBetweenParentsAndKeepOrder) {
    const auto root = named("root");
    const auto a = named("a"), b = named("b"), c = named("c");
    auto d = named("d");
    root->addSublayer(a);
    root->addSublayer(b);
    // Index 0 puts c below a and b, and d then goes directly under b, which gives c, a, d, b.
    root->insertSublayer(c, std::size_t{0});
    root->insertSublayer(d, b.get());
    EXPECT_EQ(names(*root), (std::vector<std::string>{"c", "a", "d", "b"}));
    // Moving a layer that is already a child must not leave it in the list twice. It is taken out
    // first, and its new place is counted from where b stands after that.
    root->insertSublayerAbove(c, b.get());
    EXPECT_EQ(names(*root), (std::vector<std::string>{"a", "d", "b", "c"}));
    // An index past the end means the top of the list instead of an error, and here too the layer
    // is moved, not added twice.
    root->insertSublayer(a, std::size_t{99});
    EXPECT_EQ(names(*root), (std::vector<std::string>{"d", "b", "c", "a"}));

    const auto other = named("other");
    // Adding a layer to a second parent also takes it out of the first, so a layer has one
    // superlayer at a time.
    other->addSublayer(b);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"d", "c", "a"}));
    EXPECT_EQ(b->superlayer(), other);
    b->removeFromSuperlayer();
    EXPECT_EQ(b->superlayer(), nullptr);
    EXPECT_TRUE(other->sublayers().empty());

    // Once d is reset, root's list holds the remaining strong reference. The link upwards must be
    // weak, or parent and child would keep each other alive.
    std::weak_ptr<CALayer> weakChild = d;
    std::weak_ptr<CALayer> weakRoot = root;
    d.reset();
    EXPECT_FALSE(weakChild.expired()) << "the superlayer owns its sublayers";
    EXPECT_EQ(weakChild.lock()->superlayer(), root) << "the superlayer link is weak";
}

TEST_F(CALayerTest, ConvertsPointsThroughTheTree) {
    const auto root = Foundation::makeShared<CALayer>();
    root->setFrame({0, 0, 400, 400});
    const auto child = Foundation::makeShared<CALayer>();
    // The child's position is (150, 150) and it is doubled about that point, so it covers 50 to
    // 250 in the root. Its own corner (0, 0) lands at 150 - 50 * 2 = 50, and the root point (250,
    // 250) comes back as the opposite corner (100, 100).
    child->setFrame({100, 100, 100, 100});
    child->setAffineTransform(CGAffineTransform::scale(2, 2));
    root->addSublayer(child);
    const CGPoint inRoot = child->convert(CGPoint{0, 0}, root.get());
    EXPECT_EQ(inRoot, (CGPoint{50, 50}));
    EXPECT_EQ(child->convertFrom(CGPoint{250, 250}, root.get()), (CGPoint{100, 100}));
}

TEST_F(CALayerTest, KeyPathsReadAndWriteEveryAnimatableValue) {
    struct Case {
        const char* keyPath;
        CAValue value;
    };
    // A shape layer is used for the common keys as well, which shows that a subclass still answers
    // the key paths of its base.
    const auto shape = Foundation::makeShared<CAShapeLayer>();
    const auto gradient = Foundation::makeShared<CAGradientLayer>();
    // All cases write to the same layer in this order, so a later part key changes a value set by
    // an earlier one: position becomes {8, 9}, then position.y makes it {8, 10}, which is checked
    // after the loop. An empty optional is a value of its own here, meaning no colour, and has to
    // be read back as such.
    const Case layerCases[] = {
        {"bounds", CGRect{1, 2, 3, 4}},
        {"bounds.size", CGSize{5, 6}},
        {"bounds.size.width", CGFloat(7)},
        {"position", CGPoint{8, 9}},
        {"position.y", CGFloat(10)},
        {"anchorPoint", CGPoint{0, 1}},
        {"zPosition", CGFloat(2)},
        {"transform", CATransform3DMakeScale(2, 2, 1)},
        {"transform.translation.x", CGFloat(4)},
        {"opacity", CGFloat(0.3)},
        {"hidden", true},
        {"backgroundColor", std::optional<CGColor>(CGColor{1, 0, 0, 1})},
        {"cornerRadius", CGFloat(12)},
        {"borderWidth", CGFloat(2)},
        {"borderColor", std::optional<CGColor>()},
        {"shadowOpacity", CGFloat(0.5)},
        {"shadowOffset", CGSize{0, 4}},
        {"shadowRadius", CGFloat(8)},
        {"shadowPath", std::optional<CGPath>(CGPath::make({0, 0, 5, 5}))},
        {"masksToBounds", true},
        {"contentsRect", CGRect{0, 0, 0.5, 0.5}},
        {"contentsScale", CGFloat(3)},
    };
    for (const auto& c : layerCases) {
        SCOPED_TRACE(c.keyPath);
        // The write is asserted, so a refused key ends the test before the next line dereferences
        // what value() returns.
        ASSERT_TRUE(shape->setValue(c.value, c.keyPath));
        EXPECT_EQ(*shape->value(c.keyPath), c.value);
    }
    EXPECT_EQ(shape->position(), (CGPoint{8, 10}));
    const Case ownCases[] = {
        {"strokeEnd", CGFloat(0.4)},
        {"strokeStart", CGFloat(0.1)},
        {"lineWidth", CGFloat(3)},
        {"fillColor", std::optional<CGColor>()},
        {"path", std::optional<CGPath>(CGPath::makeEllipse({0, 0, 10, 10}))},
    };
    for (const auto& c : ownCases) {
        SCOPED_TRACE(c.keyPath);
        ASSERT_TRUE(shape->setValue(c.value, c.keyPath));
        EXPECT_EQ(*shape->value(c.keyPath), c.value);
    }
    EXPECT_EQ(shape->strokeEnd(), 0.4);
    ASSERT_TRUE(gradient->setValue(std::vector<CGFloat>{0, 0.3, 1}, "locations"));
    EXPECT_EQ(gradient->locations(), (std::vector<CGFloat>{0, 0.3, 1}));

    // A write that cannot be done reports false, whether the key is unknown or the value has the
    // wrong type. Reading a shape key from a plain layer gives an empty optional.
    EXPECT_FALSE(shape->setValue(CGFloat(1), "noSuchKey"));
    EXPECT_FALSE(shape->setValue(CGPoint{}, "opacity")) << "a value of the wrong kind";
    EXPECT_FALSE(Foundation::makeShared<CALayer>()->value("strokeEnd").has_value());
}

TEST_F(CALayerTest, TransformPartsKeepTheOtherParts) {
    const auto layer = Foundation::makeShared<CALayer>();
    // A quarter turn followed by a move of (30, 40). Writing transform.scale has to take the
    // matrix apart, replace the scale and put it together again with the other parts as they were:
    // m12, the sine of the turn times the scale, goes from 1 to 2, and m41 and m42 stay.
    layer->setTransform(CATransform3DMakeRotation(std::numbers::pi / 2, 0, 0, 1)
                            .concatenating(CATransform3DMakeTranslation(30, 40, 0)));
    ASSERT_TRUE(layer->setValue(CGFloat(2), "transform.scale"));
    const auto t = layer->transform();
    EXPECT_NEAR(std::get<CGFloat>(*layer->value("transform.rotation.z")), std::numbers::pi / 2,
                1e-12);
    EXPECT_NEAR(std::get<CGFloat>(*layer->value("transform.scale.x")), 2, 1e-12);
    EXPECT_NEAR(t.m41, 30, 1e-12);
    EXPECT_NEAR(t.m42, 40, 1e-12);
    EXPECT_NEAR(t.m12, 2, 1e-12);
}

// A view-like delegate: supplies, refuses or has no opinion about actions, and counts passes.
struct TestDelegate : CALayerDelegate {
    // The answers map to three results of action(): none gives an empty optional and leaves the
    // choice to the layer, refuse gives an optional that holds a null pointer and ends the search,
    // and animate gives a real animation.
    enum class Answer { none, refuse, animate } answer = Answer::none;
    int draws = 0;
    int layouts = 0;
    void draw(CALayer&, CGContext& context) override {
        ++draws;
        context.setFillColor(CGColor{0, 1, 0, 1});
        context.fill({0, 0, 4, 4});
    }
    void layoutSublayers(CALayer& layer) override {
        ++layouts;
        // Fits the first sublayer to the layer's bounds, so a test can see from the child's frame
        // that the pass ran, and with which bounds.
        if (!layer.sublayers().empty()) layer.sublayers()[0]->setFrame(layer.bounds());
    }
    std::optional<std::shared_ptr<CAAnimation>> action(CALayer&, const std::string&) override {
        if (answer == Answer::none) return std::nullopt;
        if (answer == Answer::refuse) return std::shared_ptr<CAAnimation>();
        // Only the duration is set. The key path and the starting value are left for the layer to
        // fill in, which the actions test checks.
        auto animation = Foundation::makeShared<CABasicAnimation>();
        animation->setDuration(1);
        return animation;
    }
};

TEST_F(CALayerTest, ActionsComeFromTheDelegateOrTheImplicitSwitch) {
    const auto layer = Foundation::makeShared<CALayer>();
    // There is no delegate yet and the implicit switch has not been turned on, so this change must
    // take effect at once.
    layer->setOpacity(0.5);
    EXPECT_TRUE(layer->animationKeys().empty()) << "standalone layers do not animate implicitly";

    const auto delegate = Foundation::makeShared<TestDelegate>();
    layer->setDelegate(delegate);
    delegate->answer = TestDelegate::Answer::animate;
    layer->setOpacity(1);
    ASSERT_EQ(layer->animationKeys(), std::vector<std::string>{"opacity"});
    const auto added = std::dynamic_pointer_cast<CABasicAnimation>(layer->animation("opacity"));
    EXPECT_EQ(added->keyPath(), "opacity");
    EXPECT_EQ(added->fromValue(), CAValue(CGFloat(0.5))) << "from the value shown before";
    // Half of the one second duration has passed, so the opacity shown is half way from 0.5 to 1.
    advance(0.5);
    EXPECT_NEAR(layer->presentation()->opacity(), 0.75, 1e-9);
    // A change mid-way starts from what is shown.
    layer->setOpacity(0);
    // The start is the 0.75 on screen, not the model's 1. Starting from the model would make the
    // layer jump when an animation is interrupted.
    EXPECT_EQ(std::dynamic_pointer_cast<CABasicAnimation>(layer->animation("opacity"))->fromValue(),
              CAValue(CGFloat(0.75)));
    layer->removeAllAnimations();

    // The delegate still answers animate here, so the list can stay empty only because the
    // transaction's switch comes before the delegate.
    CATransaction::begin();
    CATransaction::setDisableActions(true);
    layer->setOpacity(0.4);
    CATransaction::commit();
    EXPECT_TRUE(layer->animationKeys().empty());

    delegate->answer = TestDelegate::Answer::refuse;
    // The switch belongs to the class and not to one layer. A refusal must win over it, and it is
    // still on for the layer without a delegate below.
    CALayer::setImplicitAnimationsEnabled(true);
    layer->setOpacity(0.2);
    EXPECT_TRUE(layer->animationKeys().empty()) << "the delegate refused";

    const auto standalone = Foundation::makeShared<CALayer>();
    CATransaction::begin();
    // The delegate's animation brought its own duration, while an implicit one takes it from the
    // transaction in which the change was made. After 1 of 2 seconds the position is half way to
    // 100.
    CATransaction::setAnimationDuration(2);
    standalone->setPosition({100, 0});
    CATransaction::commit();
    ASSERT_EQ(standalone->animationKeys(), std::vector<std::string>{"position"});
    EXPECT_EQ(standalone->animation("position")->duration(), 2);
    advance(1);
    EXPECT_EQ(standalone->presentation()->position(), (CGPoint{50, 0}));
}

TEST_F(CALayerTest, DelegateIsWeak) {
    const auto layer = Foundation::makeShared<CALayer>();
    auto delegate = Foundation::makeShared<TestDelegate>();
    layer->setDelegate(delegate);
    std::weak_ptr<TestDelegate> weak = delegate;
    // This drops the single strong reference. If the layer held one too, the weak pointer would
    // still be alive and a view and its layer could keep each other from being freed.
    delegate.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(layer->delegate(), nullptr);
    layer->setOpacity(0.3); // no crash, no action
    EXPECT_TRUE(layer->animationKeys().empty());
}

TEST_F(CALayerTest, DisplayAndLayoutPassesRunOnlyWhenMarked) {
    const auto layer = Foundation::makeShared<CALayer>();
    const auto child = Foundation::makeShared<CALayer>();
    layer->addSublayer(child);
    const auto delegate = Foundation::makeShared<TestDelegate>();
    layer->setDelegate(delegate);
    layer->setBounds({0, 0, 20, 10});
    // The first call finds layout pending and runs the delegate once. The second finds nothing
    // pending, and only an explicit mark makes it run again.
    layer->layoutIfNeeded();
    EXPECT_EQ(delegate->layouts, 1);
    EXPECT_EQ(child->frame(), (CGRect{0, 0, 20, 10}));
    layer->layoutIfNeeded();
    EXPECT_EQ(delegate->layouts, 1);
    layer->setNeedsLayout();
    layer->layoutIfNeeded();
    EXPECT_EQ(delegate->layouts, 2);

    // Unlike layout, display does not start out pending: a new layer with a size draws nothing
    // until it is marked.
    layer->displayIfNeeded();
    EXPECT_EQ(delegate->draws, 0);
    layer->setNeedsDisplay();
    // The scale is set after the mark but still counts, because it is read when the pass runs: 20
    // points at 2 pixels each give a bitmap 40 pixels wide.
    layer->setContentsScale(2);
    layer->displayIfNeeded();
    layer->displayIfNeeded();
    EXPECT_EQ(delegate->draws, 1);
    ASSERT_NE(layer->drawnContent(), nullptr);
    EXPECT_EQ(layer->drawnContent()->width(), 40u);

    // With empty bounds there is nothing to draw into. The mark has to stay, so that the request
    // is not lost if the layer gets a size later.
    const auto empty = Foundation::makeShared<CALayer>();
    empty->setDelegate(delegate);
    empty->setNeedsDisplay();
    empty->displayIfNeeded();
    EXPECT_EQ(delegate->draws, 1) << "no display pass for empty bounds";
    EXPECT_TRUE(empty->needsDisplay());
}

TEST_F(CALayerTest, LayerTimeConvertsThroughTheTree) {
    const auto parent = Foundation::makeShared<CALayer>();
    const auto child = Foundation::makeShared<CALayer>();
    parent->addSublayer(child);
    // Each layer turns its parent's time into its own as time * speed + offset. The parent doubles
    // the time and the child then adds 5, which gives 2 * now + 5 from the top and a plain + 5
    // from the parent's time. A null layer stands for media time.
    parent->setSpeed(2);
    child->setTimeOffset(5);
    const double now = CACurrentMediaTime();
    EXPECT_NEAR(child->convertTime(now, nullptr), 2 * now + 5, 1e-9);
    EXPECT_NEAR(child->convertTimeTo(2 * now + 5, nullptr), now, 1e-9);
    EXPECT_NEAR(child->convertTime(2 * now, parent.get()), 2 * now + 5, 1e-9);
    EXPECT_NEAR(child->localTime(), 2 * now + 5, 1e-9);
}

TEST_F(CALayerTest, PresentationKeepsTheKindAndLeavesTheModelAlone) {
    const auto shape = Foundation::makeShared<CAShapeLayer>();
    shape->setStrokeEnd(1);
    auto animation = Foundation::makeShared<CABasicAnimation>("strokeEnd");
    // With no end value set, the animation runs to the model's value, from 0 to 1. The copy that
    // presentation() returns has to be a shape layer too, or strokeEnd could not be read from it,
    // and the model must keep its 1.
    animation->setFromValue(CGFloat(0));
    animation->setDuration(1);
    shape->add(animation, "draw");
    advance(0.25);
    const auto presented = std::dynamic_pointer_cast<CAShapeLayer>(shape->presentation());
    ASSERT_NE(presented, nullptr);
    EXPECT_NEAR(presented->strokeEnd(), 0.25, 1e-9);
    EXPECT_EQ(shape->strokeEnd(), 1);
    EXPECT_TRUE(presented->sublayers().empty());
}

TEST_F(CALayerTest, ContentVersionRisesOnlyWhenADrawnValueChanges) {
    struct Case {
        const char* what;
        std::function<void(CALayer&)> set;
        bool changes;
    };
    const CGColor white{1, 1, 1, 1};
    // Two cases set a default value again, opacity 1 and corner radius 0, and must not count as
    // changes. Moving the bounds origin does count although the size stays, because it shifts what
    // is drawn inside.
    const Case cases[] = {
        {"the same background", [&](CALayer& l) { l.setBackgroundColor(white); }, false},
        {"another background",
         [](CALayer& l) {
             l.setBackgroundColor(CGColor{0, 0, 0, 1});
         },
         true},
        {"the same bounds",
         [](CALayer& l) {
             l.setBounds({0, 0, 40, 30});
         },
         false},
        {"bounds moved",
         [](CALayer& l) {
             l.setBounds({0, 10, 40, 30});
         },
         true},
        {"the same opacity", [](CALayer& l) { l.setOpacity(1); }, false},
        {"hidden", [](CALayer& l) { l.setHidden(true); }, true},
        {"the same corner radius", [](CALayer& l) { l.setCornerRadius(0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new layer for each case, with the version read after the set-up, so that only the
        // case's own setter can raise it.
        const auto layer = Foundation::makeShared<CALayer>();
        layer->setBounds({0, 0, 40, 30});
        layer->setBackgroundColor(white);
        const auto before = layer->contentVersion();
        c.set(*layer);
        EXPECT_EQ(layer->contentVersion() != before, c.changes);
    }
}

} // namespace
