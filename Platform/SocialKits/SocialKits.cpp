/*
 * Launch, options and address calls leave their trace in the instance that the current Process
 * shares, and the header's accessors read it back. The launch options, country, state, source
 * application and annotation are dropped.
 */
#include "SocialKits/SocialKits.hpp"

#include "Foundation/Process.hpp"

namespace SocialKits {

std::shared_ptr<SocialNetworkKit> SocialNetworkKit::shared() {
    return Foundation::Process::current().shared<SocialNetworkKit>();
}

void SocialNetworkKit::applicationDidFinishLaunching(const Foundation::Notification::UserInfo&) {
    didFinishLaunching_ = true;
}

void SocialNetworkKit::setDataProcessingOptions(std::vector<std::string> options, int, int) {
    dataProcessingOptions_ = std::move(options);
}

bool SocialNetworkKit::open(const Foundation::URL& url, const std::optional<std::string>&,
                            const std::optional<std::string>&) {
    opened_.push_back(url);
    return false;
}

std::shared_ptr<SignInKit> SignInKit::shared() {
    return Foundation::Process::current().shared<SignInKit>();
}

bool SignInKit::handle(const Foundation::URL& url) {
    handled_.push_back(url);
    // The address is recorded whatever the answer, so handledURLs also lists addresses refused
    // with false.
    return answer_;
}

} // namespace SocialKits
