/*
 * Checks how text is turned into a URL and how a URL is taken apart, first through URL itself and
 * then through URLComponents, which also splits the query into items and builds a URL back. The
 * tables pass text through make, which returns an optional, and compare the parts with the
 * expected ones. An absent part is nullopt while a present but empty one is an empty value, and
 * the tests keep that difference. They share no state, so their order is free.
 */
#include "Foundation/URL.hpp"
#include "Foundation/URLComponents.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Foundation::URL;
using Foundation::URLComponents;
using Foundation::URLQueryItem;

namespace {

TEST(URLTest, ParsesTheGenericParts) {
    struct Case {
        const char* text;
        std::optional<std::string> scheme;
        std::optional<std::string> host;
        std::string path;
        std::optional<std::string> query;
    };
    const Case cases[] = {
        {"https://example.org/a/b?x=1#top", "https", "example.org", "/a/b", "x=1"},
        {"https://user@example.org:8443", "https", "example.org", "", std::nullopt},
        {"vitalune://open/measure", "vitalune", "open", "/measure", std::nullopt},
        {"file:///tmp/a%20b.txt", "file", "", "/tmp/a b.txt", std::nullopt},
        {"https://example.org/dir/", "https", "example.org", "/dir", std::nullopt},
        {"mailto:someone@example.org", "mailto", std::nullopt, "someone@example.org", std::nullopt},
        {"relative/path?q", std::nullopt, std::nullopt, "relative/path", "q"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto url = URL::make(c.text);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->absoluteString(), c.text);
        EXPECT_EQ(url->scheme(), c.scheme);
        EXPECT_EQ(url->host(), c.host);
        EXPECT_EQ(url->path(), c.path);
        EXPECT_EQ(url->query(), c.query);
    }
    EXPECT_EQ(URL::make("https://example.org:8443/")->port(), 8443);
}

TEST(URLTest, RejectsMalformedText) {
    // Near misses as well as nonsense: an escape cut to one digit, a scheme starting with a digit,
    // a port above 65535, a control character and a host outside ASCII.
    for (const auto* text : {"", "https://exa mple.org", "https://example.org/%zz",
                             "https://example.org/%4", "1http://x", "https://host:99999/",
                             "https://host:12ab/", "http://x/\x01", "https://пример.рф"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(URL::make(text), std::nullopt);
    }
}

TEST(URLTest, FileURLsAndAppendedComponents) {
    const auto file = URL::fileURL("/var/data/My Files");
    EXPECT_TRUE(file.isFileURL());
    EXPECT_EQ(file.absoluteString(), "file:///var/data/My%20Files");
    // The name is one path component, so its '?' and '#' have to be escaped; left bare they would
    // start a query and a fragment, and the path would end at "a".
    const auto appended = file.appendingPathComponent("a?b#c.json");
    EXPECT_EQ(appended.path(), "/var/data/My Files/a?b#c.json");
    EXPECT_EQ(appended.query(), std::nullopt);
    EXPECT_EQ(appended.lastPathComponent(), "a?b#c.json");
    EXPECT_EQ(appended.pathExtension(), "json");

    // Appending to the path drops the query of the base: x=1 is gone from the result.
    const auto web = URL::make("https://api.example.org/v1?x=1")->appendingPathComponent("users");
    EXPECT_EQ(web.absoluteString(), "https://api.example.org/v1/users");
    EXPECT_FALSE(web.isFileURL());
}

TEST(URLComponentsTest, SplitsAndDecodesQueryItems) {
    using Items = std::vector<URLQueryItem>;
    struct Case {
        const char* text;
        std::optional<Items> items;
    };
    // Splitting comes before decoding, so "%26=%3D" is the name "&" with the value "=". Only the
    // first '=' separates, '+' stays a plus, and "&&" leaves an item with an empty name and no
    // value.
    const Case cases[] = {
        {"https://x.org/p", std::nullopt},
        {"https://x.org/p?", Items{}},
        {"https://x.org/p?a=1&b=two%20words", Items{{"a", "1"}, {"b", "two words"}}},
        {"https://x.org/p?flag&empty=", Items{{"flag", std::nullopt}, {"empty", ""}}},
        {"https://x.org/p?a=1=2&a=3", Items{{"a", "1=2"}, {"a", "3"}}},
        {"https://x.org/p?a+b=c+d&%26=%3D", Items{{"a+b", "c+d"}, {"&", "="}}},
        {"https://x.org/p?a=1&&b", Items{{"a", "1"}, {"", std::nullopt}, {"b", std::nullopt}}},
        {"https://x.org/p?name=%D0%AF", Items{{"name", "Я"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto components = URLComponents::make(*URL::make(c.text), false);
        ASSERT_TRUE(components);
        EXPECT_EQ(components->queryItems, c.items);
    }
}

TEST(URLComponentsTest, ReadsLinkPartsAndBuildsThemBack) {
    const auto components =
        URLComponents::make("vitalune://open/path%20one?utm_source=mail&code=A%2FB");
    ASSERT_TRUE(components);
    EXPECT_EQ(components->scheme, "vitalune");
    EXPECT_EQ(components->host, "open");
    EXPECT_EQ(components->path, "/path one");
    EXPECT_EQ(URLComponents::make("not a url"), std::nullopt);

    const auto rebuilt = components->url();
    ASSERT_TRUE(rebuilt);
    // Compares components rather than text, so the rebuilt URL may escape "A/B" differently as
    // long as it reads the same.
    EXPECT_EQ(URLComponents::make(*rebuilt), components);

    URLComponents built;
    built.scheme = "https";
    built.host = "example.org";
    built.path = "/search";
    // The '&' and '=' inside the value must come out escaped, or reading the URL back would give
    // two items.
    built.queryItems = std::vector<URLQueryItem>{{"q", "a&b=c d"}, {"flag", std::nullopt}};
    ASSERT_TRUE(built.url());
    EXPECT_EQ(built.url()->absoluteString(), "https://example.org/search?q=a%26b%3Dc%20d&flag");
}

} // namespace
