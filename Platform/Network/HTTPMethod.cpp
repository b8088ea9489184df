#include "Network/HTTPMethod.hpp"

#include <ostream>

namespace Network {

std::string_view rawValue(HTTPMethod method) {
    switch (method) {
    case HTTPMethod::get:
        return "GET";
    case HTTPMethod::post:
        return "POST";
    case HTTPMethod::put:
        return "PUT";
    case HTTPMethod::patch:
        return "PATCH";
    case HTTPMethod::delete_:
        return "DELETE";
    }
    return "GET";
}

std::ostream& operator<<(std::ostream& out, HTTPMethod method) {
    return out << rawValue(method);
}

} // namespace Network
