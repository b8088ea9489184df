// The FAQ page pushed on a navigation stack: the remote "faq_url" loads in its web view, the
// close item steps back through the pages visited before it pops the page, a page that cannot be
// reached says the page is not available until a later page loads, and without an address nothing
// is requested and the page says so at once. The flow reads the remote settings alone.

#include "../ScreenHostTestSupport.hpp"

#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Faq/FaqCoordinator.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIView+Rendering.hpp"

#include <httplib.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace faq_page_test {

using screen_host::ScreenHost;

// Three FAQ pages on 127.0.0.1, each linking to the next; the last links to a closed port.
class FaqServer {
public:
    // The port is bound before the thread starts, so port_ is final by the time url() can be
    // called. The loop at the end holds the constructor until the server runs, and a page
    // requested right after it meets a listening server.
    FaqServer() {
        // Builds the handler of one page. The three texts are captured as bare pointers, which is
        // sound because the callers below pass string literals; a pointer into a temporary string
        // would dangle by the time a request comes.
        const auto page = [this](const char* title, const char* link, const char* text) {
            return [this, title, link, text](const httplib::Request&, httplib::Response& response) {
                // Counted on the server's side, so a page fetched a second time counts again.
                ++requests;
                response.set_content(std::string("<html><head><title>") + title +
                                         "</title></head><body><a href=\"" + link + "\">" + text +
                                         "</a></body></html>",
                                     "text/html");
            };
        };
        server_.Get("/faq", page("Frequent questions", "/faq/measuring", "How do I measure?"));
        server_.Get("/faq/measuring", page("Measuring", "/faq/results", "Reading results"));
        server_.Get("/faq/results", page("Results", "http://127.0.0.1:1/gone", "Gone"));
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    // Stopping makes listen_after_bind() return, which lets the join finish. Without the join,
    // destroying the still joinable thread would end the process through std::terminate.
    ~FaqServer() {
        server_.stop();
        thread_.join();
    }
    // The path must bring its own leading slash, as it is put straight after the port.
    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Atomic because the handlers raise it on the server's threads while the test reads it on its
    // own.
    std::atomic<int> requests{0};

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// The services of a FAQ flow with `url` as the remote "faq_url".
std::function<Dependencies::Services()> withFaqURL(std::optional<std::string> url) {
    // The address is captured by copy, since the returned function runs after this call has ended
    // and its parameter is gone.
    return [url] {
        nlohmann::json organic = nlohmann::json::object();
        // Without a value the key is left out altogether, while an empty string writes the key
        // with an empty text. These are two different remote settings, and the test without an
        // address goes through both.
        if (url) organic["faq_url"] = *url;
        Dependencies::Services services;
        services.remoteConfigService = screen_host::remoteSettings(organic);
        return services;
    };
}

// The FAQ flow pushed on the host's stack and shown.
struct OpenFaq {
    // The flow's result is ignored, but the subscription has to be held: the bag keeps it for as
    // long as this object lives. The clock moves on a second between two settles, so that the page
    // stands on the stack when the constructor returns.
    explicit OpenFaq(const ScreenHost& app) {
        coordinator = make<FaqCoordinator>(app.navigation, app.container);
        app.host->coordinate(coordinator).subscribe([](const auto&) {}).disposed(bag);
        ScreenHost::settle();
        ScreenHost::advance(1);
        ScreenHost::settle();
    }
    [[nodiscard]] FaqView& view() const { return *coordinator->viewController->rootView(); }
    // The same tap either goes back in the web view or pops the page, depending on the pages
    // visited so far, so a test has to count its closes.
    void close() const {
        UIInput::tap(coordinator->viewController->backNavButton->button);
        ScreenHost::settle();
        ScreenHost::advance(1);
        ScreenHost::settle();
    }
    // The link button of the page on show.
    [[nodiscard]] std::shared_ptr<UIButton> link() const {
        // Looks at the web view's direct subviews and takes the first button, which is enough
        // because a served page holds a single link. Null means that no link is on show.
        for (const auto& subview : view().webView()->subviews())
            if (auto button = std::dynamic_pointer_cast<UIButton>(subview)) return button;
        return nullptr;
    }
    // The ASSERT leaves this helper alone, not the test that calls it: with no link on show the
    // failure is recorded and the test goes on with the page unchanged.
    void follow() const {
        const auto button = link();
        ASSERT_TRUE(button);
        UIInput::tap(button);
        ScreenHost::settle();
    }

    std::shared_ptr<FaqCoordinator> coordinator;
    // Declared after the coordinator and so destroyed before it: the subscription ends first, then
    // this reference to the flow goes.
    Rx::DisposeBag bag;
};

// Searches depth first and wants the exact text. Hidden counts for the label itself alone, so a
// visible label inside a hidden parent is still found; the tests check the web view's own
// isHidden() where that matters. The root must not be null.
bool hasLabel(const std::shared_ptr<UIView>& root, const std::string& text) {
    if (const auto label = std::dynamic_pointer_cast<UILabel>(root);
        label && label->text() == text && !label->isHidden())
        return true;
    for (const auto& subview : root->subviews())
        if (hasLabel(subview, text)) return true;
    return false;
}

TEST(FaqPageTest, ShowsThePageAndClosesBackBackThenPops) {
    FaqServer server;
    const ScreenHost app(withFaqURL(server.url("/faq")));
    // Declared outside the inner block, because OpenFaq holds a strong reference to the
    // coordinator and the release can be checked only after that block has ended.
    std::weak_ptr<FaqCoordinator> weak;
    {
        OpenFaq faq(app);
        weak = faq.coordinator;
        ASSERT_EQ(ScreenHost::top(), faq.coordinator->viewController);
        EXPECT_EQ(faq.coordinator->viewController->titleLabel->text(), localized("settings_faq"));
        // A key without a text comes back as itself, and then the title check above would pass
        // with the bare key on both sides.
        EXPECT_NE(localized("settings_faq"), "settings_faq");
        EXPECT_NE(localized("Cannot load url"), "");
        EXPECT_TRUE(UIImage::named("HRVResult/Detail/ico_close"));
        const auto& webView = faq.view().webView();
        // An ASSERT, as the lines below index the first request.
        ASSERT_EQ(webView->requests().size(), 1u);
        EXPECT_EQ(webView->requests()[0].timeoutInterval, 60);
        EXPECT_EQ(webView->requests()[0].cachePolicy,
                  URLRequest::CachePolicy::useProtocolCachePolicy);
        EXPECT_TRUE(hasLabel(webView, "Frequent questions")) << "the page's title shows";
        EXPECT_TRUE(webView->allowsBackForwardNavigationGestures());
        const auto path = ::testing::TempDir() + "faq.png";
        UIWindow::writeScreenPNG(path);
        std::printf("faq: %s\n", path.c_str());

        faq.follow();
        faq.follow();
        EXPECT_TRUE(hasLabel(webView, "Results"));
        faq.close();
        EXPECT_TRUE(hasLabel(webView, "Measuring")) << "the first close goes back";
        faq.close();
        EXPECT_TRUE(hasLabel(webView, "Frequent questions")) << "the second goes back again";
        EXPECT_EQ(ScreenHost::top(), faq.coordinator->viewController);
        faq.close();
        EXPECT_EQ(ScreenHost::top(), app.root) << "the third pops the page";
        // Three pages on the way in, /faq, /faq/measuring and /faq/results, then /faq/measuring
        // and /faq again on the way back: going back fetches the page anew. The close that pops
        // requests nothing.
        EXPECT_EQ(server.requests, 5);
    }
    ScreenHost::settle();
    EXPECT_TRUE(weak.expired()) << "the popped flow is released";
}

TEST(FaqPageTest, APageThatCannotBeReachedShowsTheFailureUntilALaterPageLoads) {
    FaqServer server;
    const ScreenHost app(withFaqURL(server.url("/faq")));
    OpenFaq faq(app);
    const auto& webView = faq.view().webView();
    faq.follow();
    faq.follow();
    faq.follow(); // the closed port
    EXPECT_TRUE(webView->isHidden());
    EXPECT_FALSE(faq.view().emptyTitleLabel->isHidden());
    EXPECT_EQ(faq.view().emptyTitleLabel->text(), "This page is not available right now.");
    const auto path = ::testing::TempDir() + "faq-failed.png";
    UIWindow::writeScreenPNG(path);
    std::printf("faq failed: %s\n", path.c_str());

    // The failed address did not become the current page. The flow still stands on Results, so one
    // step back lands on Measuring and not on Results.
    faq.close();
    EXPECT_FALSE(webView->isHidden()) << "going back loads a page again";
    EXPECT_TRUE(faq.view().emptyTitleLabel->isHidden());
    EXPECT_TRUE(hasLabel(webView, "Measuring"));
}

TEST(FaqPageTest, WithoutAnAddressThePageSaysItIsNotAvailableRequestsNothingAndCloses) {
    for (const std::optional<std::string>& url : {std::optional<std::string>(),
                                                 std::optional<std::string>("")}) {
        SCOPED_TRACE(url ? "empty text" : "no faq_url");
        const ScreenHost app(withFaqURL(url));
        OpenFaq faq(app);
        // An empty text gives no address, just like a missing key, so both rounds expect the same
        // page.
        EXPECT_FALSE(faq.coordinator->viewModel->faqUrl);
        EXPECT_TRUE(faq.view().webView()->requests().empty());
        EXPECT_FALSE(faq.view().emptyTitleLabel->isHidden()) << "not a blank white page";
        EXPECT_TRUE(faq.view().webView()->isHidden());
        // Nothing was visited, so the very first close pops the page.
        faq.close();
        EXPECT_EQ(ScreenHost::top(), app.root);
    }
}

TEST(FaqPageTest, TheViewModelTakesTheAddressAsItStands) {
    // No host is made here, so the test launches the process itself and ends it on its last line.
    // The checks between are EXPECTs, which let a failing run still reach that line.
    Foundation::Process::launch();
    auto settings = MediaSourceSettings::builtInDefaults();
    EXPECT_FALSE(FaqViewModel(settings).faqUrl) << "the built-in settings have none";
    settings._faqURL = "https://help.example.org/faq?lang=en";
    EXPECT_EQ(FaqViewModel(settings).faqUrl,
              Foundation::URL::make("https://help.example.org/faq?lang=en"));
    Foundation::Process::terminate();
}

} // namespace faq_page_test
