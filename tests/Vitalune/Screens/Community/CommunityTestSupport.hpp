/*
 * Builds the JSON of posts, comments and polls and wires real services together for the community
 * tests. SetUp launches the process, then makes the remote configuration, the user service and the
 * content service in that order, because the last one is built from the other two; the database is
 * the one the content service owns a handle to. A test seeds that database, makes its model, calls
 * run() to work off the main run loop, and then reads the model, profile() and writes(). A derived
 * fixture must call this SetUp before its own work.
 */
#pragma once
// A process with the content service over its own document database, a stored profile and a
// seeded random source, for the community's models and screens; documents are seeded per test.

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigSessionSource.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Backend/Firestore.hpp"
#include "Backend/RemoteConfig.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RandomSource.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace CommunityTest {

// Ids are padded to two digits, 3 giving "p03" and 12 giving "p12", so up to 99 they sort as text
// in number order. A higher n is also newer by 60 seconds. The document key is not set here; the
// caller picks it in the seed.
inline nlohmann::json post(int n, int likes = 0, int comments = 0) {
    const auto id = std::string("p") + (n < 10 ? "0" : "") + std::to_string(n);
    return {{"id", id},
            {"title", "Seeded post " + id.substr(1)},
            {"body", "Body"},
            {"creationTimeIntervalSince1970", 1'700'000'000 + n * 60},
            {"likes_count", likes},
            {"comments_count", comments}};
}

inline nlohmann::json comment(const std::string& id, int likes, double created) {
    return {{"id", id},          {"body", "Comment " + id}, {"creationTimeIntervalSince1970", created},
            {"avatar_index", 2}, {"likes_count", likes}};
}

// The poll starts without votes and has the fixed answers a1 and a2, which tests use when they
// answer it.
inline nlohmann::json poll(const std::string& id) {
    return {{"id", id},
            {"title", {{"en", "Question " + id}}},
            {"answers", nlohmann::json::array({{{"id", "a1"}, {"title", {{"en", "One"}}}},
                                               {{"id", "a2"}, {"title", {{"en", "Two"}}}}})},
            {"results_array", nlohmann::json::object()}};
}

class Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        // A fixed seed makes random draws, such as the mixing of posts and polls, the same on
        // every run. A test that wants other draws replaces the source before it makes its model.
        Foundation::RandomSource::setShared(Foundation::makeShared<Foundation::RandomSource>(7));
        Backend::RemoteConfig::Seams seams;
        // The fetch error is in place before the service is made, so a fetch fails at once and no
        // test depends on fetched values.
        seams.fetchError = Backend::RemoteConfigError{"offline"};
        Backend::RemoteConfig::shared()->setSeams(seams);
        remote = RemoteConfigService::make(Foundation::makeShared<StandardRemoteConfigSession>());
        userService = Foundation::makeShared<UserService>();
        content = InstaContentService::make(remote, userService);
        db = content->db;
        // profile() dereferences the stored user, so a default one is saved before any test body
        // starts.
        ASSERT_TRUE(userService->save(VitaluneUser{}));
    }
    void TearDown() override {
        content.reset();
        Foundation::Process::terminate();
    }
    static void run() { Foundation::RunLoop::main().runUntilIdle(); }
    // Reads the stored user anew on each call and returns a separate value; changes to it count
    // only after userService->save().
    [[nodiscard]] VitaluneUser profile() const { return VitaluneUser(*userService->storedUserObject()); }
    // The paths and fields of the applied writes, in order.
    [[nodiscard]] std::vector<std::string> writes() const {
        // Entries of the log that were not applied are skipped, and a document written twice is
        // listed twice, so tests can count writes as well as check their order.
        std::vector<std::string> lines;
        for (const auto& write : db->writeLog())
            if (write.applied) lines.push_back(write.path);
        return lines;
    }

    std::shared_ptr<RemoteConfigService> remote;
    std::shared_ptr<UserService> userService;
    std::shared_ptr<InstaContentService> content;
    std::shared_ptr<Backend::Firestore> db;
};

} // namespace CommunityTest
