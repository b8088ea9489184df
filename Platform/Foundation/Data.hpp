#pragma once
// Bytes, as the platform's data values hold them (property-list data, device tokens, file
// contents).

#include <cstdint>
#include <vector>

namespace Foundation {

using Data = std::vector<std::uint8_t>;

} // namespace Foundation
