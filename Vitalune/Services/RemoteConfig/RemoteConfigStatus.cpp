/*
 * Writes fetch outcomes and mirrored user properties to a stream as short readable text.
 */
#include "Vitalune/Services/RemoteConfig/RemoteConfigStatus.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigUserProperty.hpp"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const RemoteConfigStatus& status) {
    return out << (status.isSuccess() ? "success(" : "error(") << status.responseTime << ")";
}

std::ostream& operator<<(std::ostream& out, const RemoteConfigUserProperty& property) {
    // The name prints as its position in the enum, so bpNewCard holding true gives "property 6 =
    // true"; inserting an enumerator earlier shifts the numbers.
    out << "property " << static_cast<int>(property.name) << " = ";
    std::visit(
        [&out](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, bool>) {
                out << (value ? "true" : "false");
            } else if constexpr (std::is_same_v<V, RemoteConfigUserProperty::PushPair>) {
                out << value.first << ", " << value.second;
            } else {
                // Takes the two enum payloads; a new alternative in Value needs its own branch or
                // a rawValue overload to compile.
                out << rawValue(value);
            }
        },
        property.value);
    return out;
}
