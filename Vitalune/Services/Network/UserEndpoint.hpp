#pragma once
// The signed-in user's profile and measurements on the server. Every case carries the stored
// profile's server user id and is sent with the bearer credentials. A plain value.

#include "Vitalune/Models/Network/AddMeasurementRequestData.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/Network/Endpoint.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class UserEndpoint final : public Endpoint {
public:
    struct UpdateUser {
        std::string userId;
        std::optional<VitaluneUser> user;
    };
    struct GetUserInfo {
        std::string userId;
    };
    struct GetMeasurements {
        std::string userId;
        std::int64_t page = 1;
        std::int64_t limit = 100;
    };
    struct AddMeasurement {
        std::string userId;
        std::vector<AddMeasurementRequestData> items;
    };
    struct RemoveMeasurement {
        std::string userId;
        std::vector<std::string> measurementIds;
    };
    using Case =
        std::variant<UpdateUser, GetUserInfo, GetMeasurements, AddMeasurement, RemoveMeasurement>;

    explicit UserEndpoint(Case value) : case_(std::move(value)) {}

    // PATCH users/{userId}: the UpdateUserRequestData of `user` with the current environment.
    [[nodiscard]] static UserEndpoint updateUser(std::string userId,
                                                 std::optional<VitaluneUser> user);
    // GET users/{userId}.
    [[nodiscard]] static UserEndpoint getUserInfo(std::string userId);
    // GET users/{userId}/measurement?page=&limit=.
    [[nodiscard]] static UserEndpoint getMeasurements(std::string userId, std::int64_t page,
                                                      std::int64_t limit);
    // POST users/{userId}/measurement: a JSON array of the items that can be encoded, in order.
    // An item with a number that is not finite is left out rather than sent as {}, so that it is
    // never counted as uploaded; the uploader filters with isEncodable() before it marks anything.
    [[nodiscard]] static UserEndpoint addMeasurement(std::string userId,
                                                     std::vector<AddMeasurementRequestData> items);
    // DELETE users/{userId}/measurement with {"data": [ids]}.
    [[nodiscard]] static UserEndpoint removeMeasurement(std::string userId,
                                                        std::vector<std::string> measurementIds);

    [[nodiscard]] const Case& value() const { return case_; }

    [[nodiscard]] std::string path() const override;
    [[nodiscard]] Network::HTTPMethod method() const override;
    [[nodiscard]] std::optional<QueryParameters> queryParameters() const override;
    [[nodiscard]] bool body(nlohmann::ordered_json& json) const override;
    [[nodiscard]] bool carriesCredentials() const override { return true; }
    // A page of measurements: the page's limit of the longest record each, beside the default.
    [[nodiscard]] std::size_t maximumReplySize() const override;

    // A measurement record with its RR intervals: a long session's thousand or so intervals at
    // about twenty characters each, and its other members.
    static constexpr std::size_t maximumMeasurementRecordSize = 64 * 1024;

private:
    Case case_;
};
