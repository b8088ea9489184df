/*
 * Writes a request as one line of text, its cache policy as the enumerator's number, counted from
 * 0.
 */
#include "WebKit/URLRequest.hpp"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const URLRequest& request) {
    return out << "URLRequest(" << request.url.absoluteString() << ", cache policy "
               << static_cast<int>(request.cachePolicy) << ", " << request.timeoutInterval
               << " s)";
}
