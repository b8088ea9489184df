/*
 * Drives the user service against a store file on disk and the keychain, then compares the stored
 * rows, the values published to a subscriber and the calls of the registration callback. A
 * relaunch followed by a new service plays the next start of the app, so whatever is read
 * afterwards must have been persisted. Failures are caused beneath the service, by an SQL trigger
 * or by a directory in place of the keychain file. A profile lives in two places, its row and its
 * keychain token, and much of the code is about keeping the two in step.
 */
#include "Vitalune/Services/User/UserService.hpp"

#include "ObjectStore/Database.hpp"
#include "ObjectStore/Transaction.hpp"

#include "Rx/Rx.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Keychain.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The leak tests search the store file, the log and a printed profile for this exact text, so it
// must not occur there for another reason.
constexpr const char* secret = "bearer-7f3a-SECRET-token";

// Within one test, published covers only the current service because makeService() clears it,
// while registeredValues keeps adding up across services.
class UserServiceTest : public ::testing::Test {
protected:
    // Turning the echo off only stops the printing: logged lines are still kept, and tests search
    // them with contains().
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        makeService();
    }
    // The subscription goes first, then the service, and the process last, so neither outlives the
    // process it was made in.
    void TearDown() override {
        bag = Rx::DisposeBag();
        service.reset();
        Foundation::Process::terminate();
    }

    void makeService() {
        // Dropping the old subscription before clearing the list keeps the outgoing service from
        // adding to it. The service itself is destroyed only once its successor has been built.
        bag = Rx::DisposeBag();
        published.clear();
        service = std::make_unique<UserService>(
            [this](bool registered) { registeredValues.push_back(registered); });
        // Subscribing before any load means that the first profile published is recorded too.
        service->user()
            .subscribe([this](const VitaluneUser& user) { published.push_back(user); })
            .disposed(bag);
    }

    // Reads the rows through a separate StorageService instead of asking the service under test.
    // Here legacyToken shows the row's own token column, whereas storedUserObject() also fills in
    // the token held in the keychain.
    [[nodiscard]] std::vector<UserStorageObject> storedObjects() const {
        return UserStorageObject::objectType().objects(
            *StorageService().open(StorageService::Kind::user));
    }

    [[nodiscard]] std::string fileBytes() const {
        std::string bytes;
        const auto path = *StorageService().configuration(StorageService::Kind::user).fileURL;
        // In write-ahead mode SQLite may keep recent commits in the -wal file until a checkpoint,
        // so searching the main file alone could miss them. A file that does not exist simply adds
        // no bytes.
        for (const auto& suffix : {"", "-wal"}) {
            std::ifstream file(path.string() + suffix, std::ios::binary);
            bytes.append(std::istreambuf_iterator<char>(file), {});
        }
        return bytes;
    }

    // Changes the database behind the service's back, over a connection of its own. A failing
    // ASSERT leaves only this helper; the calling test carries on.
    void runSql(const std::string& sql) const {
        const auto path =
            StorageService().configuration(StorageService::Kind::user).fileURL->string();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // Carries just the identity and the token. Profile fields stay unset until a test fills them
    // in, which lets it tell an absent field from a sent one.
    [[nodiscard]] static AuthProfileResponse reply() {
        AuthProfileResponse response;
        response.data.id = "account-1";
        response.data.email = "someone@example.com";
        response.token = secret;
        return response;
    }

    std::unique_ptr<UserService> service;
    std::vector<VitaluneUser> published;
    std::vector<bool> registeredValues;
    // Declared last and therefore destroyed first, so the subscription ends before the list it
    // writes to is gone.
    Rx::DisposeBag bag;
};

TEST_F(UserServiceTest, FirstLaunchCreatesOneDefaultProfileAndTheNextOnlyReadsIt) {
    EXPECT_TRUE(published.empty());
    service->loadOrCreateUser();
    const auto stored = storedObjects();
    ASSERT_EQ(stored.size(), 1u);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].id, stored[0].id);
    EXPECT_FALSE(published[0].age || published[0].gender || published[0].userId);
    EXPECT_GE(*published[0].avatarIndex, 1);
    EXPECT_LE(*published[0].avatarIndex, 11);

    // makeService() emptied the list, so the single publication expected below comes from the
    // second service reading the existing row.
    Foundation::Process::relaunch();
    makeService();
    service->loadOrCreateUser();
    const auto again = storedObjects();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].date, stored[0].date) << "nothing was written";
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0], VitaluneUser(stored[0]));

    // A subscriber that arrives after the load still gets the current profile at once. take(1)
    // completes the subscription, so the reference to this local is not used later.
    std::optional<VitaluneUser> late;
    (void)service->user().take(1).subscribe([&](const VitaluneUser& user) { late = user; });
    EXPECT_EQ(late, published.back());
}

// An absent field in a save means "leave as stored": the second save carries only a gender, and
// age 51 and weight "81.5" from the first one remain. The id of the passed profile is not taken
// over.
TEST_F(UserServiceTest, SavingMergesUnderTheStoredId) {
    service->loadOrCreateUser();
    const auto id = storedObjects()[0].id;
    VitaluneUser change;
    change.id = "ignored";
    change.age = 51;
    change.weight = "81.5";
    EXPECT_TRUE(service->save(change));
    VitaluneUser later;
    later.gender = Gender::female;
    EXPECT_TRUE(service->save(later));
    const auto stored = storedObjects();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].id, id);
    EXPECT_EQ(stored[0].age, 51);
    EXPECT_EQ(stored[0].weight, "81.5");
    EXPECT_EQ(stored[0].gender, "female");
    EXPECT_EQ(published.back(), VitaluneUser(*service->storedUserObject()));
}

TEST_F(UserServiceTest, SignInTakesOverTheReplyAndSignOutClearsOnlyTheIdentity) {
    service->loadOrCreateUser();
    VitaluneUser body;
    body.gender = Gender::male;
    body.weight = "90.0";
    body.symptoms = std::vector<std::string>{"sleep_apnea"};
    body.clinicData = VitaluneUser::ClinicData{};
    body.clinicData->hdlc = 45;
    EXPECT_TRUE(service->save(body));

    auto response = reply();
    // A text that is not recognised counts as absent, so the stored male stays instead of being
    // cleared.
    response.data.gender = "Female";
    response.data.race = "white";
    // The reply has numbers where the profile has text: 70 is stored as "70.0", and 72.5 further
    // down as "72.5".
    response.data.height = 70;
    response.data.age = 38;
    service->storeSignedInUser(response);
    auto user = VitaluneUser(*service->storedUserObject());
    EXPECT_EQ(user.userId, "account-1");
    EXPECT_EQ(user.email, "someone@example.com");
    EXPECT_EQ(user.token, secret);
    EXPECT_EQ(user.gender, Gender::male) << "only the exact lower-case texts count";
    EXPECT_EQ(user.race, Race::white);
    EXPECT_EQ(user.height, "70.0");
    EXPECT_EQ(user.weight, "90.0");
    EXPECT_EQ(user.age, 38);
    EXPECT_EQ(user.symptoms, std::vector<std::string>{"sleep_apnea"});

    response.data.weight = 72.5;
    // Present but empty differs from absent: the first reply had no symptoms and kept sleep_apnea,
    // while this empty list replaces it.
    response.data.symptoms = std::vector<std::string>{};
    service->storeSignedInUser(response);
    user = VitaluneUser(*service->storedUserObject());
    EXPECT_EQ(user.weight, "72.5");
    EXPECT_EQ(user.symptoms, std::vector<std::string>{});

    service->signOut();
    user = VitaluneUser(*service->storedUserObject());
    EXPECT_FALSE(user.userId || user.email || user.token);
    EXPECT_EQ(user.age, 38);
    EXPECT_EQ(user.gender, Gender::male);
    EXPECT_EQ(user.clinicData->hdlc, 45);
    // Signing out must also remove the keychain entry, whose key is derived from the profile id;
    // clearing the row alone would leave the token behind.
    EXPECT_FALSE(Foundation::Keychain::shared()->get(UserService::tokenKey(*user.id)));
    // Both sign-ins report true and the sign-out false. The load and the plain save at the start
    // report nothing.
    EXPECT_EQ(registeredValues, (std::vector<bool>{true, true, false}));
}

TEST_F(UserServiceTest, SignInWithoutAStoredProfileCreatesOne) {
    service->storeSignedInUser(reply());
    const auto stored = service->storedUserObject();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->userId, "account-1");
    EXPECT_EQ(stored->token, secret);
    EXPECT_EQ(published.size(), 1u);
}

// Neither call may create a row, publish or report a registration when no profile exists. Once
// there is one, an empty symptom list clears the stored list.
TEST_F(UserServiceTest, ChangesOfAMissingProfileDoNothing) {
    service->updateSymptoms({"a"});
    service->signOut();
    EXPECT_TRUE(storedObjects().empty());
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(registeredValues.empty());

    service->loadOrCreateUser();
    service->updateSymptoms({"a", "b"});
    EXPECT_EQ(storedObjects()[0].symptoms, (std::vector<std::string>{"a", "b"}));
    service->updateSymptoms({});
    EXPECT_TRUE(storedObjects()[0].symptoms.empty());
}

TEST_F(UserServiceTest, AFailedSaveKeepsTheStoredProfileAndIsReported) {
    service->storeSignedInUser(reply());
    auto body = VitaluneUser(*service->storedUserObject());
    body.age = 44;
    EXPECT_TRUE(service->save(body));
    const auto before = storedObjects();
    const auto publishedBefore = published.size();
    // The trigger is part of the database file, so the service's connection meets it too. ABORT
    // undoes the statement and returns an error, which makes each update of a profile row fail.
    runSql("CREATE TRIGGER fail_update BEFORE UPDATE ON UserStorageObject BEGIN "
           "SELECT RAISE(ABORT, 'disk full'); END;");
    // Lines from the successful save above would otherwise disturb the log checks below.
    Foundation::Console::shared().clear();

    auto signedOut = body;
    // Identity fields are written even when absent, so this save asks for the token's removal. A
    // database rollback does not bring back a keychain entry, hence the entry may not be lost
    // before the row is stored.
    signedOut.token.reset();
    signedOut.age = 45;
    EXPECT_FALSE(service->save(signedOut));
    EXPECT_TRUE(Foundation::Console::shared().contains("[UserService] saving the profile failed"));
    EXPECT_FALSE(Foundation::Console::shared().contains("done"));
    EXPECT_EQ(storedObjects(), before);
    EXPECT_EQ(published.size(), publishedBefore);
    EXPECT_EQ(service->storedUserObject()->token, secret) << "the token survives a failed save";
}

TEST_F(UserServiceTest, TheTokenNeverReachesTheStoreFileOrTheLog) {
    service->storeSignedInUser(reply());
    VitaluneUser body;
    body.email = "someone@example.com";
    body.userId = "account-1";
    body.token = secret;
    body.age = 30;
    EXPECT_TRUE(service->save(body));
    EXPECT_EQ(fileBytes().find(secret), std::string::npos);
    EXPECT_FALSE(Foundation::Console::shared().contains(secret));
    EXPECT_EQ(storedObjects()[0].legacyToken, std::nullopt);

    // A default-made object touches no secure entry.
    const auto id = storedObjects()[0].id;
    const UserStorageObject stray;
    EXPECT_EQ(Foundation::Keychain::shared()->get(UserService::tokenKey(id)), secret);
    std::ostringstream printed;
    // storedUserObject() has the token filled in, so the profile printed here really holds the
    // text that must not appear.
    printed << VitaluneUser(*service->storedUserObject());
    EXPECT_EQ(printed.str().find(secret), std::string::npos);
}

TEST_F(UserServiceTest, APlainTokenOfAnEarlierVersionMovesToTheSecureStore) {
    service->loadOrCreateUser();
    const auto id = storedObjects()[0].id;
    // Puts the token into the row's own column, bypassing the service, which would have sent it to
    // the keychain.
    runSql("UPDATE UserStorageObject SET token = 'legacy-plain-token';");
    Foundation::Process::relaunch();
    makeService();

    // No loadOrCreateUser() is needed: by the end of this first read the token has moved. The read
    // at the end finds the column empty and must get the token from the keychain.
    const auto stored = service->storedUserObject();
    EXPECT_EQ(stored->token, "legacy-plain-token");
    EXPECT_EQ(Foundation::Keychain::shared()->get(UserService::tokenKey(id)), "legacy-plain-token");
    EXPECT_EQ(storedObjects()[0].legacyToken, std::nullopt) << "cleared from the file";
    EXPECT_EQ(service->storedUserObject()->token, "legacy-plain-token");
}

// Puts a directory where the secure store's file belongs: every read and write of it then fails.
void breakSecureStore() {
    const auto file = Foundation::Keychain::shared()->file();
    std::filesystem::remove_all(file);
    // The child keeps the directory from being empty, so a plain remove cannot clear the way for a
    // new file.
    std::filesystem::create_directories(file / "blocked");
}

// Entries from before the break do not come back; the keychain starts out empty.
void repairSecureStore() {
    std::filesystem::remove_all(Foundation::Keychain::shared()->file());
}

TEST_F(UserServiceTest, APlainTokenSurvivesSavesWhileTheSecureStoreFails) {
    service->loadOrCreateUser();
    const auto id = storedObjects()[0].id;
    runSql("UPDATE UserStorageObject SET token = 'legacy-plain-token';");
    // Broken before the new service exists, so the token gets no chance to move and has to be
    // served from the row.
    breakSecureStore();
    Foundation::Process::relaunch();
    makeService();

    EXPECT_EQ(service->storedUserObject()->token, "legacy-plain-token");
    // The profile read back carries the plain token, so this save hands over the very token the
    // row already holds. That succeeds without the keychain, unlike a new token in the next test.
    auto body = VitaluneUser(*service->storedUserObject());
    body.age = 50;
    EXPECT_TRUE(service->save(body)) << "the token stays where it was";
    ASSERT_EQ(storedObjects().size(), 1u);
    EXPECT_EQ(storedObjects()[0].age, 50);
    EXPECT_EQ(storedObjects()[0].legacyToken, "legacy-plain-token");
    EXPECT_EQ(service->storedUserObject()->token, "legacy-plain-token");

    repairSecureStore();
    Foundation::Process::relaunch();
    makeService();
    EXPECT_EQ(service->storedUserObject()->token, "legacy-plain-token");
    EXPECT_EQ(Foundation::Keychain::shared()->get(UserService::tokenKey(id)), "legacy-plain-token");
    EXPECT_EQ(storedObjects()[0].legacyToken, std::nullopt) << "moved once the store works";
}

TEST_F(UserServiceTest, ASaveWhoseTokenCannotBeStoredFailsAndChangesNothing) {
    service->loadOrCreateUser();
    breakSecureStore();
    Foundation::Process::relaunch();
    makeService();
    // Publishes the existing profile, so publishedBefore counts it and a later publication would
    // show.
    service->loadOrCreateUser();
    const auto before = storedObjects();
    const auto publishedBefore = published.size();
    Foundation::Console::shared().clear();

    auto signedIn = VitaluneUser(*service->storedUserObject());
    signedIn.userId = "account-1";
    signedIn.token = secret;
    EXPECT_FALSE(service->save(signedIn));
    EXPECT_TRUE(Foundation::Console::shared().contains("[UserService] saving the profile failed"));
    EXPECT_EQ(storedObjects(), before) << "no profile that looks signed in without its token";
    EXPECT_EQ(published.size(), publishedBefore);

    // Returns no result to test, so the refusal shows in the unchanged rows and the absent userId.
    service->storeSignedInUser(reply());
    EXPECT_EQ(storedObjects(), before);
    EXPECT_FALSE(service->storedUserObject()->userId);
    EXPECT_EQ(fileBytes().find(secret), std::string::npos) << "never written in plain instead";
    EXPECT_FALSE(Foundation::Console::shared().contains(secret));
}

} // namespace
