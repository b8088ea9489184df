// The mail composer: whether the device can send follows its profile; "Send" leaves the mail as
// one text file in the sandbox's outbox and tells the delegate once; "Cancel" and the results a
// test answers tell it without writing; an outbox that cannot be written gives a failed mail.

#include "MessageUI/MFMailComposeViewController.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIDevice.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace mail_compose_test {

namespace fs = std::filesystem;

// Keeps every delegate call in order. Both lists grow together, so entry n of results and entry n
// of errors describe the same call, and the length of results tells how often the delegate was
// told.
struct Recorder : MFMailComposeViewControllerDelegate {
    void mailComposeController(MFMailComposeViewController&, MFMailComposeResult result,
                               std::exception_ptr error) override {
        results.push_back(result);
        errors.push_back(error);
    }
    std::vector<MFMailComposeResult> results;
    std::vector<std::exception_ptr> errors;
};

class MailComposeTest : public ::testing::Test {
protected:
    // The process is launched first because the outbox path is taken from its sandbox. The view is
    // loaded at the end because tests press the composer's buttons directly.
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        composer = Foundation::makeShared<MFMailComposeViewController>();
        composer->setMailComposeDelegate(recorder);
        composer->setToRecipients({"help@vitalune.test", "b@vitalune.test"});
        composer->setSubject("Vitalune Support");
        composer->setMessageBody("\n\n---\nDevice: unknown", false);
        composer->loadViewIfNeeded();
    }
    void TearDown() override {
        // The composer is released while the process is still running. As a fixture member it
        // would otherwise live on until after terminate().
        composer.reset();
        Foundation::Process::terminate();
    }
    // Only works out the path and creates nothing, so a test can use it to check that the folder
    // does not exist.
    [[nodiscard]] static fs::path outbox() {
        return Foundation::Process::current().sandboxRoot() / "Library" / "Outbox";
    }

    std::shared_ptr<Recorder> recorder = Foundation::makeShared<Recorder>();
    std::shared_ptr<MFMailComposeViewController> composer;
};

TEST_F(MailComposeTest, SendWritesOneTextFileAndFinishesOnce) {
    composer->sendButton->sendActions(UIControlEvents::touchUpInside);
    ASSERT_EQ(recorder->results, std::vector<MFMailComposeResult>{MFMailComposeResult::sent});
    ASSERT_TRUE(composer->sentFile());
    EXPECT_EQ(composer->sentFile()->parent_path(), outbox());
    // Binary mode keeps line endings untranslated, so the comparison below sees the exact bytes
    // written.
    std::ifstream file(*composer->sentFile(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    // Of the four newlines after the content type, the first two end that line and leave the blank
    // line closing the headers; the other two belong to the body set in SetUp().
    EXPECT_EQ(text, "To: help@vitalune.test, b@vitalune.test\nSubject: Vitalune Support\n"
                    "Content-Type: text/plain\n\n\n\n---\nDevice: unknown");
    EXPECT_FALSE(composer->send()) << "a finished composer sends nothing more";
    EXPECT_FALSE(composer->finish(MFMailComposeResult::cancelled));
    EXPECT_EQ(recorder->results.size(), 1u);
    // A default-constructed directory iterator is the end marker, so this counts the entries: one
    // mail, with no temporary file left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(outbox()), fs::directory_iterator()), 1);

    // A second composer's mail goes beside the first.
    const auto next = Foundation::makeShared<MFMailComposeViewController>();
    next->setMessageBody("<b>hi</b>", true);
    // send() is called here without loading the view or setting a delegate, so it must depend on
    // neither.
    ASSERT_TRUE(next->send());
    EXPECT_NE(next->sentFile(), composer->sentFile());
    EXPECT_NE(next->outgoingText().find("Content-Type: text/html\n"), std::string::npos);
}

TEST_F(MailComposeTest, OtherResultsWriteNothing) {
    struct Case {
        const char* name;
        std::function<void(MFMailComposeViewController&)> answer;
        MFMailComposeResult result;
    };
    const Case cases[] = {
        {"cancel button",
         [](MFMailComposeViewController& c) {
             c.cancelButton->sendActions(UIControlEvents::touchUpInside);
         },
         MFMailComposeResult::cancelled},
        {"saved", [](MFMailComposeViewController& c) { c.finish(MFMailComposeResult::saved); },
         MFMailComposeResult::saved},
        {"failed", [](MFMailComposeViewController& c) { c.finish(MFMailComposeResult::failed); },
         MFMailComposeResult::failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by the cases, so old results are dropped to let the comparison
        // below expect exactly one. The composer is new each time because one that has finished
        // does not finish again.
        recorder->results.clear();
        const auto one = Foundation::makeShared<MFMailComposeViewController>();
        one->setMailComposeDelegate(recorder);
        one->loadViewIfNeeded();
        c.answer(*one);
        EXPECT_EQ(recorder->results, std::vector<MFMailComposeResult>{c.result});
        EXPECT_FALSE(one->sentFile());
    }
    // Checked after all three cases: not even the empty folder may be created unless a mail is
    // sent.
    EXPECT_FALSE(fs::exists(outbox()));
}

TEST_F(MailComposeTest, AnOutboxThatCannotBeWrittenFailsTheMail) {
    fs::create_directories(outbox().parent_path());
    // A regular file takes the folder's place, so writing into it fails whatever the user's
    // permissions are. The temporary stream closes at the end of this statement, so the file is in
    // place before send().
    std::ofstream(outbox()) << "a file where the folder goes";
    // True here means that the composer finished, not that the mail went out; the failure is
    // reported through the delegate's result and error.
    EXPECT_TRUE(composer->send());
    ASSERT_EQ(recorder->results, std::vector<MFMailComposeResult>{MFMailComposeResult::failed});
    EXPECT_TRUE(recorder->errors.front());
    EXPECT_FALSE(composer->sentFile());
}

TEST_F(MailComposeTest, CanSendMailFollowsTheDeviceProfile) {
    EXPECT_TRUE(MFMailComposeViewController::canSendMail());
    auto profile = UIDeviceProfile::iPhone13Pro();
    profile.canSendMail = false;
    // The answer is asked for once before this change and once after, so canSendMail() must read
    // the current profile on each call and not keep its first answer.
    UIDevice::current()->setProfile(profile);
    EXPECT_FALSE(MFMailComposeViewController::canSendMail());
}

} // namespace mail_compose_test
