#pragma once
// MFMailComposeViewController: the system's mail composer. It shows the recipients, the subject
// and the body it was given, with "Send" and "Cancel". "Send" writes the mail as one text file
// (header lines, a blank line, the body) into the sandbox's "Library/Outbox" and finishes with
// `sent`; "Cancel" finishes with `cancelled`; tests answer any result with finish(). Finishing
// tells the delegate, which dismisses the composer. Whether the device can send mail is its
// profile's. Main queue only.

#include "UIKit/UIViewController.hpp"

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MFMailComposeViewController;
class UIButton;

enum class MFMailComposeResult { cancelled, saved, sent, failed };

class MFMailComposeViewControllerDelegate {
public:
    virtual ~MFMailComposeViewControllerDelegate() = default;

    // `error` is set for a failed mail.
    virtual void mailComposeController(MFMailComposeViewController& controller,
                                       MFMailComposeResult result, std::exception_ptr error) = 0;
};

class MFMailComposeViewController : public UIViewController {
public:
    MFMailComposeViewController();

    // The device profile's `canSendMail`: false where no mail account is set up.
    [[nodiscard]] static bool canSendMail();

    [[nodiscard]] std::shared_ptr<MFMailComposeViewControllerDelegate> mailComposeDelegate() const {
        return delegate_.lock();
    }
    // Held weakly.
    void setMailComposeDelegate(const std::shared_ptr<MFMailComposeViewControllerDelegate>& delegate) {
        delegate_ = delegate;
    }

    [[nodiscard]] const std::vector<std::string>& toRecipients() const { return toRecipients_; }
    void setToRecipients(std::vector<std::string> recipients);
    [[nodiscard]] const std::string& subject() const { return subject_; }
    void setSubject(std::string subject);
    [[nodiscard]] const std::string& messageBody() const { return body_; }
    [[nodiscard]] bool isHTML() const { return isHTML_; }
    void setMessageBody(std::string body, bool isHTML);

    // The text file "Send" writes: "To: ", the recipients joined by ", ", "Subject: ", the subject,
    // "Content-Type: text/plain" (or text/html), a blank line and the body.
    [[nodiscard]] std::string outgoingText() const;
    // The file the last "Send" wrote.
    [[nodiscard]] const std::optional<std::filesystem::path>& sentFile() const { return sentFile_; }

    // "Send": writes the mail into the outbox and finishes with `sent`, or with `failed` when the
    // file cannot be written. False when already finished.
    bool send();
    // Tells the delegate `result` once; false when already finished.
    bool finish(MFMailComposeResult result, std::exception_ptr error = nullptr);

    const std::shared_ptr<UIButton> sendButton;
    const std::shared_ptr<UIButton> cancelButton;

    void loadView() override;
    void viewDidLoad() override;

private:
    std::weak_ptr<MFMailComposeViewControllerDelegate> delegate_;
    std::vector<std::string> toRecipients_;
    std::string subject_;
    std::string body_;
    bool isHTML_ = false;
    bool finished_ = false;
    std::optional<std::filesystem::path> sentFile_;
};
