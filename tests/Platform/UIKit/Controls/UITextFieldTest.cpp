/*
 * Drives text fields, text views and toolbars with simulated taps, typing and key presses, then
 * checks what a user or an app would notice: the text, the delegate calls, the control events, the
 * keyboard notifications and the drawn pixels. A shared fixture puts one 350 by 44 field in a
 * window and collects its events and the keyboard's show and hide notifications in members that
 * the tests compare with exact lists. Because those lists grow through a whole test, many tests
 * clear them just before the step they measure. Geometry is mostly checked against a 390 by 844
 * screen, and several tests render the field to an image and look for ink in it.
 */
#include "ControlsFixture.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIKeyboard.hpp"
#include "UIKit/UITextField.hpp"
#include "UIKit/UITextView.hpp"
#include "UIKit/UIToolbar.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Accepts digits only, at most three of them, and logs what it is asked.
struct DigitsDelegate : UITextFieldDelegate {
    // The range is logged before the answer is worked out, so refused changes show up in asked as
    // well. The size test reads the text as it stands before the change: with "1" in the field a
    // run of "23" passes, since 1 < 3, while "4" offered to "123" is refused.
    bool shouldChangeCharactersIn(UITextField& field, NSRange range,
                                  const std::string& replacement) override {
        asked.push_back(range);
        // A deletion arrives as an empty replacement. It has to be let through before the size
        // test, or a full field of three digits could not be shortened again.
        if (replacement.empty()) return true;
        return replacement.find_first_not_of("0123456789") == std::string::npos &&
               field.text().size() < 3;
    }
    void textFieldDidBeginEditing(UITextField&) override { log.push_back("didBegin"); }
    void textFieldDidEndEditing(UITextField&) override { log.push_back("didEnd"); }
    // Logs first and answers second, so a test can tell that the field was asked even when
    // allowReturn makes the answer no.
    bool textFieldShouldReturn(UITextField&) override {
        log.push_back("shouldReturn");
        return allowReturn;
    }
    // Location and length of each offered change in UTF-16 units, in the order asked. A length of
    // 0 is an insertion.
    std::vector<NSRange> asked;
    std::vector<std::string> log;
    bool allowReturn = true;
};

// Fixture for the field tests. The field's position matters to them: tap points are worked out
// from its origin at (20, 100), and the expected text areas and ink columns from its width of 350.
class UITextFieldTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        field = add<UITextField>(CGRect{20, 100, 350, 44});
        // The fixture's own shared pointer keeps this delegate alive for the test. Tests that need
        // other answers replace it, and after that the log and asked lists here stop growing.
        field->setDelegate(delegate);
        field->addTarget(UIControlEvents::editingChanged, [this] { ++changes; });
        field->addTarget(UIControlEvents::editingDidEndOnExit, [this] { ++exits; });
        // Show and hide notifications go into the same vector, so its order is the order of
        // posting and its size tells whether anything was posted at all.
        for (const auto& name :
             {UIKeyboard::willShowNotification, UIKeyboard::willHideNotification})
            tokens.push_back(Foundation::NotificationCenter::defaultCenter()->addObserver(
                name, std::nullopt,
                [this](const Foundation::Notification& n) { keyboard.push_back(n); }));
    }
    std::shared_ptr<UITextField> field;
    std::shared_ptr<DigitsDelegate> delegate = Foundation::makeShared<DigitsDelegate>();
    std::vector<Foundation::ObservationToken> tokens;
    std::vector<Foundation::Notification> keyboard;
    int changes = 0;
    int exits = 0;
};

// The five characters are offered one at a time, each at the end of the text so far. "x" is
// offered at 2 and refused, so "3" is offered at 2 again; "4" is offered at 3 and refused because
// three digits are there. That makes five questions but only three change events.
TEST_F(UITextFieldTest, TypingOffersEachCharacterAndKeepsOnlyWhatTheDelegateAccepts) {
    UIInput::type(field, "12x34");

    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(delegate->asked, (std::vector<NSRange>{{0, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 0}}));
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"didBegin"}));

    // Each deletion counts as a change too: 3 from typing plus 2 here makes 5. The second one
    // takes the "2" out of "12", hence the range {1, 1}.
    UIInput::backspace(field, 2);
    EXPECT_EQ(field->text(), "1");
    EXPECT_EQ(delegate->asked.back(), (NSRange{1, 1}));
    EXPECT_EQ(changes, 5);
}

// The text is four UTF-16 units long but three characters. Deleting from the end removes the emoji
// as {2, 2}, then the accented letter as {1, 1}, then "a" as {0, 1}, so a surrogate pair is never
// split.
TEST_F(UITextFieldTest, BackspaceRemovesAWholeCharacterCountedInUTF16) {
    // An empty weak pointer takes the fixture's delegate off. The recorder goes on only once the
    // field is editing, so its list holds nothing but the ranges of the deletions.
    field->setDelegate(std::weak_ptr<UITextFieldDelegate>());
    field->setText("a\xC3\xA9\xF0\x9F\x98\x80"); // "aé😀": 1 + 1 + 2 UTF-16 units
    ASSERT_TRUE(field->becomeFirstResponder());
    auto recorder = Foundation::makeShared<DigitsDelegate>();
    field->setDelegate(recorder);
    UIInput::backspace(field, 3);
    EXPECT_EQ(recorder->asked, (std::vector<NSRange>{{2, 2}, {1, 1}, {0, 1}}));
    EXPECT_EQ(field->text(), "");
    UIInput::backspace(field);
    EXPECT_EQ(recorder->asked.size(), 3u) << "an empty field asks nothing";
}

TEST_F(UITextFieldTest, EditingShowsAndHidesTheKeyboardWithItsFrameDurationAndCurve) {
    UIInput::tap(field);
    ASSERT_TRUE(field->isEditing());
    ASSERT_EQ(keyboard.size(), 1u);
    EXPECT_EQ(keyboard[0].name, UIKeyboard::willShowNotification);
    // The keyboard's end frame is in screen coordinates with its bottom on the screen's bottom:
    // 844 - 336 puts its top at 508.
    EXPECT_EQ(UIKeyboard::frameEnd(keyboard[0].userInfo), (CGRect{0, 844 - 336, 390, 336}));
    EXPECT_EQ(UIKeyboard::duration(keyboard[0].userInfo), 0.25);
    EXPECT_EQ(UIKeyboard::curve(keyboard[0].userInfo), 7);

    UIInput::type(field, "5");
    EXPECT_EQ(keyboard.size(), 1u) << "typing into the editing field shows nothing again";

    EXPECT_TRUE(endEditing(*window, false));
    EXPECT_FALSE(field->isFirstResponder());
    ASSERT_EQ(keyboard.size(), 2u);
    EXPECT_EQ(keyboard[1].name, UIKeyboard::willHideNotification);
    // Hiding keeps the size and moves the top edge to 844, the bottom of the screen, so the end
    // frame lies wholly below what is visible.
    EXPECT_EQ(UIKeyboard::frameEnd(keyboard[1].userInfo), (CGRect{0, 844, 390, 336}));
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"didBegin", "didEnd"}));
}

TEST_F(UITextFieldTest, KeyboardEntriesOfAnotherTypeReadAsMissing) {
    using Info = Foundation::Notification::UserInfo;
    // Each value looks right but has the wrong type: text in place of a rectangle, text in place
    // of a number, and a floating-point 7.0 where the curve is a whole number. The readers must
    // give nullopt and not convert, so a caller can treat a malformed entry like an absent one.
    const Info wrong = {{UIKeyboard::frameEndUserInfoKey, "0 0 390 336"},
                        {UIKeyboard::animationDurationUserInfoKey, "0.25"},
                        {UIKeyboard::animationCurveUserInfoKey, 7.0}};
    EXPECT_EQ(UIKeyboard::frameEnd(wrong), std::nullopt);
    EXPECT_EQ(UIKeyboard::duration(wrong), std::nullopt);
    EXPECT_EQ(UIKeyboard::curve(wrong), std::nullopt);
    EXPECT_EQ(UIKeyboard::frameEnd(Info{}), std::nullopt);
}

// Return and the end of editing are separate questions. An allowed Return fires
// editingDidEndOnExit once, and a refused one fires nothing. Afterwards the field is still first
// responder, which lets the second half ask for the end of editing without force and then with it.
TEST_F(UITextFieldTest, ReturnAsksTheDelegateAndEndEditingCanBeRefusedUnlessForced) {
    struct Stubborn : DigitsDelegate {
        bool textFieldShouldEndEditing(UITextField&) override { return false; }
    };
    auto stubborn = Foundation::makeShared<Stubborn>();
    field->setDelegate(stubborn);
    UIInput::type(field, "1");

    stubborn->allowReturn = false;
    UIInput::pressReturn(field);
    EXPECT_EQ(exits, 0);
    stubborn->allowReturn = true;
    UIInput::pressReturn(field);
    EXPECT_EQ(exits, 1);

    // The result says whether editing really ended: false when the delegate refuses, and true with
    // force, which overrides the same refusal and brings the hide notification.
    EXPECT_FALSE(endEditing(*window, false));
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_TRUE(endEditing(*window, true));
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(keyboard.back().name, UIKeyboard::willHideNotification);
}

// Of the four inputs "a", space, "b" and Return, only the space is refused. The line break from
// Return counts as an ordinary change, which gives three changes and the text "ab\n".
TEST_F(UITextFieldTest, TextViewTypesLineBreaksAndHonoursItsDelegate) {
    struct NoSpaces : UITextViewDelegate {
        bool shouldChangeTextIn(UITextView&, NSRange, const std::string& text) override {
            return text != " ";
        }
        void textViewDidChange(UITextView&) override { ++changes; }
        int changes = 0;
    };
    auto textView = add<UITextView>(CGRect{20, 200, 350, 100});
    auto noSpaces = Foundation::makeShared<NoSpaces>();
    textView->setDelegate(noSpaces);
    UIInput::type(textView, "a b");
    UIInput::pressReturn(textView);
    EXPECT_EQ(textView->text(), "ab\n");
    EXPECT_EQ(noSpaces->changes, 3);
    // A text view brings up the same keyboard as a field, and typing several characters into it
    // posts a single show.
    EXPECT_EQ(keyboard.size(), 1u);

    // Moving from the text view to the field keeps the keyboard up for the field.
    UIInput::type(field, "7");
    EXPECT_FALSE(textView->isFirstResponder());
    EXPECT_TRUE(UIKeyboard::isShown());
    EXPECT_EQ(field->text(), "7");
}

} // namespace

namespace {
// Keeps the field's text at the moment of each selection callback, so the list shows both how
// often the callback came and that the text was already updated when it did.
struct SelectionDelegate : UITextFieldDelegate {
    void textFieldDidChangeSelection(UITextField& field) override { seen.push_back(field.text()); }
    std::vector<std::string> seen;
};
} // namespace

// Four callbacks are expected: one when editing begins and the caret is placed after "prefilled",
// one for each of the two typed letters, and one for the deletion. Setting the text in code adds
// none, whether the field is editing or not.
TEST_F(UITextFieldTest, SelectionChangesAreToldForTypingAndTheCaretButNotForTextSetInCode) {
    const auto selection = Foundation::makeShared<SelectionDelegate>();
    field->setDelegate(selection);
    field->setText("prefilled");
    EXPECT_TRUE(selection->seen.empty());

    UIInput::type(field, "ab"); // begins editing (caret placed), then two changes
    UIInput::backspace(field);
    EXPECT_EQ(selection->seen,
              (std::vector<std::string>{"prefilled", "prefilleda", "prefilledab", "prefilleda"}));
    field->setText("x");
    EXPECT_EQ(selection->seen.size(), 4U);
}

TEST_F(UITextFieldTest, TheRightViewSitsAtTheRightEdgeAsItsModeSaysAndTakesTaps) {
    const auto eye = Foundation::makeShared<UIButton>(CGRect{0, 0, 50, 50});
    int taps = 0;
    eye->addTarget(UIControlEvents::touchUpInside, [&taps] { ++taps; });
    field->setRightView(eye);
    EXPECT_EQ(eye->superview(), field);

    // Each row sets a mode and an editing state and says whether the right view should be visible.
    // The whileEditing mode appears in both states, since its answer depends on the state.
    const struct {
        UITextField::ViewMode mode;
        bool editing;
        bool shown;
    } cases[] = {
        {UITextField::ViewMode::never, false, false},
        {UITextField::ViewMode::always, false, true},
        {UITextField::ViewMode::whileEditing, false, false},
        {UITextField::ViewMode::whileEditing, true, true},
        {UITextField::ViewMode::unlessEditing, true, false},
    };
    for (const auto& c : cases) {
        field->setRightViewMode(c.mode);
        if (c.editing) field->becomeFirstResponder();
        else field->resignFirstResponder();
        // The view's visibility is settled during layout, so the pass has to run before isHidden
        // is read.
        window->layoutIfNeeded();
        EXPECT_EQ(eye->isHidden(), !c.shown) << static_cast<int>(c.mode) << c.editing;
    }
    // The last row leaves the field editing. Ending that here makes the geometry below start from
    // a known state.
    field->resignFirstResponder();
    field->setRightViewMode(UITextField::ViewMode::always);
    window->layoutIfNeeded();
    // 350 × 44 field: the 50 × 50 button at x 300, centred (y −3).
    EXPECT_EQ(eye->frame(), (CGRect{300, -3, 50, 50}));
    // A visible right view takes its full width from the text area: 350 - 50 = 300. The button's
    // extra height does not change the area, which stays 44 high.
    EXPECT_EQ(field->textRect(field->bounds()), (CGRect{0, 0, 300, 44}));
    // Window coordinates: the field's origin (20, 100) plus the point (325, 22) inside it, which
    // is the middle of the button that spans 300 to 350.
    UIInput::tap(window, CGPoint{20 + 325, 100 + 22});
    EXPECT_EQ(taps, 1);

    // Clearing the right view takes the button out of the field and hands its 50 points back to
    // the text, even though the mode is still always.
    field->setRightView(nullptr);
    EXPECT_EQ(eye->superview(), nullptr);
    EXPECT_EQ(field->textRect(field->bounds()), field->bounds());
}

namespace {

TEST_F(UITextFieldTest, TheLeftViewSitsAtTheLeftEdgeAndTypedTextKeepsTheDefaultIndent) {
    const auto icon = Foundation::makeShared<UIView>(CGRect{0, 0, 24, 24});
    field->setLeftView(icon);
    field->setLeftViewMode(UITextField::ViewMode::always);
    field->setRightView(Foundation::makeShared<UIView>(CGRect{0, 0, 50, 50}));
    field->setRightViewMode(UITextField::ViewMode::always);
    window->layoutIfNeeded();
    EXPECT_EQ(icon->superview(), field);
    // Centred vertically at its own size: (44 - 24) / 2 = 10. With both views showing, the text
    // area starts at 24 and is 350 - 24 - 50 = 276 wide.
    EXPECT_EQ(icon->frame(), (CGRect{0, 10, 24, 24}));
    EXPECT_EQ(field->textRect(field->bounds()), (CGRect{24, 0, 276, 44}));
    // The field is not editing, so this mode hides the icon, and a hidden view takes no room: the
    // text area goes back to starting at 0.
    field->setLeftViewMode(UITextField::ViewMode::whileEditing);
    window->layoutIfNeeded();
    EXPECT_TRUE(icon->isHidden());
    EXPECT_EQ(field->textRect(field->bounds()), (CGRect{0, 0, 300, 44}));
    field->setLeftViewMode(UITextField::ViewMode::always);
    field->setRightView(nullptr);

    // Placeholder and typed text both start 12 points into the text area, right of the icon.
    const auto indented = NSMutableParagraphStyle::make();
    indented->setFirstLineHeadIndent(12);
    const NSAttributedString::Attributes attributes{
        {NSAttributedString::Key::paragraphStyle, std::shared_ptr<NSParagraphStyle>(indented)},
        {NSAttributedString::Key::foregroundColor, UIColor::blackColor()}};
    field->setAttributedPlaceholder(NSAttributedString::make("WWW", attributes));
    field->setDefaultTextAttributes(attributes);
    field->setBackgroundColor(UIColor::whiteColor());
    // Finds the leftmost column with dark, mostly opaque ink. The columns are the outer loop, so
    // the first hit is the leftmost one; pixels are sampled at their centres, and -1 means no ink.
    // The white background set above keeps empty pixels from counting as dark.
    const auto firstInk = [this] {
        window->layoutIfNeeded();
        const auto picture = UIViewRendering::image(*field);
        for (CGFloat x = 0; x < 350; ++x)
            for (CGFloat y = 0; y < 44; ++y)
                if (const auto c = picture->pixelColor({x + 0.5, y + 0.5});
                    c && c->alpha() > 0.5 && c->red() < 0.5)
                    return x;
        return CGFloat(-1);
    };
    const auto placeholderInk = firstInk();
    // The icon's 24 points plus the indent of 12 give 36, and the upper bound leaves a little room
    // for the blank edge of the first glyph. Typed text must then start in exactly the same
    // column.
    EXPECT_GE(placeholderInk, 36);
    EXPECT_LT(placeholderInk, 40);
    field->setText("WWW");
    EXPECT_EQ(firstInk(), placeholderInk);
}

// A paste is judged once. With "1" in the field, "23" is offered as a single insertion at {1, 0}
// and accepted whole; "4" then meets three digits and leaves the text alone. Two pastes therefore
// cause only one change event.
TEST_F(UITextFieldTest, APasteIsOfferedAsOneChangeAtTheEnd) {
    field->setText("1");
    ASSERT_TRUE(field->becomeFirstResponder());
    delegate->asked.clear();
    UIInput::paste(field, "23");
    EXPECT_EQ(delegate->asked, (std::vector<NSRange>{{1, 0}})) << "one offer for the whole run";
    EXPECT_EQ(field->text(), "123");
    UIInput::paste(field, "4");
    EXPECT_EQ(field->text(), "123") << "refused as a whole";
    EXPECT_EQ(changes, 1);
}

TEST_F(UITextFieldTest, TheAccessoryToolbarSitsOnTheKeyboardWhileTheFieldEdits) {
    const auto toolbar = Foundation::makeShared<UIToolbar>(CGRect{0, 0, 100, 52});
    const auto button = Foundation::makeShared<UIButton>();
    button->setFrame({16, 10, 60, 32});
    int taps = 0;
    button->addTarget(UIControlEvents::touchUpInside, [&] { ++taps; });
    toolbar->addSubview(button);
    // Setting the bar only stores it for later. It comes on screen when the field begins editing
    // and leaves when editing ends.
    field->setInputAccessoryView(toolbar);
    EXPECT_EQ(UIKeyboard::accessoryView(), nullptr) << "not before editing";

    UIInput::tap(field);
    ASSERT_EQ(UIKeyboard::accessoryView(), toolbar);
    const auto strip = UIKeyboard::accessoryWindow();
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->isHidden());
    // As wide as the screen, 52 high, its bottom on the keyboard's top edge.
    const auto keyboard = UIKeyboard::shownFrame();
    // In this test the name keyboard stands for the keys' frame and hides the fixture's list of
    // notifications. The toolbar was made 100 wide and is stretched to the keyboard's width, while
    // its height of 52 is kept.
    EXPECT_EQ(strip->frame(), (CGRect{0, keyboard.minY() - 52, keyboard.width(), 52}));
    EXPECT_EQ(toolbar->frame(), (CGRect{0, 0, keyboard.width(), 52}));
    EXPECT_EQ(toolbar->backgroundColor(), UIColor::whiteColor());
    advance(0.1);
    UIInput::tap(button);
    EXPECT_EQ(taps, 1) << "its controls take taps above the app's window";

    // The strip is held from before, so the test can see that the same window is hidden. The
    // toolbar must also leave its superview.
    ASSERT_TRUE(field->resignFirstResponder());
    EXPECT_EQ(UIKeyboard::accessoryView(), nullptr);
    EXPECT_TRUE(strip->isHidden());
    EXPECT_EQ(toolbar->superview(), nullptr);

    // A field without one takes the strip away.
    UIInput::tap(field);
    // The first field is editing again with its bar up. Moving to a field that has no bar must
    // remove it, although the keyboard itself is still needed.
    const auto other = add<UITextField>(CGRect{20, 200, 350, 44});
    UIInput::tap(other);
    EXPECT_EQ(UIKeyboard::accessoryView(), nullptr);
    EXPECT_TRUE(strip->isHidden());
}

// A plain placeholder stands where the typed text would: at the right of a right-aligned field,
// apart from a title on its left.
TEST_F(UITextFieldTest, APlainPlaceholderTakesTheFieldsAlignment) {
    field->setTextAlignment(NSTextAlignment::right);
    field->setPlaceholder("WWW");
    field->setTextColor(UIColor::blackColor());
    field->setBackgroundColor(UIColor::whiteColor());
    // Returns the first and last columns that hold any ink, or -1 for both when there is none. The
    // limit of 0.9 also counts ink much lighter than black, and the break ends only the inner
    // loop, as one hit is enough for a column.
    const auto inkSpan = [this] {
        window->layoutIfNeeded();
        const auto picture = UIViewRendering::image(*field);
        CGFloat first = -1, last = -1;
        for (CGFloat x = 0; x < field->bounds().width(); ++x)
            for (CGFloat y = 0; y < field->bounds().height(); ++y)
                if (const auto c = picture->pixelColor({x + 0.5, y + 0.5}); c && c->red() < 0.9) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return std::pair(first, last);
    };
    // The placeholder has to be measured while the field is still empty, because the text set next
    // is drawn in its place. Both are the same letters, so the two spans can be compared directly.
    const auto [placeholderFirst, placeholderLast] = inkSpan();
    field->setText("WWW");
    const auto [textFirst, textLast] = inkSpan();
    EXPECT_GT(textFirst, field->bounds().width() / 2) << "typed text at the right";
    EXPECT_NEAR(placeholderFirst, textFirst, 2);
    EXPECT_NEAR(placeholderLast, textLast, 2);
}

// While a field edits, the keyboard's area is drawn (the accessory bar stands on it, not over
// the screen's content), takes no touches, and goes with the keyboard.
TEST_F(UITextFieldTest, TheKeyboardsAreaIsDrawnWhileTheFieldEdits) {
    field->setInputAccessoryView(Foundation::makeShared<UIToolbar>(CGRect{0, 0, 100, 52}));
    UIInput::tap(field);
    const auto plate = UIKeyboard::keyboardWindow();
    ASSERT_TRUE(plate);
    EXPECT_FALSE(plate->isHidden());
    EXPECT_EQ(plate->frame(), UIKeyboard::shownFrame());
    EXPECT_EQ(UIKeyboard::accessoryWindow()->frame().maxY(), plate->frame().minY()) << "the bar on it";
    ASSERT_TRUE(plate->backgroundColor());
    EXPECT_GT(plate->backgroundColor()->alpha(), 0.99) << "opaque";
    EXPECT_FALSE(plate->isUserInteractionEnabled());
    // The levels put three windows in order: the app's at the bottom, the keyboard's area above it
    // and the bar on top. The area covers app content without hiding the bar.
    EXPECT_GT(plate->windowLevel(), window->windowLevel()) << "above the app";
    EXPECT_LT(plate->windowLevel(), UIKeyboard::accessoryWindow()->windowLevel()) << "below the bar";
    ASSERT_TRUE(field->resignFirstResponder());
    EXPECT_TRUE(plate->isHidden());
}

// What the keyboard says it covers takes in the bar on top of it, so a screen that moves its
// content clear of the keyboard moves it clear of the bar too; a bar given while the field edits
// says so again, and the keyboard going down leaves from where it was.
TEST_F(UITextFieldTest, TheKeyboardsFrameTakesInItsAccessoryBar) {
    // Gives the end frame of one recorded notification, or nullopt when there is no notification
    // at that index or it carries no readable frame. A missing notification then fails a
    // comparison and does not read past the list.
    const auto ended = [this](std::size_t index) {
        return index < keyboard.size() ? UIKeyboard::frameEnd(keyboard[index].userInfo) : std::nullopt;
    };
    // Read before the field edits and before it has a bar, so this is the frame of the keys alone
    // and the base for the sums below.
    const auto keys = UIKeyboard::shownFrame();
    field->setInputAccessoryView(Foundation::makeShared<UIToolbar>(CGRect{0, 0, 100, 52}));
    UIInput::tap(field);
    ASSERT_EQ(keyboard.size(), 1u);
    // The bar pushes the top edge up and adds to the height, so the bottom stays put. With keys at
    // 508 and 336 high, the covered frame starts at 456 and is 388 high.
    const CGRect covered{0, keys.minY() - 52, keys.width(), keys.height() + 52};
    EXPECT_EQ(ended(0), covered);
    EXPECT_EQ(UIKeyboard::coveredFrame(), covered);
    EXPECT_EQ(UIKeyboard::accessoryWindow()->frame().minY(), covered.minY());

    // Changing the bar during editing posts a second show with the new sum: a bar of 44 gives a
    // top of 464 and a height of 380.
    field->setInputAccessoryView(Foundation::makeShared<UIToolbar>(CGRect{0, 0, 100, 44}));
    ASSERT_EQ(keyboard.size(), 2u) << "a taller keyboard";
    EXPECT_EQ(ended(1), (CGRect{0, keys.minY() - 44, keys.width(), keys.height() + 44}));

    ASSERT_TRUE(field->resignFirstResponder());
    ASSERT_EQ(keyboard.size(), 3u);
    EXPECT_EQ(keyboard[2].name, UIKeyboard::willHideNotification);
    // The hide must begin from the frame last announced, with the 44-point bar, so an animation
    // driven by it starts where the content stands. The key is looked up first because the
    // iterator is read afterwards.
    const auto begin = keyboard[2].userInfo.find(UIKeyboard::frameBeginUserInfoKey);
    ASSERT_NE(begin, keyboard[2].userInfo.end());
    EXPECT_EQ(UIKeyboard::decodeRect(begin->second), ended(1)) << "from the frame it covered";
    EXPECT_EQ(UIKeyboard::coveredFrame(), keys) << "no bar: the keys alone";
}

// The keyboard is as high as on the device: the letters with their suggestion bar, a number pad
// lower on a phone, both lower on a phone with a home button, and the whole keyboard for numbers
// on a tablet. Going from a text field to a number field posts the number pad's frame, and the
// keyboard's area and the bar follow it.
TEST_F(UITextFieldTest, TheKeyboardIsAsHighAsOnTheDeviceForItsKind) {
    // Expected keyboard heights in points for one device, without any accessory bar.
    struct Case {
        const char* device;
        UIDeviceProfile profile;
        CGFloat letters, numbers;
    };
    for (const auto& c : {Case{"notched phone", UIDeviceProfile::iPhone13Pro(), 336, 291},
                          Case{"4.7-inch phone", UIDeviceProfile::iPhoneSE2(), 260, 216},
                          Case{"4-inch phone", UIDeviceProfile::iPhoneSE1(), 253, 216},
                          Case{"tablet", UIDeviceProfile::iPad9(), 313, 313}}) {
        SCOPED_TRACE(c.device);
        // The profile is set before the fields are tapped, as the expected screen size and key
        // heights both come from it.
        UIDevice::current()->setProfile(c.profile);
        const CGFloat screenHeight = c.profile.screenSize.height;
        const auto text = add<UITextField>(CGRect{20, 100, 300, 44});
        const auto number = add<UITextField>(CGRect{20, 200, 300, 44});
        number->setKeyboardType(UIKeyboardType::asciiCapableNumberPad);
        number->setInputAccessoryView(Foundation::makeShared<UIToolbar>(CGRect{0, 0, 100, 52}));
        // Drops what earlier devices posted, so the first show below belongs to the letters and
        // the last one to the number pad.
        keyboard.clear();
        UIInput::tap(text);
        EXPECT_EQ(UIKeyboard::shownFrame().height(), c.letters);
        advance(0.1);
        UIInput::tap(number);
        // The pad stands on the bottom of the screen across its full width. On the notched phone
        // that is 844 - 291 = 553 for its top edge.
        const CGRect pad{0, screenHeight - c.numbers, c.profile.screenSize.width, c.numbers};
        EXPECT_EQ(UIKeyboard::shownFrame(), pad);
        EXPECT_EQ(UIKeyboard::keyboardWindow()->frame(), pad) << "the area follows";
        EXPECT_EQ(UIKeyboard::accessoryWindow()->frame().maxY(), pad.minY()) << "the bar on it";
        std::vector<CGRect> shown;
        for (const auto& note : keyboard)
            if (note.name == UIKeyboard::willShowNotification)
                if (const auto end = UIKeyboard::frameEnd(note.userInfo)) shown.push_back(*end);
        // front and back need at least one entry, so an empty list must stop the test here. The
        // first show has the letters' height without a bar; the last adds the number field's bar,
        // on the notched phone a top of 501 and a height of 343.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front().height(), c.letters);
        EXPECT_EQ(shown.back(), (CGRect{0, pad.minY() - 52, pad.width(), pad.height() + 52}))
            << "the pad with its bar";
        ASSERT_TRUE(number->resignFirstResponder());
        // Takes this pass's two fields away before the next device puts its own in the same
        // places.
        removeAdded();
    }
}

// As on a phone, the keyboard stays up while the focus moves from one text input to another: no
// hide and show between them. It says so again only when it covers another frame then (a number
// pad after the letters, the letters without the bar that went with the first field), and hides
// once no input has it.
TEST_F(UITextFieldTest, MovingBetweenInputsKeepsTheKeyboardUp) {
    using Names = std::vector<Foundation::Notification::Name>;
    const CGRect letters{0, 844 - 336, 390, 336};
    // Each row moves the focus once. posted is the exact list of notifications for that move, so
    // an empty list means silence, and covered is the frame that must hold afterwards. In the last
    // row the keys stay the same, but losing the 52-point bar changes the covered frame and so
    // needs a new show.
    const struct Case {
        const char* name;
        bool toTextView;
        UIKeyboardType toType;
        bool fromHasBar;
        Names posted;
        CGRect covered;
    } cases[] = {
        {"field to field", false, UIKeyboardType::default_, false, {}, letters},
        {"field to text view", true, UIKeyboardType::default_, false, {}, letters},
        {"letters to a number pad", false, UIKeyboardType::asciiCapableNumberPad, false,
         {UIKeyboard::willShowNotification}, {0, 844 - 291, 390, 291}},
        {"a field with a bar to one without", false, UIKeyboardType::default_, true,
         {UIKeyboard::willShowNotification}, letters},
    };
    const auto names = [this] {
        Names result;
        for (const auto& note : keyboard)
            result.push_back(note.name);
        return result;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto from = add<UITextField>(CGRect{20, 200, 300, 44});
        if (c.fromHasBar)
            from->setInputAccessoryView(Foundation::makeShared<UIToolbar>(CGRect{0, 0, 100, 52}));
        // Held as a plain view because the target is a field in some rows and a text view in
        // another; only tapping and the responder state are needed from it.
        std::shared_ptr<UIView> to;
        if (c.toTextView) {
            to = add<UITextView>(CGRect{20, 300, 300, 100});
        } else {
            const auto next = add<UITextField>(CGRect{20, 300, 300, 44});
            next->setKeyboardType(c.toType);
            to = next;
        }
        UIInput::tap(from);
        ASSERT_TRUE(from->isFirstResponder());
        // The first tap posts a show of its own. Clearing it leaves only what the move between the
        // two inputs posts.
        keyboard.clear();

        UIInput::tap(to);
        ASSERT_TRUE(to->isFirstResponder());
        EXPECT_EQ(names(), c.posted);
        EXPECT_TRUE(UIKeyboard::isShown());
        EXPECT_FALSE(UIKeyboard::keyboardWindow()->isHidden());
        EXPECT_EQ(UIKeyboard::coveredFrame(), c.covered);
        if (!keyboard.empty()) EXPECT_EQ(UIKeyboard::frameEnd(keyboard.back().userInfo), c.covered);

        keyboard.clear();
        ASSERT_TRUE(endEditing(*window, false));
        EXPECT_EQ(names(), Names{UIKeyboard::willHideNotification});
        EXPECT_FALSE(UIKeyboard::isShown());
        removeAdded();
    }
}

// Typed past its end, a field scrolls its text so the caret stays in view at its right end, and
// scrolls back as characters are deleted; once editing ends it shows its start again. The text is
// dots followed by a run of W: from the start, only dots show. The text starts 12 points in.
TEST_F(UITextFieldTest, TypingPastTheEndKeepsTheCaretInViewAndDeletingScrollsBack) {
    // The fixture's delegate would refuse the dots and letters typed below, so the field runs
    // without one.
    field->setDelegate(std::weak_ptr<UITextFieldDelegate>());
    const auto indented = NSMutableParagraphStyle::make();
    indented->setFirstLineHeadIndent(12);
    field->setDefaultTextAttributes(
        {{NSAttributedString::Key::paragraphStyle, std::shared_ptr<NSParagraphStyle>(indented)}});
    field->setTextColor(UIColor::blackColor());
    // The caret is drawn in the tint colour. Red sets it apart from the black text, so one scan of
    // the picture can find both.
    field->setTintColor(UIColor(1, 0, 0, 1));
    field->setBackgroundColor(UIColor::whiteColor());
    const auto width = field->bounds().width();
    // The columns with the text's (black) ink as tall as a W, and with the caret's (red) ink.
    struct Ink {
        CGFloat firstTall = -1, lastTall = -1, firstCaret = -1, lastCaret = -1;
    };
    // Lays out and renders the field, then notes for the text and the caret the first and last
    // column where each was seen. A value of -1 means that it was not seen at all.
    const auto ink = [this, width] {
        window->layoutIfNeeded();
        const auto picture = UIViewRendering::image(*field);
        // The line is taken to be centred in the field, so lineTop plus half the line height is
        // the field's middle. In a field 44 high, only ink in rows above 22 counts as tall, which
        // leaves out the dots near the baseline.
        const auto lineTop = field->bounds().midY() - field->font().lineHeight() / 2;
        Ink found;
        for (CGFloat x = 0; x < width; ++x) {
            bool tall = false, caret = false;
            for (CGFloat y = 0; y < field->bounds().height(); ++y) {
                const auto c = picture->pixelColor({x + 0.5, y + 0.5});
                if (!c || c->alpha() < 0.5) continue;
                if (c->red() > 0.8 && c->green() < 0.3) caret = true;
                // A W's ink reaches the top third of the line; a dot's does not.
                if (c->red() < 0.4 && c->green() < 0.4 && y < lineTop + field->font().lineHeight() / 2)
                    tall = true;
            }
            if (tall && found.firstTall < 0) found.firstTall = x;
            if (tall) found.lastTall = x;
            if (caret && found.firstCaret < 0) found.firstCaret = x;
            if (caret) found.lastCaret = x;
        }
        return found;
    };

    UIInput::type(field, std::string(120, '.') + "WWWWW");
    const auto scrolled = ink();
    EXPECT_GT(scrolled.lastTall, width - 20) << "the W at the end shows at the right end";
    // The caret takes up the last caretWidth points of the field, with one column of tolerance for
    // how its edge is drawn.
    EXPECT_GE(scrolled.firstCaret, width - UITextField::caretWidth - 1);
    EXPECT_LE(scrolled.lastCaret, width - 1) << "the caret inside the field, after the text";
    // Measures text in the field's own font inside a box so large that it never wraps, which gives
    // expected distances without fixed glyph widths.
    const auto widthOf = [this](const std::string& text) {
        return NSAttributedString::make(text, {{NSAttributedString::Key::font, field->font()}})
            ->boundingRect({1e6, 1e6}, NSStringDrawingOptions::usesLineFragmentOrigin)
            .width();
    };
    EXPECT_NEAR(scrolled.firstCaret - scrolled.firstTall, widthOf("WWWWW"), 2)
        << "the five W whole, the caret right after them";
    // The vertical position and height are copied from the actual rectangle, so this comparison
    // pins down only the x and the width. The height is checked for being positive on its own.
    EXPECT_EQ(field->caretRect(),
              (CGRect{width - UITextField::caretWidth, field->caretRect().minY(),
                      UITextField::caretWidth, field->caretRect().height()}));
    EXPECT_GT(field->caretRect().height(), 0);

    // Deleting the W and most dots: the text fits again and starts at the field's left.
    UIInput::backspace(field, 5 + 100);
    // Of 125 characters 105 are gone, which leaves twenty dots. They fit, so the scroll offset
    // must be back to zero and the caret stands at the indent of 12 plus the width of the dots.
    const auto back = ink();
    EXPECT_EQ(back.firstTall, -1) << "no W left";
    const auto textWidth = widthOf(field->text());
    EXPECT_NEAR(field->caretRect().minX(), 12 + textWidth, 1)
        << "right after twenty dots from the indent";
    EXPECT_NEAR(back.firstCaret, 12 + textWidth, 1.5);

    UIInput::type(field, "WWW");
    EXPECT_LT(ink().firstTall, width / 2) << "short text is not scrolled";
    // Twenty dots, three W and eighty more dots: the W now lie near the start of a long text.
    // Seeing them in the left half after editing ends shows that the field went back to its
    // beginning.
    UIInput::type(field, std::string(80, '.'));
    ASSERT_TRUE(field->resignFirstResponder());
    const auto ended = ink();
    EXPECT_LT(ended.firstTall, width / 2) << "the start shows once editing ends";
    EXPECT_EQ(ended.firstCaret, -1) << "no caret";
    EXPECT_EQ(field->caretRect(), CGRect::zero());

    // Centred, the long text scrolls just the same.
    field->setText("");
    field->setTextAlignment(NSTextAlignment::center);
    UIInput::type(field, std::string(120, '.') + "WWWWW");
    const auto centred = ink();
    EXPECT_NEAR(centred.firstCaret - centred.firstTall, widthOf("WWWWW"), 2);
    EXPECT_EQ(field->caretRect().maxX(), width);

    // Right-aligned, short text stands at the right end with the caret after it (an age typed
    // into the profile questions), not at the left.
    field->setText("");
    // Removes the indent of 12 points, so the expected position below depends only on the text's
    // width and the caret's.
    field->setDefaultTextAttributes({});
    field->setTextAlignment(NSTextAlignment::right);
    UIInput::type(field, "WWW");
    const auto right = ink();
    // Room for the caret is kept at the right edge even for short text, so the letters end
    // caretWidth before it and start their own width further left.
    EXPECT_NEAR(right.firstTall, width - UITextField::caretWidth - widthOf("WWW"), 2)
        << "the text at the right end";
    EXPECT_LT(right.lastTall, right.firstCaret) << "the caret after the text";
    EXPECT_EQ(field->caretRect().maxX(), width);
}

TEST_F(UITextFieldTest, AFieldLeavingItsWindowWhileEditingTakesItsKeyboardAndBarAlong) {
    const auto screen = add<UIView>(CGRect{0, 0, 390, 844});
    const auto editing = add<UITextField>(CGRect{20, 300, 350, 44}, screen);
    editing->setDelegate(delegate);
    editing->setInputAccessoryView(Foundation::makeShared<UIToolbar>(CGRect{0, 0, 100, 52}));
    UIInput::tap(editing);
    ASSERT_TRUE(editing->isFirstResponder());
    ASSERT_TRUE(UIKeyboard::isShown());
    // Kept so that the window can still be checked once the keyboard has let go of the bar.
    const auto strip = UIKeyboard::accessoryWindow();
    ASSERT_TRUE(strip && !strip->isHidden());
    delegate->log.clear();

    // The screen goes (as a dismissed screen's view does) with the field still editing, and
    // even a delegate that would keep it editing does not keep the bar over what comes next.
    struct Keeping : DigitsDelegate {
        // Refuses to end editing. Leaving the window must override this answer, otherwise the
        // keyboard and its bar would stay up for a field that is no longer on screen.
        bool textFieldShouldEndEditing(UITextField&) override { return false; }
    };
    const auto keeping = Foundation::makeShared<Keeping>();
    // Swapped in once editing has begun, so its log has no "didBegin". The "didEnd" it receives
    // comes from the removal alone, and shows that the delegate is told even though its refusal
    // did not count.
    editing->setDelegate(keeping);
    screen->removeFromSuperview();
    EXPECT_FALSE(editing->isFirstResponder());
    EXPECT_FALSE(UIKeyboard::isShown());
    EXPECT_EQ(UIKeyboard::accessoryView(), nullptr);
    EXPECT_TRUE(strip->isHidden());
    EXPECT_EQ(keeping->log, (std::vector<std::string>{"didEnd"}));

    // A field that is not editing leaves without a word; one left in another window edits on.
    keeping->log.clear();
    window->addSubview(screen);
    screen->removeFromSuperview();
    EXPECT_TRUE(keeping->log.empty());
    const auto other = add<UIView>(CGRect{0, 0, 390, 400});
    const auto moved = add<UITextField>(CGRect{20, 100, 350, 44}, other);
    UIInput::tap(moved);
    const auto elsewhere = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
    elsewhere->makeVisible();
    // Adding the parent to another window moves it there directly, without a removal first. The
    // field goes from one window to another and keeps the focus, unlike the one whose screen was
    // taken away.
    elsewhere->addSubview(other);
    EXPECT_TRUE(moved->isFirstResponder());
}

// The keys of a desktop keyboard for a field with the age bar's two buttons.
TEST_F(UITextFieldTest, ReturnAndEscapePressTheBarsControlsWhereTheKeyboardHasNoReturnKey) {
    struct Case {
        const char* what;
        UIKeyboardType keyboard;
        bool barNamesControls;
        UIInput::DesktopKey key;
        // What answers: "done", "cancel", "return" (the field's own key) or "nothing".
        const char* answers;
    };
    using K = UIInput::DesktopKey;
    const Case cases[] = {
        {"Return on a number pad presses Done", UIKeyboardType::asciiCapableNumberPad, true,
         K::returnKey, "done"},
        {"Escape on a number pad presses Cancel", UIKeyboardType::asciiCapableNumberPad, true,
         K::escape, "cancel"},
        {"Return on a decimal pad presses Done", UIKeyboardType::decimalPad, true, K::returnKey,
         "done"},
        {"Return on a keyboard with its own key is that key", UIKeyboardType::default_, true,
         K::returnKey, "return"},
        {"Escape on a keyboard with its own Return is still Cancel", UIKeyboardType::emailAddress,
         true, K::escape, "cancel"},
        {"Return with a bar naming no control is the field's key", UIKeyboardType::numberPad,
         false, K::returnKey, "return"},
        {"Escape with a bar naming no control does nothing", UIKeyboardType::numberPad, false,
         K::escape, "nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bar = Foundation::makeShared<UIToolbar>(CGRect{0, 0, 100, 52});
        const auto cancel = Foundation::makeShared<UIButton>();
        const auto done = Foundation::makeShared<UIButton>();
        cancel->setFrame({16, 10, 60, 32});
        done->setFrame({300, 10, 60, 32});
        std::vector<std::string> pressed;
        cancel->addTarget(UIControlEvents::touchUpInside, [&] { pressed.push_back("cancel"); });
        done->addTarget(UIControlEvents::touchUpInside, [&] { pressed.push_back("done"); });
        bar->addSubview(cancel);
        bar->addSubview(done);
        // When this is skipped, both buttons are still in the bar but neither is tied to a key.
        // That separates having buttons from having named controls.
        if (c.barNamesControls) {
            bar->setCancelControl(cancel);
            bar->setDefaultControl(done);
        }
        field->setKeyboardType(c.keyboard);
        field->setInputAccessoryView(bar);
        UIInput::tap(field);
        ASSERT_EQ(UIKeyboard::accessoryView(), bar);
        // Tapping the field logs "didBegin". Clearing it here leaves only what the key press
        // causes.
        delegate->log.clear();
        // Made a string so that the comparisons below look at the characters and not at pointers.
        const std::string answers = c.answers;
        if (answers == "nothing") {
            // A key that nothing answers is an error to the input helper, not a silent success, so
            // a test cannot press a dead key unnoticed.
            EXPECT_THROW(UIInput::pressDesktopKey(field, c.key), UIInputError);
        } else {
            UIInput::pressDesktopKey(field, c.key);
        }
        const bool fieldReturned =
            std::find(delegate->log.begin(), delegate->log.end(), "shouldReturn") !=
            delegate->log.end();
        // Checked in both directions: the field's own Return must run when it is the one to
        // answer, and must stay out of it when a bar button takes the key.
        EXPECT_EQ(fieldReturned, answers == "return");
        if (answers == "done" || answers == "cancel") {
            EXPECT_EQ(pressed, std::vector<std::string>{answers});
        } else {
            EXPECT_TRUE(pressed.empty());
        }
        // The same field serves all the rows. Ending its editing and dropping the bar makes the
        // next tap begin editing afresh with the new bar, and lets go of buttons whose actions
        // refer to this pass's pressed list.
        ASSERT_TRUE(field->resignFirstResponder());
        field->setInputAccessoryView(nullptr);
    }

    // A disabled Done takes no key.
    const auto bar = Foundation::makeShared<UIToolbar>(CGRect{0, 0, 100, 52});
    const auto done = Foundation::makeShared<UIButton>();
    done->setFrame({300, 10, 60, 32});
    // A default control that is named but disabled is not the same as none. With no named control,
    // Return on this keyboard goes to the field; here nothing takes it and the press throws.
    done->setEnabled(false);
    bar->addSubview(done);
    bar->setDefaultControl(done);
    field->setKeyboardType(UIKeyboardType::numberPad);
    field->setInputAccessoryView(bar);
    UIInput::tap(field);
    EXPECT_THROW(UIInput::pressDesktopKey(field, UIInput::DesktopKey::returnKey), UIInputError);
}

// A toolbar made without a frame still asks for a height of 44. Its width is left open, so the
// layout around it has to decide that.
TEST(UIToolbarTest, IsFortyFourPointsHighUnlessToldOtherwise) {
    const UIToolbar toolbar;
    EXPECT_EQ(toolbar.intrinsicContentSize().height, 44);
    EXPECT_EQ(toolbar.intrinsicContentSize().width, UIViewNoIntrinsicMetric);
    EXPECT_EQ(toolbar.className(), "UIToolbar");
}

} // namespace
