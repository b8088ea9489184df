#include "MessageUI/MFMailComposeViewController.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UILayoutGuide.hpp"

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace {

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (const auto& part : parts) {
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

std::shared_ptr<UILabel> makeLabel(const std::string& text, std::size_t lines) {
    auto label = Foundation::makeShared<UILabel>();
    label->setText(text);
    label->setNumberOfLines(lines);
    label->setFont(UIFont::systemFont(15));
    return label;
}

std::shared_ptr<UIButton> makeButton(const std::string& title) {
    auto button = Foundation::makeShared<UIButton>();
    button->setTitle(title);
    button->setTitleColor(UIColor{0, 0.48, 1, 1});
    return button;
}

// Writes `text` to the first free "mail-N.txt" of `folder` through a temporary file, so a
// failed write leaves no half mail behind.
std::filesystem::path writeToOutbox(const std::filesystem::path& folder, const std::string& text) {
    std::filesystem::create_directories(folder);
    std::filesystem::path target;
    for (int n = 1;; ++n) {
        target = folder / ("mail-" + std::to_string(n) + ".txt");
        if (!std::filesystem::exists(target)) break;
    }
    const auto temporary = std::filesystem::path(target).concat(".part");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) throw std::runtime_error("the outbox file " + temporary.string() + " cannot be written");
    }
    std::filesystem::rename(temporary, target);
    return target;
}

} // namespace

MFMailComposeViewController::MFMailComposeViewController()
    : sendButton(makeButton("Send")), cancelButton(makeButton("Cancel")) {
    setModalPresentationStyle(UIModalPresentationStyle::pageSheet);
}

bool MFMailComposeViewController::canSendMail() {
    return UIDevice::current()->profile().canSendMail;
}

void MFMailComposeViewController::setToRecipients(std::vector<std::string> recipients) {
    toRecipients_ = std::move(recipients);
}

void MFMailComposeViewController::setSubject(std::string subject) {
    subject_ = std::move(subject);
}

void MFMailComposeViewController::setMessageBody(std::string body, bool isHTML) {
    body_ = std::move(body);
    isHTML_ = isHTML;
}

std::string MFMailComposeViewController::outgoingText() const {
    return "To: " + joined(toRecipients_, ", ") + "\nSubject: " + subject_ +
           "\nContent-Type: " + (isHTML_ ? "text/html" : "text/plain") + "\n\n" + body_;
}

bool MFMailComposeViewController::send() {
    if (finished_) return false;
    try {
        sentFile_ = writeToOutbox(Foundation::Process::current().sandboxRoot() / "Library" / "Outbox",
                                  outgoingText());
    } catch (const std::exception&) {
        return finish(MFMailComposeResult::failed, std::current_exception());
    }
    return finish(MFMailComposeResult::sent);
}

bool MFMailComposeViewController::finish(MFMailComposeResult result, std::exception_ptr error) {
    if (finished_) return false;
    finished_ = true;
    if (const auto delegate = delegate_.lock())
        delegate->mailComposeController(*this, result, std::move(error));
    return true;
}

void MFMailComposeViewController::loadView() {
    auto root = Foundation::makeShared<UIView>();
    root->setBackgroundColor(UIColor::whiteColor());
    setView(root);
}

void MFMailComposeViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    const auto root = view();
    const auto to = makeLabel("To: " + joined(toRecipients_, ", "), 1);
    const auto subject = makeLabel("Subject: " + subject_, 1);
    const auto body = makeLabel(body_, 0);
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
             cancelButton, sendButton, to, subject, body})
        root->addSubview(view);
    cancelButton->makeConstraints([root](ConstraintMaker& make) {
        make.top().equalTo(root->safeAreaLayoutGuide()).offset(12);
        make.left().equalToSuperview().offset(16);
    });
    sendButton->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(cancelButton);
        make.right().equalToSuperview().offset(-16);
    });
    to->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(cancelButton->bottomAnchor()).offset(20);
        make.left().right().equalToSuperview().inset(16);
    });
    subject->makeConstraints([to](ConstraintMaker& make) {
        make.top().equalTo(to->bottomAnchor()).offset(12);
        make.left().right().equalTo(to);
    });
    body->makeConstraints([subject](ConstraintMaker& make) {
        make.top().equalTo(subject->bottomAnchor()).offset(20);
        make.left().right().equalTo(subject);
    });
    const std::weak_ptr<MFMailComposeViewController> weak =
        std::static_pointer_cast<MFMailComposeViewController>(shared_from_this());
    sendButton->addTarget(UIControlEvents::touchUpInside, [weak] {
        if (const auto self = weak.lock()) self->send();
    });
    cancelButton->addTarget(UIControlEvents::touchUpInside, [weak] {
        if (const auto self = weak.lock()) self->finish(MFMailComposeResult::cancelled);
    });
}
