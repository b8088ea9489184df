/*
 * Exercises the share dialog from validation to the answer its delegate hears. A dialog is built
 * from content and a delegate, may be validated, is shown through the shared SocialNetworkKit, and
 * is then answered by completing, failing or cancelling. The answer takes the dialog off the kit
 * at once but reaches the delegate on a later run loop turn, so the tests call runLoop() before
 * they read the delegate's events.
 */
#include "SocialKits/ShareDialog.hpp"
#include "Foundation/Shared.hpp"
#include "SocialKits/SocialKits.hpp"

#include "UIKit/UIImage.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace share_dialog_test {

namespace {

using namespace SocialKits;

// Turns each callback into one line of text, so a test can compare the kind, the detail and the
// number of answers in a single check.
class RecordingDelegate : public ShareDialogDelegate {
public:
    void sharerDidComplete(const std::shared_ptr<ShareDialog>&,
                           const std::map<std::string, std::string>& results) override {
        // A map is ordered by key, so with several results this is the value of the smallest key;
        // with none the line ends after the space.
        events.push_back("completed " +
                         (results.empty() ? std::string() : results.begin()->second));
    }
    void sharerDidFail(const std::shared_ptr<ShareDialog>&, std::exception_ptr error) override {
        // An exception_ptr can be read only by rethrowing it. An error of a type other than
        // ShareError is not caught here and leaves the callback.
        try {
            std::rethrow_exception(error);
        } catch (const ShareError& shareError) {
            events.push_back(std::string("failed ") + shareError.what());
        }
    }
    void sharerDidCancel(const std::shared_ptr<ShareDialog>&) override {
        events.push_back("cancelled");
    }
    std::vector<std::string> events;
};

class ShareDialogTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }

    static void runLoop() { Foundation::Process::current().mainRunLoop().runUntilIdle(); }
    // Content that passes validation, which the tests then spoil in one respect. Passing
    // std::nullopt leaves the link out, which is still valid.
    static PhotoShareContent
    photoContent(std::optional<std::string> link = "https://share.test/s1") {
        PhotoShareContent content;
        content.photos.push_back({Foundation::makeShared<UIImage>(nullptr), true});
        if (link) content.contentURL = Foundation::URL::make(*link);
        return content;
    }
};

TEST_F(ShareDialogTest, ValidateRefusesWhatCannotBeShared) {
    struct Case {
        const char* name;
        PhotoShareContent content;
    };
    auto notOwn = photoContent();
    notOwn.photos.front().isUserGenerated = false;
    auto noImage = photoContent();
    noImage.photos.front().image = nullptr;
    // Each entry breaks one rule, so a refusal points to that rule. The mail link is a well-formed
    // URL whose scheme is refused.
    const Case refused[] = {
        {"no photo", PhotoShareContent{{}, Foundation::URL::make("https://a.test")}},
        {"not the person's photo", notOwn},
        {"photo without image", noImage},
        {"mail link", photoContent("mailto:someone@example.com")}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const auto dialog = Foundation::makeShared<ShareDialog>(nullptr, c.content, nullptr);
        EXPECT_THROW(dialog->validate(), ShareError);
    }
    EXPECT_NO_THROW(
        Foundation::makeShared<ShareDialog>(nullptr, photoContent(), nullptr)->validate());
    EXPECT_NO_THROW(
        Foundation::makeShared<ShareDialog>(nullptr, photoContent(std::nullopt), nullptr)
            ->validate());

    // A failure set on the kit refuses even valid content, so this step comes after the checks
    // that expect no throw. The explicit try lets the test compare the message, which must arrive
    // unchanged.
    SocialNetworkKit::shared()->setValidationFailure("no network account");
    const auto dialog = Foundation::makeShared<ShareDialog>(nullptr, photoContent(), nullptr);
    try {
        dialog->validate();
        ADD_FAILURE() << "validate did not throw";
    } catch (const ShareError& error) {
        EXPECT_STREQ(error.what(), "no network account");
    }
}

TEST_F(ShareDialogTest, EachAnswerReachesTheDelegateOnceOnALaterTurn) {
    struct Case {
        const char* name;
        bool (*answer)(ShareDialog&);
        std::string expected;
    };
    const Case cases[] = {
        {"complete",
         [](ShareDialog& d) {
             return d.complete({{"postId", "p7"}});
         },
         "completed p7"},
        {"fail", [](ShareDialog& d) { return d.fail("offline"); }, "failed offline"},
        {"cancel", [](ShareDialog& d) { return d.cancel(); }, "cancelled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto delegate = Foundation::makeShared<RecordingDelegate>();
        const auto dialog = Foundation::makeShared<ShareDialog>(nullptr, photoContent(), delegate);
        // An answer counts only between show() and the first answer; outside that span the call
        // returns false.
        EXPECT_FALSE(dialog->cancel()) << "answered before it was shown";

        ASSERT_TRUE(dialog->show());
        EXPECT_FALSE(dialog->show());
        EXPECT_EQ(SocialNetworkKit::shared()->presentedShareDialog(), dialog);

        EXPECT_TRUE(c.answer(*dialog));
        // The answer is accepted and the kit has let go of the dialog, yet the delegate has heard
        // nothing until the run loop turns.
        EXPECT_TRUE(delegate->events.empty());
        EXPECT_EQ(SocialNetworkKit::shared()->presentedShareDialog(), nullptr);
        EXPECT_FALSE(dialog->complete()) << "a second answer";
        runLoop();
        // Comparing the whole list also proves that the refused second answer added no event.
        EXPECT_EQ(delegate->events, std::vector<std::string>{c.expected});
    }
}

TEST_F(ShareDialogTest, AGoneDelegateHearsNothingAndTheDialogHoldsNoOwner) {
    auto delegate = Foundation::makeShared<RecordingDelegate>();
    const std::weak_ptr<RecordingDelegate> weakDelegate = delegate;
    const auto dialog = Foundation::makeShared<ShareDialog>(nullptr, photoContent(), delegate);
    ASSERT_TRUE(dialog->show());
    // Drops the sole strong reference the test holds. The weak pointer expires only if the dialog,
    // though on screen, does not own its delegate; the answer is still accepted and must then find
    // nobody to tell.
    delegate.reset();
    EXPECT_TRUE(weakDelegate.expired());
    EXPECT_TRUE(dialog->complete());
    runLoop();
}

} // namespace

} // namespace share_dialog_test
