// Trait changes reaching views: which views hear of a change of the device's traits, in which
// order, with which previous traits, and what a view that joins a window later hears.

#include "Foundation/Shared.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UITraitCollection.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIWindow.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "QuartzCore/CALayer.hpp"

#include "SolidImage.hpp"

#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// One call of traitCollectionDidChange as a test sees it. It is an aggregate, so expectations can
// be written as a name, the previous traits and the new ones.
struct Heard {
    std::string view;
    // Empty when the view was told of no earlier traits, as on joining its first window.
    std::optional<UITraitCollection> previous;
    // The screen's traits when the view heard it.
    UITraitCollection now;
    // Compares the three fields, which lets whole vectors be compared and so checks the order of
    // the calls as well.
    bool operator==(const Heard&) const = default;
};

// GoogleTest finds this through the argument's namespace and uses it to print readable entries
// when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Heard& heard) {
    out << heard.view << " from ";
    if (heard.previous)
        out << *heard.previous;
    else
        out << "none";
    return out << " to " << heard.now;
}

// One log is shared by the listening views of a test, so the entries keep the order in which
// different views were told.
class TraitLog {
public:
    std::vector<Heard> entries;
    // Hands over the entries and leaves the log empty, so the next check sees only what was heard
    // since. Calling it and dropping the result discards the noise of the setup.
    std::vector<Heard> take() { return std::exchange(entries, {}); }
};

// Adds logging to a view class without changing its behaviour. Base is default constructed, so a
// listening view starts with the default frame.
template <class Base> class Listening : public Base {
public:
    Listening(std::string name, TraitLog& log) : name_(std::move(name)), log_(log) {}
    void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) override {
        Base::traitCollectionDidChange(previous);
        // The screen is read during the call, not afterwards, so an entry also proves that the
        // screen already had its new traits when the view was told.
        log_.entries.push_back({name_, previous, UIScreen::mainScreen()->traitCollection()});
    }

private:
    std::string name_;
    // A reference: the log must outlive the view. Here it belongs to the fixture, while the
    // listening views are locals of the test body.
    TraitLog& log_;
};

using ListeningView = Listening<UIView>;
using ListeningWindow = Listening<UIWindow>;

class TraitChangeTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }

    // Changes a copy of the profile and sets it back as a whole. setProfile is therefore called
    // even when the change does nothing, which the tests use to show that an equal profile is
    // silent.
    static void changeProfile(const std::function<void(UIDeviceProfile&)>& change) {
        auto profile = UIDevice::current()->profile();
        change(profile);
        UIDevice::current()->setProfile(profile);
    }
    static void setStyle(UIUserInterfaceStyle style) {
        changeProfile([style](UIDeviceProfile& p) { p.userInterfaceStyle = style; });
    }

    TraitLog log;
};

// The traits a freshly launched process starts with; several tests expect them as the previous
// traits of their first change.
const UITraitCollection lightPhone{UIUserInterfaceIdiom::phone, 3, UIUserInterfaceStyle::light};
const UITraitCollection darkPhone{UIUserInterfaceIdiom::phone, 3, UIUserInterfaceStyle::dark};

TEST_F(TraitChangeTest, EveryViewOfEveryWindowHearsAChangeOnceParentsFirst) {
    // Two windows: the second at a higher level, so it comes second in windows().
    const auto window = Foundation::makeShared<ListeningWindow>("window", log);
    const auto root = Foundation::makeShared<ListeningView>("root", log);
    const auto a = Foundation::makeShared<ListeningView>("a", log);
    const auto a1 = Foundation::makeShared<ListeningView>("a1", log);
    const auto b = Foundation::makeShared<ListeningView>("b", log);
    window->setRootView(root);
    root->addSubview(a);
    // The child of a is what tells the orders apart: depth first gives a, a1, b, while going level
    // by level would give a, b, a1.
    a->addSubview(a1);
    root->addSubview(b);
    window->makeKeyAndVisible();
    const auto overlay = Foundation::makeShared<ListeningWindow>("overlay", log);
    overlay->setWindowLevel(UIWindowLevel::alert);
    // A plain view, which logs nothing, so the overlay window adds only itself and the shown view
    // to the expected list.
    overlay->setRootView(Foundation::makeShared<UIView>());
    overlay->makeVisible();
    const auto shown = Foundation::makeShared<ListeningView>("shown", log);
    overlay->rootView()->addSubview(shown);
    // Joining the windows above has already been heard; drop it so that only the style change is
    // compared.
    log.take();

    setStyle(UIUserInterfaceStyle::dark);
    const std::vector<Heard> expected = {
        {"window", lightPhone, darkPhone}, {"root", lightPhone, darkPhone},
        {"a", lightPhone, darkPhone},      {"a1", lightPhone, darkPhone},
        {"b", lightPhone, darkPhone},      {"overlay", lightPhone, darkPhone},
        {"shown", lightPhone, darkPhone},
    };
    EXPECT_EQ(log.take(), expected);

    setStyle(UIUserInterfaceStyle::dark);
    EXPECT_TRUE(log.take().empty()) << "the same style again is no change";

    setStyle(UIUserInterfaceStyle::light);
    const auto back = log.take();
    // Stops the test on a wrong count, so that front() below is not called on an empty vector.
    ASSERT_EQ(back.size(), expected.size());
    EXPECT_EQ(back.front(), (Heard{"window", darkPhone, lightPhone}));
}

TEST_F(TraitChangeTest, OnlyAChangeOfStyleScaleOrIdiomIsATraitChange) {
    const auto window = Foundation::makeShared<UIWindow>();
    const auto view = Foundation::makeShared<ListeningView>("view", log);
    window->makeKeyAndVisible();
    window->rootView()->addSubview(view);
    log.take();

    // The cases run in order on one device and build on each other: the scale case keeps the dark
    // style before it, and the tablet case keeps both dark and scale 2. Reordering them changes
    // the expected traits.
    struct Case {
        const char* name;
        std::function<void(UIDeviceProfile&)> change;
        // What the view should hear, or empty when the change should pass in silence.
        std::optional<UITraitCollection> heardNow;
    };
    const Case cases[] = {
        {"nothing changes", [](UIDeviceProfile&) {}, std::nullopt},
        {"another model and screen size",
         [](UIDeviceProfile& p) {
             // The model, the screen size and the insets belong to the profile but not to the
             // trait collection, so changing them tells the views nothing.
             p.machineIdentifier = "iPhone15,4";
             p.screenSize = {393, 852};
             p.safeAreaInsets = {59, 0, 34, 0};
         },
         std::nullopt},
        {"dark", [](UIDeviceProfile& p) { p.userInterfaceStyle = UIUserInterfaceStyle::dark; },
         UITraitCollection{UIUserInterfaceIdiom::phone, 3, UIUserInterfaceStyle::dark}},
        {"scale 2", [](UIDeviceProfile& p) { p.scale = 2; },
         UITraitCollection{UIUserInterfaceIdiom::phone, 2, UIUserInterfaceStyle::dark}},
        {"a tablet", [](UIDeviceProfile& p) { p.idiom = UIUserInterfaceIdiom::pad; },
         UITraitCollection{UIUserInterfaceIdiom::pad, 2, UIUserInterfaceStyle::dark}},
        {"the whole default profile", [](UIDeviceProfile& p) { p = UIDeviceProfile{}; },
         lightPhone},
    };
    // The traits last told to the view. It moves on only after a case that was heard, and is the
    // previous value expected in the next one.
    auto before = UIScreen::mainScreen()->traitCollection();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        changeProfile(c.change);
        const auto heard = log.take();
        if (!c.heardNow) {
            EXPECT_TRUE(heard.empty());
            continue;
        }
        // Exactly one entry, since the window is a plain one and only the view logs.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0], (Heard{"view", before, *c.heardNow}));
        before = *c.heardNow;
    }
}

TEST_F(TraitChangeTest, AViewJoiningAWindowHearsTraitsOtherThanItLastSaw) {
    const auto window = Foundation::makeShared<UIWindow>();
    window->makeKeyAndVisible();
    const auto card = Foundation::makeShared<ListeningView>("card", log);
    const auto label = Foundation::makeShared<ListeningView>("label", log);
    card->addSubview(label);
    EXPECT_TRUE(log.take().empty()) << "no window, no traits";

    window->rootView()->addSubview(card);
    EXPECT_EQ(log.take(), (std::vector<Heard>{{"card", std::nullopt, lightPhone},
                                              {"label", std::nullopt, lightPhone}}))
        << "the first window: nothing seen before";

    // Leaving a window does not make a view forget its traits. On joining again they are compared
    // with the current ones, and equal traits are not reported.
    card->removeFromSuperview();
    window->rootView()->addSubview(card);
    EXPECT_TRUE(log.take().empty()) << "back under the same traits";

    card->removeFromSuperview();
    setStyle(UIUserInterfaceStyle::dark);
    EXPECT_TRUE(log.take().empty()) << "off the window it hears nothing";
    // The previous traits are the light ones last seen, not none, even though the change itself
    // happened while the card was off the window.
    window->rootView()->addSubview(card);
    EXPECT_EQ(log.take(), (std::vector<Heard>{{"card", lightPhone, darkPhone},
                                              {"label", lightPhone, darkPhone}}));

    // Into another window under the same traits: nothing new.
    const auto other = Foundation::makeShared<UIWindow>();
    other->makeKeyAndVisible();
    other->rootView()->addSubview(card);
    EXPECT_TRUE(log.take().empty());
}

// Draws a red line one third of a point wide at x = 10: one pixel wide at 3 pixels a point.
class HairlineView : public UIView {
public:
    using UIView::UIView;
    void draw(const CGRect& rect) override {
        (void)rect;
        const auto context = UIGraphicsGetCurrentContext();
        context->setFillColor(CGColor{1, 0, 0, 1});
        // At 3 pixels a point this covers exactly pixel 30. At scale 1 it covers only a third of
        // pixel 10, so a drawing kept from that scale and enlarged would show a wide pale band
        // instead of one red pixel.
        context->fill(CGRect{10, 0, 1.0 / 3, bounds().height()});
    }
};

TEST_F(TraitChangeTest, ANewScaleRedrawsTheLayersOfViewsMadeBeforeIt) {
    // Starts at scale 1, so that the views below are made under a scale that is wrong for the
    // final picture.
    changeProfile([](UIDeviceProfile& p) { p.scale = 1; });
    const auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 100, 60});
    window->setBackgroundColor(UIColor(1, 1, 1, 1));
    window->makeKeyAndVisible();
    const auto shown = Foundation::makeShared<HairlineView>(CGRect{0, 0, 40, 20});
    window->addSubview(shown);
    // Made under the old scale, off the window while it changes.
    const auto later = Foundation::makeShared<HairlineView>(CGRect{0, 20, 40, 20});
    // A picture of 30 pixels at 3 a point: 10 points, whatever the screen's scale.
    const auto picture = Foundation::makeShared<UIImageView>(solidImage(30, 0, 0, 255, 3));
    picture->setFrame({50, 0, 10, 10});
    window->addSubview(picture);
    // Run at the old scale before the change, so that the change meets a view that has already
    // been through the window's passes.
    window->runPasses();

    changeProfile([](UIDeviceProfile& p) { p.scale = 3; });
    window->addSubview(later);
    const auto image = UIViewRendering::image(*window, 3)->cgImage();
    // At a device pixel.
    const auto isColour = [&](CGPoint at, double r, double g, double b) {
        // Takes pixel positions, not points. The tolerance of 0.02 is tight on purpose: a pixel
        // one third covered by red over white would be about (1, 0.67, 0.67) and match neither
        // colour.
        const auto c = image->colorAt(static_cast<std::size_t>(at.x), static_cast<std::size_t>(at.y));
        return c && std::abs(c->red - r) < 0.02 && std::abs(c->green - g) < 0.02 &&
               std::abs(c->blue - b) < 0.02;
    };
    // Pixel rows through the middle of each hairline view: 30 is point 10, inside the shown view's
    // 0 to 20, and 90 is point 30, inside the later view's 20 to 40.
    for (const CGFloat y : {30.0, 90.0}) {
        SCOPED_TRACE(y < 60 ? "shown through the change" : "joined after it");
        EXPECT_TRUE(isColour({29, y}, 1, 1, 1)) << "left of the line";
        EXPECT_TRUE(isColour({30, y}, 1, 0, 0)) << "the line, one whole pixel";
        EXPECT_TRUE(isColour({31, y}, 1, 1, 1)) << "right of the line";
    }
    EXPECT_EQ(shown->layer()->contentsScale(), 3);
    EXPECT_EQ(picture->layer()->contentsScale(), 3) << "the image's own scale";
    // The frame starts at point 50 and is 10 wide, so it covers pixels 150 to 179; pixel 180 is
    // the first one outside.
    EXPECT_TRUE(isColour({150, 0}, 0, 0, 1) && isColour({179, 29}, 0, 0, 1) &&
                isColour({180, 15}, 1, 1, 1))
        << "the picture fills its 10 points";

    // Back down to 2: the image keeps its 3, the drawing follows.
    changeProfile([](UIDeviceProfile& p) { p.scale = 2; });
    // Read straight after the profile is set, with no pass in between: the layer's scale follows
    // as part of the change itself.
    EXPECT_EQ(shown->layer()->contentsScale(), 2);
    EXPECT_EQ(picture->layer()->contentsScale(), 3);
}

TEST_F(TraitChangeTest, AWindowOffTheScreenCatchesUpWhenItIsShown) {
    // Built but not shown: its views saw the traits of the moment they joined it.
    const auto window = Foundation::makeShared<ListeningWindow>("window", log);
    const auto view = Foundation::makeShared<ListeningView>("view", log);
    // Joining a window counts even while that window is not shown. The view hears its first traits
    // here, the window itself nothing.
    window->addSubview(view);
    EXPECT_EQ(log.take(), (std::vector<Heard>{{"view", std::nullopt, lightPhone}}));

    setStyle(UIUserInterfaceStyle::dark);
    EXPECT_TRUE(log.take().empty()) << "not among the windows yet";

    window->makeKeyAndVisible();
    // Both catch up in one go, parent first, but from different pasts: the window has heard
    // nothing before, while the view still remembers the light traits.
    EXPECT_EQ(log.take(), (std::vector<Heard>{{"window", std::nullopt, darkPhone},
                                              {"view", lightPhone, darkPhone}}));
}

} // namespace
