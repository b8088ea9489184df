/*
 * Checks how requests and responses print and how header fields are stored. Printed text is meant
 * for logs, so credentials are replaced and bodies appear as a byte count.
 */
#include "Network/Request.hpp"

#include "Network/Response.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace request_tests {

using namespace Network;

namespace {

Request authorisedPatch() {
    Request request(*Foundation::URL::make("https://api.example.test/api/v1/users/u1"));
    request.method = HTTPMethod::patch;
    request.headers.set("Content-Type", "application/json");
    // Lower case on purpose: redaction must match the name in either spelling, yet print it as the
    // caller wrote it.
    request.headers.set("authorization", "Bearer secret-token");
    request.headers.set("Proxy-Authorization", "Basic cHJveHk6cHc=");
    request.body = {'{', '"', 's', '"', ':', '1', '}'};
    return request;
}

TEST(RequestTest, DescriptionRedactsCredentialsAndNeverShowsTheBody) {
    const auto description = redactedDescription(authorisedPatch());

    EXPECT_EQ(description,
              "PATCH https://api.example.test/api/v1/users/u1 Content-Type: application/json; "
              "authorization: <redacted>; Proxy-Authorization: <redacted>; body 7 bytes");
    // Streaming a request must give the same redacted text, so printing one directly does not
    // bypass the redaction.
    std::ostringstream printed;
    printed << authorisedPatch();
    EXPECT_EQ(printed.str(), description);
}

TEST(RequestTest, HeaderNamesMatchWithoutRegardToCase) {
    HTTPHeaders headers;
    headers.set("Content-Type", "text/plain");
    headers.set("content-type", "application/json");
    headers.add("Set-Cookie", "a");
    headers.add("set-cookie", "b");

    EXPECT_EQ(headers.value("CONTENT-TYPE"), "application/json");
    // `set` replaced the first Content-Type despite the different case, while `add` kept both
    // cookies: 1 + 2 = 3 fields. For a repeated name, `value` returns the first.
    EXPECT_EQ(headers.fields.size(), 3u);
    EXPECT_EQ(headers.value("Set-Cookie"), "a");
    EXPECT_FALSE(headers.value("Authorization"));
}

TEST(ResponseTest, PrintsStatusAndSizeButNotTheBody) {
    Response response;
    response.statusCode = 401;
    response.url = Foundation::URL::make("http://127.0.0.1:8080/x");
    response.body = {'s', 'e', 'c', 'r', 'e', 't'};
    std::ostringstream printed;
    printed << response;

    EXPECT_EQ(printed.str(), "401 http://127.0.0.1:8080/x body 6 bytes");
}

} // namespace

} // namespace request_tests
