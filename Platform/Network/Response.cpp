/*
 * Writes a response as one line; status 200, no address and an empty body give "200 N.A body 0
 * bytes".
 */
#include "Network/Response.hpp"

#include <ostream>

namespace Network {

std::ostream& operator<<(std::ostream& out, const Response& response) {
    out << response.statusCode << ' ';
    if (response.url)
        out << *response.url;
    else
        out << "N.A";
    return out << " body " << response.body.size() << " bytes";
}

} // namespace Network
