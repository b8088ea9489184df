#include "Vitalune/Models/Community/CommunityResponse.hpp"

#include "Foundation/RandomSource.hpp"

std::string CommunityResponse::identity() const {
    return Foundation::RandomSource::shared()->nextUUID().uuidString();
}
