// The coach chat view through the input driver: the message bar's rules (blanks, trailing blanks,
// the 300-character limit counted as the user sees characters), the chips a device has room for,
// the welcome block's line break and logo offset by device, the header and scroll position on
// reload and scroll, a long press that offers Copy alone and copies the whole answer, and a
// picture of a chat checked at known points.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachView+RootView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+ChatBotItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+ChatItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/ChildViews/AICoachView+Popular+Item.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIKeyboard.hpp"
#include "UIKit/UIMenuController.hpp"
#include "UIKit/UIPasteboard.hpp"
#include "UIKit/UITextInput.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Sender = AICoachChatItem::Sender;

// Lays out the chat view alone in a window and works it with typed text, taps, presses and
// scrolling, without a view model behind it. launch() builds everything anew for a given device,
// and whatever the view sends, from the message bar or from a chip, ends up in sent through the
// one stream of bindInputs(). settle() has to run before frames are read, because it applies
// pending layout and then gives timed work such as the keyboard's movement time to end. Fixed
// numbers such as 844 and 390 belong to the iPhone 13 Pro that SetUp launches.
class AICoachViewTest : public ::testing::Test {
protected:
    void SetUp() override { launch(UIDeviceProfile::iPhone13Pro()); }
    void TearDown() override {
        root.reset();
        window.reset();
        Foundation::Process::terminate();
    }
    void launch(const UIDeviceProfile& profile) {
        // The old view and window go before the next launch, since tests that loop over devices
        // come here again without TearDown.
        root.reset();
        window.reset();
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        // The profile is set before the window and the view are made, so both are built for this
        // device.
        UIDevice::current()->setProfile(profile);
        window = Foundation::makeShared<UIWindow>();
        window->makeKeyAndVisible();
        root = make<AICoachView::RootView>();
        // The view must have its superview before constraints can refer to it.
        window->addSubview(root);
        root->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
        root->bindInputs()
            .subscribe([this](const std::string& text) { sent.push_back(text); })
            .disposed(bag);
        window->layoutIfNeeded();
        Foundation::RunLoop::main().runUntilIdle();
    }
    [[nodiscard]] const std::shared_ptr<ZTTextView>& field() const {
        return root->sendMessageView->textInputBar()->textView();
    }
    [[nodiscard]] bool sendOn() const {
        return root->sendMessageView->sendButton->isUserInteractionEnabled();
    }
    void settle() {
        window->layoutIfNeeded();
        Foundation::RunLoop::main().advance(1);
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<AICoachView::RootView> root;
    std::vector<std::string> sent;
    Rx::DisposeBag bag;
};

TEST_F(AICoachViewTest, TheMessageBarSendsTrimmedTextWithinThreeHundredCharacters) {
    UIInput::type(field(), "   \n ");
    EXPECT_FALSE(sendOn());
    (void)endEditing(*root, true);
    // Ending the edit drops text made only of blanks, which brings the placeholder back.
    EXPECT_EQ(field()->text(), "");
    EXPECT_FALSE(field()->placeholderLabel()->isHidden());

    UIInput::type(field(), "  a\nb   ");
    EXPECT_TRUE(sendOn());
    settle();
    UIInput::tap(root->sendMessageView->sendButton);
    // Only trailing blanks are cut; the two leading spaces and the inner line break are sent as
    // typed.
    EXPECT_EQ(sent, (std::vector<std::string>{"  a\nb"}));
    EXPECT_EQ(field()->text(), "");
    // Sending empties the field, and an empty field turns the button off again.
    EXPECT_FALSE(sendOn());

    UIInput::paste(field(), std::string(500, 'x'));
    // A paste that is too long is cut to the limit, not refused as a whole.
    EXPECT_EQ(field()->text(), std::string(300, 'x'));
    root->sendMessageView->textInputBar()->setText(std::string(298, 'y'));
    // A thumb with its skin tone is one character, so it fits; the letter after it does not.
    UIInput::paste(field(), "\U0001F44D\U0001F3FDz");
    // 298 letters, one thumb and one z make exactly 300. The thumb and its skin tone are two code
    // points, so a count by code points would reach 301 and lose the z.
    EXPECT_EQ(field()->text(), std::string(298, 'y') + "\U0001F44D\U0001F3FD" + "z");
    // The field is full, so one more typed letter changes nothing.
    UIInput::type(field(), "w");
    EXPECT_EQ(field()->text(), std::string(298, 'y') + "\U0001F44D\U0001F3FD" + "z");

    root->sendMessageView->textInputBar()->setText(std::nullopt);
    // The state while an answer is awaited: the button stays off even when there is text to send.
    root->sendMessageView->keyboardAvail = false;
    UIInput::type(field(), "while waiting");
    EXPECT_FALSE(sendOn());
    settle();
    EXPECT_TRUE(UIInput::unreachableReason(*root->sendMessageView->sendButton));
}

TEST_F(AICoachViewTest, ShowsAsManyChipsAsTheDeviceHasRoomFor) {
    struct Row {
        const char* name;
        UIDeviceProfile profile;
        std::size_t chips;
    };
    // A device with an identifier and a height of its own, which supplies the middle case between
    // two and six chips.
    auto mini = UIDeviceProfile::iPhone13();
    mini.machineIdentifier = "iPhone14,4";
    mini.screenSize = {375, 812};
    const Row rows[] = {
        {"iPad", UIDeviceProfile::iPad9(), 6},
        {"iPhone 8", UIDeviceProfile::iPhone8(), 2},
        {"iPhone SE", UIDeviceProfile::iPhoneSE1(), 2},
        {"iPhone 13 mini, 812 points", mini, 4},
        {"iPhone 15, 852 points", UIDeviceProfile::iPhone15(), 6},
    };
    // More questions than any row shows, so the count is set by the device and not by the list.
    const std::vector<std::string> ten = {"q1", "q2", "q3", "q4", "q5",
                                          "q6", "q7", "q8", "q9", "q10"};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        launch(row.profile);
        root->popularView->configure(ten);
        const auto& chips = root->popularView->stackView->arrangedSubviews();
        EXPECT_EQ(chips.size(), row.chips);
        // Each one-line chip is its 22-point line with 4 points above and below, 12 apart.
        root->layoutIfNeeded();
        for (std::size_t i = 0; i < chips.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(chips[i]->frame().height(), 30);
            if (i == 0) continue;
            // The first chip runs from 0 to 30, so the second must start at 42.
            EXPECT_DOUBLE_EQ(chips[i]->frame().minY(), chips[i - 1]->frame().maxY() + 12);
        }
    }
    // The view of the last row is still in place here, and its chips are laid out before one is
    // tapped.
    root->popularView->stackView->layoutIfNeeded();
    settle();
    const auto chip = std::dynamic_pointer_cast<AICoachView::PopularView::ItemView>(
        root->popularView->stackView->arrangedSubviews().front());
    ASSERT_TRUE(chip);
    UIInput::tap(chip->button);
    // sent is not cleared by launch(), so a single entry also shows that building the chips sent
    // nothing.
    EXPECT_EQ(sent, (std::vector<std::string>{"q1"}));
}

// The iPhone 13 and the 13 Pro have the same screen size in points, so the line break has to
// follow the model and not the size. A negative logoTop means that the logo starts above the top
// of the block it belongs to.
TEST_F(AICoachViewTest, TheWelcomeBlockBreaksBeforeTheTermsOnlyOnAnIPhone13) {
    struct Row {
        const char* name;
        UIDeviceProfile profile;
        bool lineBreak;
        CGFloat logoTop;
    };
    const Row rows[] = {
        {"iPhone 13", UIDeviceProfile::iPhone13(), true, -45},
        {"iPhone 13 Pro", UIDeviceProfile::iPhone13Pro(), false, -45},
        {"iPhone 8", UIDeviceProfile::iPhone8(), false, -60},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        launch(row.profile);
        const auto& text = root->welcomeView->termsLabel->text();
        EXPECT_EQ(text.find("the \nterms of use") != std::string::npos, row.lineBreak);
        // The no-break space keeps these two words on one line on every device in the table.
        EXPECT_NE(text.find("using\u00A0the AI Chat"), std::string::npos);
        // The text is there as soon as the view is built, but the logo's frame needs a layout
        // first.
        settle();
        EXPECT_DOUBLE_EQ(root->welcomeView->imageView->frame().origin.y, row.logoTop);
    }
}

TEST_F(AICoachViewTest, ReloadRebuildsTheBubblesAndPlacesTheHeaderAndTheColumn) {
    root->reload({{{1}, Sender::user, "Q"}, {{2}, Sender::bot, "A"}, {{3}, Sender::thinking, ""}});
    settle();
    EXPECT_FALSE(root->headerView->isHidden());
    const auto& arranged = root->stackView()->arrangedSubviews();
    // Two fixed views and three chat lines; the lines start at index 2 in the order they were
    // given.
    ASSERT_EQ(arranged.size(), 5u);
    EXPECT_TRUE(std::dynamic_pointer_cast<AICoachView::ChatUserItem>(arranged[2]));
    EXPECT_TRUE(std::dynamic_pointer_cast<AICoachView::ChatBotItem>(arranged[3]));
    EXPECT_TRUE(std::dynamic_pointer_cast<AICoachView::ChatBotThinkingItem>(arranged[4]));
    const auto scroll = root->scrollView;
    // The column rests at its end with 16 points to spare: content 1000 high in a frame of 700
    // would give an offset of 316.
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y, scroll->contentSize().height + 16 -
                                                    scroll->frame().size.height);

    root->reload({});
    settle();
    EXPECT_TRUE(root->headerView->isHidden());
    EXPECT_EQ(root->stackView()->arrangedSubviews().size(), 2u);
    // With no lines the column goes back to its very top, which lies above zero by the inset.
    EXPECT_DOUBLE_EQ(scroll->contentOffset().y, -AICoachView::RootView::topInset);
    // Scrolling alone can show the header over an empty chat. The limit is strict: 41 shows it and
    // 40 hides it.
    scroll->setContentOffset({0, 41});
    EXPECT_FALSE(root->headerView->isHidden());
    scroll->setContentOffset({0, 40});
    EXPECT_TRUE(root->headerView->isHidden());
}

TEST_F(AICoachViewTest, TheKeyboardLiftsTheBarAndTheContentFromTheOffsetSavedFirst) {
    // Thirty lines make the column long enough to scroll by the keyboard's height without meeting
    // its end.
    std::vector<AICoachChatItem> lines;
    for (int i = 0; i < 30; ++i)
        lines.push_back({{1.0 + i}, i % 2 ? Sender::bot : Sender::user, "line " + std::to_string(i)});
    root->reload(lines);
    settle();
    root->scrollView->setContentOffset({0, 200});
    const auto bar = root->sendMessageView;
    // Measured in the window, because the keyboard's height is counted from the bottom of the
    // window.
    const auto barBottom = [&] { return bar->convert(bar->bounds(), window.get()).maxY(); };
    EXPECT_DOUBLE_EQ(barBottom(), 844 - 85);
    UIInput::type(field(), "a");
    settle();
    ASSERT_TRUE(AICoachView::RootView::savedContentOffset());
    // The saved value is the offset from before the lift, so closing the keyboard can return to
    // it.
    EXPECT_DOUBLE_EQ(AICoachView::RootView::savedContentOffset()->y, 200);
    EXPECT_DOUBLE_EQ(barBottom(), 844 - UIKeyboard::height());
    // The bar already stood 85 points above the bottom, so the content moves by the rest only: a
    // keyboard 300 high would take 200 to 415.
    EXPECT_DOUBLE_EQ(root->scrollView->contentOffset().y, 200 + UIKeyboard::height() - 85);
    EXPECT_DOUBLE_EQ(bar->frame().size.height, root->sendMessageView->textInputBar()->frame().size.height + 16);

    (void)endEditing(*root, true);
    // A moment after the edit ends the content has not moved yet; the return to 200 comes later
    // and not in the same step.
    Foundation::RunLoop::main().advance(0.005);
    EXPECT_DOUBLE_EQ(root->scrollView->contentOffset().y, 200 + UIKeyboard::height() - 85);
    settle();
    EXPECT_DOUBLE_EQ(root->scrollView->contentOffset().y, 200);
    EXPECT_DOUBLE_EQ(barBottom(), 844 - 85);
    // The saved offset is cleared after use, so the next keyboard saves the position of its own
    // time.
    EXPECT_FALSE(AICoachView::RootView::savedContentOffset());
}

TEST_F(AICoachViewTest, ALongPressOffersCopyAloneAndCopiesTheWholeAnswer) {
    root->reload({{{1}, Sender::bot, "Sleep well.\nMove more."}});
    settle();
    const auto bubble =
        std::dynamic_pointer_cast<AICoachView::ChatBotItem>(root->stackView()->arrangedSubviews().back());
    ASSERT_TRUE(bubble);
    int taps = 0;
    bubble->tapped.asObservable().subscribe([&](const auto&) { ++taps; }).disposed(bag);
    // Too short for the menu, so lifting the finger counts as an ordinary tap.
    UIInput::longPress(bubble, 0.5);
    EXPECT_FALSE(UIMenuController::shared()->isMenuVisible());
    // Just over the limit, which ties the check to the constant and not to a fixed time.
    UIInput::longPress(bubble, AICoachView::ChatBotItem::copyPressDuration + 0.05);
    const auto menu = UIMenuController::shared();
    ASSERT_TRUE(menu->isMenuVisible());
    EXPECT_EQ(menu->menuItems(), std::vector<UIEditAction>{UIEditAction::copy});
    // The short press's lift was a tap; the lift under the menu was not.
    EXPECT_EQ(taps, 1);
    // While the menu is up, the button's own action is ignored as well.
    bubble->button->sendActions(UIControl::Event::touchUpInside);
    EXPECT_EQ(taps, 1);
    ASSERT_TRUE(menu->choose(UIEditAction::copy));
    // The whole message is copied, including its line break.
    EXPECT_EQ(UIPasteboard::general()->string(), "Sleep well.\nMove more.");
    EXPECT_FALSE(menu->isMenuVisible());
    // Once the menu is gone, taps count again.
    bubble->button->sendActions(UIControl::Event::touchUpInside);
    EXPECT_EQ(taps, 2);
}

TEST_F(AICoachViewTest, APictureOfTheChatShowsTheUserBoxFlushRightWithItsSquareCorner) {
    root->reload({{{1}, Sender::user, "How do I sleep better?"}, {{2}, Sender::bot, "Rest."}});
    settle();
    const auto box = std::dynamic_pointer_cast<AICoachView::ChatUserItem>(
        root->stackView()->arrangedSubviews()[2]);
    ASSERT_TRUE(box);
    // Converted to the window because the picture is taken of the window.
    const auto frame = box->borderView->convert(box->borderView->bounds(), window.get());
    EXPECT_DOUBLE_EQ(frame.maxX(), 390 - 16);
    const auto png = std::filesystem::path(::testing::TempDir()) / "coach-chat.png";
    // The file is only for looking at; the checks below read the image made in memory.
    UIViewRendering::writePNG(*window, png, 1);
    // At scale 1 one point is one pixel, so frame coordinates can be used as pixel positions.
    const auto image = UIViewRendering::image(*window, 1)->cgImage();
    const auto at = [&](CGFloat x, CGFloat y) {
        // Fractions are cut off to find the pixel, and value() throws when the image has no colour
        // there.
        return image->colorAt(static_cast<std::size_t>(x), static_cast<std::size_t>(y)).value();
    };
    const auto grey = UIColor::named("secondary_light_gray").value().cgColor();
    const auto near = [](const CGColor& a, const CGColor& b) {
        // Each channel may differ by less than 0.02, about 5 steps of 255, which allows for
        // rounding in the drawing.
        return std::abs(a.red - b.red) < 0.02 && std::abs(a.green - b.green) < 0.02 &&
               std::abs(a.blue - b.blue) < 0.02;
    };
    // The bottom-right corner is square; the top-right one is rounded off to the background.
    EXPECT_TRUE(near(at(frame.maxX() - 1, frame.maxY() - 1), grey));
    EXPECT_FALSE(near(at(frame.maxX() - 1, frame.minY()), grey));
    // Two points under the top edge, halfway across, is inside the fill and above the text.
    EXPECT_TRUE(near(at(frame.midX(), frame.minY() + 2), grey));
}

} // namespace
