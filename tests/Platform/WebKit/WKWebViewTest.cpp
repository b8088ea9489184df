/*
 * Drives a web view against a small HTTP server that runs on its own thread, while the main run
 * loop is turned by hand. A load only starts the work; the tests then run the loop until it is
 * idle, and the outcome shows in the view's page, title, address and back list and in the
 * delegate's calls. The delegate writes each callback down as a string, so kind, address and order
 * are compared together. Other tests use a refused connection, or outcomes set beforehand, in
 * place of a served page.
 */
#include "WebKit/WKWebView.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIGestureRecognizer.hpp"
#include "UIKit/UILabel.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// Three linked pages on 127.0.0.1: /faq links to /faq/a (relative), which links to /b (from the
// root); /b links back to an absolute address.
class PageServer {
public:
    // The routes are registered before the server starts listening. The port is chosen by the
    // system, so test runs side by side do not collide, and the constructor waits until the server
    // is running so that a test can send its first request at once.
    PageServer() {
        // The markup holds what the view has to cope with: an escaped ampersand in the title, a
        // tag nested in a link's text, both kinds of quotes, and a link to a place on the same
        // page.
        server_.Get("/faq", [this](const httplib::Request&, httplib::Response& response) {
            ++requests;
            response.set_content("<html><head><title>Questions &amp; answers</title></head><body>"
                                 "<a href=\"faq/a\">First <b>answer</b></a>"
                                 "<a href='#top'>Top</a></body></html>",
                                 "text/html");
        });
        server_.Get("/faq/a", [this](const httplib::Request&, httplib::Response& response) {
            ++requests;
            response.set_content("<title>Answer A</title><a href=\"/b\">Next</a>", "text/html");
        });
        // The upper-case tag and the line break and spaces in the title must come out as "Answer
        // B"; the link has no text of its own.
        server_.Get("/b", [this](const httplib::Request&, httplib::Response& response) {
            ++requests;
            response.set_content("<TITLE>\n  Answer\n  B </TITLE><a href=\"https://example.org/\">"
                                 "</a>",
                                 "text/html");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    // stop() makes the listening call return so that the join can end; destroying a thread that is
    // still joinable would terminate the program.
    ~PageServer() {
        server_.stop();
        thread_.join();
    }
    // The result of make is dereferenced unchecked, so the path has to form a valid address and
    // start with a slash.
    [[nodiscard]] Foundation::URL url(const std::string& path) const {
        return *Foundation::URL::make("http://127.0.0.1:" + std::to_string(port_) + path);
    }

    // Counted on the server's threads and read by the test, hence atomic.
    std::atomic<int> requests{0};

private:
    httplib::Server server_;
    // Set before the thread starts and not changed afterwards, so reading it needs no lock.
    int port_ = 0;
    std::thread thread_;
};

// An address on this machine where nothing listens (port 1 is a privileged port no test opens),
// so a connection is refused at once.
Foundation::URL closedAddress() { return *Foundation::URL::make("http://127.0.0.1:1/faq"); }

// The first word of an entry tells the outcome: "finish", "fail" for a page that had begun, or
// "provisional" for one that never came.
struct RecordingDelegate : WKNavigationDelegate {
    std::vector<std::string> calls;
    void webViewDidFinish(WKWebView&, const WKNavigation& navigation) override {
        calls.push_back("finish " + navigation.url.absoluteString());
    }
    void webViewDidFail(WKWebView&, const WKNavigation& navigation,
                        const std::exception_ptr&) override {
        calls.push_back("fail " + navigation.url.absoluteString());
    }
    void webViewDidFailProvisionalNavigation(WKWebView&, const WKNavigation& navigation,
                                             const std::exception_ptr& error) override {
        calls.push_back("provisional " + navigation.url.absoluteString());
        EXPECT_TRUE(error);
    }
};

class WKWebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        webView = Foundation::makeShared<WKWebView>();
        webView->setFrame({0, 0, 390, 600});
        delegate = Foundation::makeShared<RecordingDelegate>();
        webView->setNavigationDelegate(delegate);
    }
    // The view goes while the process is still up. One test has already reset the pointer itself,
    // and a second reset does nothing.
    void TearDown() override {
        webView.reset();
        Foundation::Process::terminate();
    }
    // Needed after each load, link or step back before its outcome can be checked.
    static void run() { Foundation::RunLoop::main().runUntilIdle(); }
    // Gives the view's direct subviews in order, labels as their text and buttons in square
    // brackets, so one comparison covers kind, text and position. Other kinds of views are left
    // out.
    [[nodiscard]] std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const auto& view : webView->subviews()) {
            if (const auto label = std::dynamic_pointer_cast<UILabel>(view)) {
                found.push_back(label->text());
            } else if (const auto button = std::dynamic_pointer_cast<UIButton>(view)) {
                found.push_back("[" + button->currentTitle().value_or("") + "]");
            }
        }
        return found;
    }

    std::shared_ptr<WKWebView> webView;
    // The fixture keeps its own reference, so the recorded calls can still be read after the web
    // view is gone.
    std::shared_ptr<RecordingDelegate> delegate;
};

TEST_F(WKWebViewTest, LoadsAPageAndDrawsItsAddressTitleAndLinks) {
    PageServer server;
    const URLRequest request(server.url("/faq"), URLRequest::CachePolicy::useProtocolCachePolicy,
                             60);
    // load() returns its navigation straight away, with the page still to come; the loading flag
    // is up, and the delegate is silent until the run loop turns.
    EXPECT_EQ(webView->load(request).url, server.url("/faq"));
    EXPECT_TRUE(webView->isLoading());
    EXPECT_TRUE(delegate->calls.empty()) << "the delegate hears in a later turn";
    run();
    EXPECT_FALSE(webView->isLoading());
    EXPECT_EQ(delegate->calls, std::vector<std::string>{"finish " + server.url("/faq").absoluteString()});
    EXPECT_EQ(webView->title(), "Questions & answers");
    EXPECT_EQ(webView->url(), server.url("/faq"));
    EXPECT_EQ(webView->requests(), std::vector<URLRequest>{request});
    EXPECT_EQ(texts(), (std::vector<std::string>{server.url("/faq").absoluteString(),
                                                 "Questions & answers", "[First answer]"}))
        << "a link to a place on the same page is no button";
    EXPECT_FALSE(webView->canGoBack());
}

TEST_F(WKWebViewTest, LinksBuildTheBackListAndGoBackWalksIt) {
    PageServer server;
    webView->load(URLRequest(server.url("/faq")));
    run();
    // The index counts the links of the current page. Here "faq/a" replaces the last segment of
    // /faq and gives /faq/a; the next link, "/b", replaces the whole path.
    ASSERT_TRUE(webView->followLink(0));
    run();
    EXPECT_EQ(webView->title(), "Answer A") << "a relative link resolves against the page";
    ASSERT_TRUE(webView->followLink(0));
    run();
    EXPECT_EQ(webView->title(), "Answer B") << "a root link resolves against the host";
    EXPECT_EQ(webView->page()->links,
              (std::vector<WKWebView::Page::Link>{
                  {"https://example.org/", *Foundation::URL::make("https://example.org/")}}))
        << "a link without text shows its address";
    // Three pages were loaded but two are listed, oldest first: the page on show is not part of
    // its own back list.
    ASSERT_EQ(webView->backList().size(), 2u);
    EXPECT_EQ(webView->backList()[0].url, server.url("/faq"));
    EXPECT_EQ(webView->backList()[1].url, server.url("/faq/a"));

    ASSERT_TRUE(webView->goBack());
    run();
    EXPECT_EQ(webView->url(), server.url("/faq/a"));
    EXPECT_TRUE(webView->canGoBack());
    ASSERT_TRUE(webView->goBack());
    run();
    EXPECT_EQ(webView->url(), server.url("/faq"));
    EXPECT_FALSE(webView->canGoBack());
    EXPECT_FALSE(webView->goBack());
    // Three loads forward and two steps back: going back fetches the page again, so the delegate
    // and the server both count 5, and the refused goBack() adds nothing.
    EXPECT_EQ(delegate->calls.size(), 5u);
    EXPECT_EQ(server.requests, 5);
}

TEST_F(WKWebViewTest, ANewLoadCancelsTheOneInProgress) {
    PageServer server;
    webView->load(URLRequest(server.url("/faq")));
    // Started before the run loop has turned, so the first load is still pending. It must leave no
    // delegate call, not even a failure, and no entry in the back list.
    webView->load(URLRequest(server.url("/b")));
    run();
    EXPECT_EQ(delegate->calls, std::vector<std::string>{"finish " + server.url("/b").absoluteString()});
    EXPECT_EQ(webView->title(), "Answer B");
    EXPECT_FALSE(webView->canGoBack());
}

TEST_F(WKWebViewTest, NoAnswerIsAProvisionalFailureThatKeepsTheCurrentPage) {
    PageServer server;
    webView->load(URLRequest(server.url("/faq")));
    run();
    // A page is already on show at this point, which is what lets the test see that a refused
    // connection leaves the address and the history alone.
    const auto closed = closedAddress();
    webView->load(URLRequest(closed));
    run();
    EXPECT_EQ(delegate->calls.back(), "provisional " + closed.absoluteString());
    EXPECT_EQ(webView->url(), server.url("/faq"));
    EXPECT_FALSE(webView->canGoBack()) << "a page that never came is not in the history";

    webView->load(URLRequest(*Foundation::URL::make("ftp://127.0.0.1/file")));
    run();
    EXPECT_EQ(delegate->calls.back(), "provisional ftp://127.0.0.1/file")
        << "an address the network kit does not speak";
}

TEST_F(WKWebViewTest, OutcomesSetInAdvanceAnswerWithoutTheNetwork) {
    PageServer server;
    const auto outcomes = WKWebView::Outcomes::shared();
    const auto base = server.url("/").absoluteString();
    // Outcomes are looked up by address prefix. This one matches every page of the server, the
    // next also matches /faq/a, and the third is longest for /faq/a; /b is left with the first.
    outcomes->set(base, {WKWebView::Outcome::Kind::failProvisional, ""});
    outcomes->set(base + "faq", {WKWebView::Outcome::Kind::finish, "<title>Set</title>"});
    outcomes->set(base + "faq/a", {WKWebView::Outcome::Kind::fail, "<title>Half</title>"});

    webView->load(URLRequest(server.url("/faq")));
    run();
    EXPECT_EQ(webView->title(), "Set");
    webView->load(URLRequest(server.url("/faq/a")));
    run();
    // A failure after the page has begun still takes over the title from the body that was set,
    // unlike a provisional failure.
    EXPECT_EQ(webView->title(), "Half") << "the longest prefix wins; a failed page had begun";
    webView->load(URLRequest(server.url("/b")));
    run();
    EXPECT_EQ(delegate->calls,
              (std::vector<std::string>{"finish " + base + "faq", "fail " + base + "faq/a",
                                        "provisional " + base + "b"}));
    // The server is running and would have answered these addresses, so a count of zero shows that
    // the set outcomes replaced the requests.
    EXPECT_EQ(server.requests, 0);
}

TEST_F(WKWebViewTest, TheBackSwipeFollowsItsFlag) {
    webView->setAllowsBackForwardNavigationGestures(true);
    webView->load(URLRequest(*Foundation::URL::make("http://127.0.0.1:1/")));
    ASSERT_EQ(webView->gestureRecognizers().size(), 1u);
    EXPECT_TRUE(webView->gestureRecognizers()[0]->isEnabled());
    // Turning the flag off disables the recognizer but leaves it attached, so index 0 stays valid.
    webView->setAllowsBackForwardNavigationGestures(false);
    EXPECT_FALSE(webView->gestureRecognizers()[0]->isEnabled());
    // Lets the load started above come to its end before the view is torn down.
    run();
}

TEST_F(WKWebViewTest, AViewGoneBeforeItsAnswerHearsNothing) {
    PageServer server;
    webView->load(URLRequest(server.url("/faq")));
    // The weak pointer has to expire at the reset, with the load still under way, so a pending
    // load must not hold a strong reference to its view. Running the loop afterwards gives the
    // answer a chance to arrive with no view to receive it.
    std::weak_ptr<WKWebView> weak = webView;
    webView.reset();
    EXPECT_TRUE(weak.expired());
    run();
    EXPECT_TRUE(delegate->calls.empty());
}

} // namespace
