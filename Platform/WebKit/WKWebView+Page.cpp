/*
 * Reduces HTML to what the web view shows: a title and a list of links with absolute addresses.
 * parse finds both with regular expressions instead of building a document tree, cleans the
 * matches with plainText and resolves each href against the page's address. Links that cannot be
 * resolved are left out.
 */
#include "WebKit/WKWebView.hpp"

#include <regex>
#include <string_view>

namespace {

// The text of an HTML fragment: tags dropped, the common entities decoded and white space
// collapsed to single spaces.
std::string plainText(const std::string& html) {
    static const std::regex tag("<[^>]*>");
    static const std::regex space("\\s+");
    // Tags become a space, not nothing, so that "a<br>b" reads "a b" and not "ab".
    auto text = std::regex_replace(std::regex_replace(html, tag, " "), space, " ");
    // The ampersand comes last so that text is decoded once: "&amp;lt;" ends as "&lt;", not as
    // "<".
    const std::pair<std::string_view, std::string_view> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "},
        {"&amp;", "&"}};
    for (const auto& [entity, replacement] : entities) {
        for (auto at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + replacement.size())) {
            text.replace(at, entity.size(), replacement);
        }
    }
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// `href` as an absolute address: kept when it has a scheme, else resolved against `base`.
std::optional<Foundation::URL> resolved(const Foundation::URL& base, const std::string& href) {
    // A bare fragment points into the same page, so it gives no link.
    if (href.empty() || href[0] == '#') return std::nullopt;
    if (const auto url = Foundation::URL::make(href); url && url->scheme()) return url;
    if (!base.scheme() || !base.host()) return std::nullopt;
    auto origin = *base.scheme() + "://" + *base.host();
    if (base.port()) origin += ":" + std::to_string(*base.port());
    if (href[0] == '/') return Foundation::URL::make(origin + href);
    const auto& path = base.percentEncodedPath();
    // A relative href replaces what follows the last slash: "b.html" on a page at /docs/a.html
    // becomes /docs/b.html.
    const auto slash = path.rfind('/');
    const auto folder = slash == std::string::npos ? std::string("/") : path.substr(0, slash + 1);
    return Foundation::URL::make(origin + folder + href);
}

} // namespace

WKWebView::Page WKWebView::parse(const Foundation::URL& base, const std::string& html) {
    // [\s\S] also matches line breaks, which a dot would not, and the lazy *? stops at the first
    // closing tag.
    static const std::regex title("<title[^>]*>([\\s\\S]*?)</title\\s*>", std::regex::icase);
    static const std::regex link(
        "<a\\s[^>]*?href\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')[^>]*>([\\s\\S]*?)</a\\s*>",
        std::regex::icase);
    Page page{base, {}, {}};
    if (std::smatch match; std::regex_search(html, match, title)) page.title = plainText(match[1]);
    for (auto it = std::sregex_iterator(html.begin(), html.end(), link);
         it != std::sregex_iterator(); ++it) {
        const auto& match = *it;
        // Group 1 is a double-quoted value, group 2 a single-quoted one. Decoding turns "&amp;"
        // between query parameters back into "&".
        const auto href = plainText(match[1].matched ? match[1].str() : match[2].str());
        const auto url = resolved(base, href);
        if (!url) continue;
        auto text = plainText(match[3]);
        // A link without text, such as one around an image, shows its address instead.
        page.links.push_back({text.empty() ? url->absoluteString() : std::move(text), *url});
    }
    return page;
}
