#include "Backend/Firestore.hpp"
#include "Backend/Messaging.hpp"
#include "Foundation/Shared.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using Backend::FieldMap;
using Backend::FieldValue;
using Backend::Firestore;
using Backend::FirestoreError;
using Backend::FirestoreOperation;
using Backend::FirestoreRules;
using Backend::FirestoreSource;
using Backend::FirestoreWriteRequest;
using Code = Backend::FirestoreError::Code;
using Foundation::Process;
using Foundation::RunLoop;
using Json = nlohmann::json;

namespace {

class FirestoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Process::terminate(); }

    static std::exception_ptr write(const std::function<void(Backend::WriteCompletion)>& call) {
        std::exception_ptr result;
        bool done = false;
        call([&](std::exception_ptr error) {
            result = error;
            done = true;
        });
        EXPECT_FALSE(done) << "never answered inside the call";
        RunLoop::main().runUntilIdle();
        EXPECT_TRUE(done);
        return result;
    }

    static std::vector<std::string> ids(const Backend::Query& query) {
        std::vector<std::string> result;
        query.getDocuments([&](const auto& snapshot, std::exception_ptr) {
            for (const auto& document : snapshot->documents)
                result.push_back(document.documentID());
        });
        RunLoop::main().runUntilIdle();
        return result;
    }

    // The code of the FirestoreError in `error`; none without an error.
    static std::optional<Code> codeOf(std::exception_ptr error) {
        if (!error) return std::nullopt;
        try {
            std::rethrow_exception(error);
        } catch (const FirestoreError& e) {
            return e.code();
        } catch (...) {
            ADD_FAILURE() << "not a FirestoreError";
        }
        return std::nullopt;
    }

    static Json read(const Backend::DocumentReference& reference) {
        Json data;
        reference.getDocument([&](const auto& snapshot, std::exception_ptr) {
            data = snapshot->exists() ? snapshot->data() : Json();
        });
        RunLoop::main().runUntilIdle();
        return data;
    }
};

TEST_F(FirestoreTest, ComposedAndWalkedPathsNameTheSameCollection) {
    const auto db = Firestore::firestore();
    const auto composed = db->collection("community/p1/comments");
    const auto walked = db->collection("community").document("p1").collection("comments");
    EXPECT_EQ(composed, walked);
    EXPECT_EQ(composed.collectionID(), "comments");
    EXPECT_EQ(walked.document("c7").collection("external_replies").path(),
              "community/p1/comments/c7/external_replies");

    ASSERT_FALSE(write([&](auto done) { composed.document("c1").setData({{"n", 1}}, done); }));
    EXPECT_EQ(read(walked.document("c1")), (Json{{"n", 1}}));
    EXPECT_EQ(walked.document("c1").parent(), composed);
}

TEST_F(FirestoreTest, IdsAndPathsMustBeWholeSegments) {
    const auto db = Firestore::firestore();
    const auto posts = db->collection("community");
    for (const std::string id : {"a/b", "", ".", "..", "../community"}) {
        SCOPED_TRACE(id);
        EXPECT_THROW((void)posts.document(id), FirestoreError);
    }
    for (const std::string path : {"", "community/p1", "community//comments", "a/../b"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW((void)db->collection(path), FirestoreError);
    }
    EXPECT_THROW((void)db->document("community"), FirestoreError);
    EXPECT_NO_THROW((void)posts.document("p?1#x"));
}

TEST_F(FirestoreTest, AddedDocumentsGetTheirOwnIdsAndSurviveARelaunch) {
    const auto votes = Firestore::firestore()->collection("votes");
    std::vector<Backend::DocumentReference> added;
    for (int i = 0; i < 2; ++i)
        ASSERT_FALSE(write([&](auto done) {
            added.push_back(votes.addDocument({{"i", i}}, done));
        }));
    EXPECT_NE(added[0].documentID(), added[1].documentID());

    Process::relaunch();

    const auto again = Firestore::firestore()->collection("votes");
    EXPECT_EQ(read(again.document(added[1].documentID())), (Json{{"i", 1}}));
    EXPECT_EQ(ids(again).size(), 2u);
}

TEST_F(FirestoreTest, QueriesOrderStartAfterAndLimit) {
    const auto posts = Firestore::firestore()->collection("community");
    const std::vector<std::pair<std::string, Json>> documents = {
        {"a", {{"date", 3}, {"likes", 1}}},
        {"b", {{"date", 5}, {"likes", 1}}},
        {"c", {{"date", 4}, {"likes", 2}}},
        {"d", {{"likes", 9}}},
        {"e", {{"date", 5}, {"likes", 0}}}};
    for (const auto& [id, data] : documents)
        ASSERT_FALSE(write([&, &id = id, &data = data](auto done) {
            posts.document(id).setData(data, done);
        }));
    ASSERT_FALSE(write([&](auto done) {
        posts.document("a").collection("comments").document("x").setData({{"date", 9}}, done);
    }));

    const auto newest = posts.order("date", true);
    EXPECT_EQ(ids(newest), (std::vector<std::string>{"b", "e", "c", "a"}))
        << "no date, not listed; equal dates by id; subcollections not listed";
    EXPECT_EQ(ids(posts.order("likes", true).order("date")),
              (std::vector<std::string>{"c", "a", "b", "e"}))
        << "every ordered field must be there";

    std::vector<Backend::DocumentSnapshot> firstPage;
    newest.limit(2).getDocuments(
        [&](const auto& snapshot, std::exception_ptr) { firstPage = snapshot->documents; });
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(firstPage.size(), 2u);
    EXPECT_EQ(ids(newest.start(firstPage.back()).limit(2)), (std::vector<std::string>{"c", "a"}));
}

TEST_F(FirestoreTest, FailedWriteChangesNothing) {
    const auto db = Firestore::firestore();
    const auto doc = db->collection("reports").document("r1");
    ASSERT_FALSE(write([&](auto done) { doc.setData({{"v", 1}}, done); }));
    db->setFailsWrites(true);

    const auto failed = write([&](auto done) { doc.setData({{"v", 2}}, done); });
    const auto deleteFailed = write([&](auto done) { doc.deleteDocument(done); });
    const auto notObject = write([&](auto done) {
        db->setFailsWrites(false);
        doc.setData(Json::array({1}), done);
    });

    EXPECT_TRUE(failed);
    EXPECT_TRUE(deleteFailed);
    EXPECT_THROW(std::rethrow_exception(notObject), FirestoreError);
    EXPECT_EQ(read(doc), (Json{{"v", 1}}));
}

TEST_F(FirestoreTest, DamagedStoreAnswersUnavailableAndIsKeptAsItWas) {
    const auto file = Firestore::firestore()->file();
    std::filesystem::create_directories(file.parent_path());
    const std::string damaged = "{\"documents\": [ not a store";
    std::ofstream(file) << damaged;

    const auto courses = Firestore::firestore()->collection("courses");
    std::exception_ptr readError;
    courses.getDocuments([&](const auto& snapshot, std::exception_ptr error) {
        EXPECT_FALSE(snapshot);
        readError = error;
    });
    const auto writeError = write([&](auto done) {
        courses.document("c1").setData({{"n", 1}}, done);
    });
    RunLoop::main().runUntilIdle();

    for (const auto& error : {readError, writeError}) {
        try {
            std::rethrow_exception(error);
        } catch (const FirestoreError& e) {
            EXPECT_EQ(e.code(), FirestoreError::Code::unavailable);
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos);
        }
    }
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
}

} // namespace

namespace {

// A database of its own with rules that allow any signed-in write to "community" and "votes",
// beside the standard read-only "courses".
class FirestoreRulesTest : public FirestoreTest {
protected:
    void SetUp() override {
        FirestoreTest::SetUp();
        auto rules = Foundation::makeShared<FirestoreRules>(*FirestoreRules::standard());
        rules->allow("community", [](const FirestoreWriteRequest&) { return true; })
            .allow("community/*/comments", [](const FirestoreWriteRequest& request) {
                return request.kind == FirestoreWriteRequest::Kind::set && !request.before &&
                       request.document(request.path.substr(0, request.path.find("/comments")));
            });
        db = Firestore::firestore();
        db->setRules(std::move(rules));
        db->setUserProvider([this] { return user; });
        db->seed(Json{{"courses/doc1", {{"id", "c1"}}}, {"community/p1", {{"likes_count", 2}}}});
    }

    std::shared_ptr<Firestore> db;
    std::optional<std::string> user = "U1";
};

TEST_F(FirestoreRulesTest, WritesNoRuleAllowsFailWithCode7AndChangeNothing) {
    struct Case {
        const char* name;
        std::optional<std::string> user;
        std::string path;
        std::optional<Code> code;
    };
    const Case cases[] = {
        {"courses are read-only", "U1", "courses/doc1", Code::permissionDenied},
        {"a new course too", "U1", "courses/doc2", Code::permissionDenied},
        {"no rule for the collection", "U1", "reports/r1", Code::permissionDenied},
        {"nobody signed in", std::nullopt, "community/p1", Code::permissionDenied},
        {"a rule allows it", "U1", "community/p1", std::nullopt},
        {"a comment under an existing post", "U1", "community/p1/comments/k1", std::nullopt},
        {"a comment under no post", "U1", "community/p9/comments/k1", Code::permissionDenied},
        {"a pattern's * is one segment", "U1", "community/p1/comments/k1/x/y",
         Code::permissionDenied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user = c.user;
        const auto reference = db->document(c.path);
        const auto before = db->storedDocument(c.path);
        const auto error = write([&](auto done) { reference.setData({{"v", 1}}, done); });
        EXPECT_EQ(codeOf(error), c.code);
        const auto expected = c.code ? before : std::optional<FieldMap>(FieldMap{{"v", 1}});
        EXPECT_EQ(db->storedDocument(c.path), expected);
    }
    user = "U1";
    EXPECT_EQ(codeOf(write([&](auto done) { db->document("courses/doc1").deleteDocument(done); })),
              Code::permissionDenied);
    EXPECT_TRUE(db->storedDocument("courses/doc1"));
}

TEST_F(FirestoreRulesTest, ARefusedWriteFailsItsWholeBatch) {
    auto batch = db->batch();
    batch.setData({{"likes_count", 3}}, db->document("community/p1"))
        .setData({{"id", "c9"}}, db->document("courses/doc1"));
    EXPECT_EQ(codeOf(write([&](auto done) { batch.commit(done); })), Code::permissionDenied);
    EXPECT_EQ(db->storedDocument("community/p1"), (FieldMap{{"likes_count", 2}}));
    EXPECT_EQ(db->storedDocument("courses/doc1"), (FieldMap{{"id", "c1"}}));
}

TEST_F(FirestoreTest, TheAppsConfigurationChecksWritesByTheStandardRules) {
    const auto db = Firestore::firestore();
    ASSERT_FALSE(write([&](auto done) {
        db->document("courses/doc1").setData({{"n", 1}}, done);
    })) << "no rules before the configuration";
    Backend::App::configure();
    EXPECT_EQ(codeOf(write([&](auto done) {
                  db->document("courses/doc1").setData({{"n", 2}}, done);
              })),
              Code::permissionDenied);
    EXPECT_EQ(read(db->document("courses/doc1")), (Json{{"n", 1}}));
}

TEST_F(FirestoreTest, PathsWithQuotesAndSQLAreBoundNeverSpliced) {
    const auto db = Firestore::firestore();
    const std::vector<std::string> ids = {
        "it's", "\"quoted\"", "x'; DROP TABLE FirestoreDocument; --", "100%", "a_b", "\\"};
    for (const auto& collection : {std::string("c_"), std::string("c%"), std::string("o'k")})
        for (const auto& id : ids)
            ASSERT_FALSE(write([&](auto done) {
                db->collection(collection).document(id).setData({{"id", id}}, done);
            }));
    ASSERT_FALSE(write([&](auto done) { db->document("ca/x").setData({{"id", "x"}}, done); }));

    for (const auto& collection : {std::string("c_"), std::string("c%"), std::string("o'k")}) {
        SCOPED_TRACE(collection);
        auto sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(this->ids(db->collection(collection)), sorted) << "no wildcard matches another";
        for (const auto& id : ids)
            EXPECT_EQ(read(db->collection(collection).document(id)), (Json{{"id", id}}));
    }
    EXPECT_EQ(this->ids(db->collection("ca")), (std::vector<std::string>{"x"}));
}

TEST_F(FirestoreTest, OwnValuesSurviveARelaunchAndOnlyJSONableOnesGiveData) {
    const FieldMap fields = {{"when", Backend::Timestamp{1700000000, 5}},
                             {"owner", Backend::DocumentPathValue{"users/u1"}},
                             {"inf", std::numeric_limits<double>::infinity()},
                             {"order", 6.0}};
    ASSERT_FALSE(write([&](auto done) {
        Firestore::firestore()->document("courses/bad").setFields(fields, false, done);
    }));
    ASSERT_FALSE(write([&](auto done) {
        Firestore::firestore()->document("courses/good").setFields({{"order", 6.0}}, false, done);
    }));
    Process::relaunch();

    const auto courses = Firestore::firestore()->collection("courses");
    std::vector<Backend::DocumentSnapshot> documents;
    courses.getDocuments(
        [&](const auto& snapshot, std::exception_ptr) { documents = snapshot->documents; });
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(documents[0].fields(), fields);
    EXPECT_THROW((void)documents[0].data(), FirestoreError);
    EXPECT_EQ(documents[1].data(), (Json{{"order", 6}}));
    EXPECT_TRUE(documents[1].data()["order"].is_number_integer());
}

TEST_F(FirestoreTest, MergeIsRecursiveAndUpdateNeedsTheDocument) {
    const auto db = Firestore::firestore();
    const auto vote = db->document("votes/v1");
    ASSERT_FALSE(write([&](auto done) {
        vote.setData({{"results_array", {{"a1", 3}, {"a.b", 1}}}, {"title", "t"}}, done);
    }));
    ASSERT_FALSE(write([&](auto done) {
        vote.setData({{"results_array", {{"a2", 1}, {"a.b", 2}}}}, true, done);
    }));
    EXPECT_EQ(read(vote),
              (Json{{"results_array", {{"a1", 3}, {"a2", 1}, {"a.b", 2}}}, {"title", "t"}}))
        << "keys are literal, other answers kept";
    ASSERT_FALSE(write([&](auto done) {
        db->document("votes/v2").setData({{"n", 1}}, true, done);
    })) << "merge creates a missing document";
    EXPECT_EQ(codeOf(write([&](auto done) {
                  db->document("votes/v3").updateData({{"n", 1}}, done);
              })),
              Code::notFound);
    EXPECT_FALSE(db->storedDocument("votes/v3"));
    EXPECT_FALSE(write([&](auto done) { db->document("votes/v4").deleteDocument(done); }))
        << "deleting a missing document succeeds";
}

TEST_F(FirestoreTest, BatchesApplyAllOrNothing) {
    const auto db = Firestore::firestore();
    db->seed(Json{{"votes/v1", {{"n", 1}}}, {"votes/v2", {{"n", 2}}}});

    EXPECT_FALSE(write([&](auto done) { db->batch().commit(done); })) << "an empty batch commits";

    auto failing = db->batch();
    failing.setData({{"n", 10}}, db->document("votes/v1"))
        .deleteDocument(db->document("votes/v2"))
        .updateData({{"n", 3}}, db->document("votes/missing"));
    EXPECT_EQ(codeOf(write([&](auto done) { failing.commit(done); })), Code::notFound);
    EXPECT_EQ(ids(db->collection("votes")), (std::vector<std::string>{"v1", "v2"}));
    EXPECT_EQ(read(db->document("votes/v1")), (Json{{"n", 1}}));

    db->failNext(FirestoreOperation::commit, Code::unavailable);
    auto injected = db->batch();
    injected.deleteDocument(db->document("votes/v1"));
    EXPECT_EQ(codeOf(write([&](auto done) { injected.commit(done); })), Code::unavailable);
    EXPECT_TRUE(db->storedDocument("votes/v1"));

    auto good = db->batch();
    good.setData({{"n", 10}}, db->document("votes/v1"))
        .updateData({{"m", 1}}, db->document("votes/v1"))
        .deleteDocument(db->document("votes/v2"));
    EXPECT_FALSE(write([&](auto done) { good.commit(done); }));
    EXPECT_EQ(ids(db->collection("votes")), (std::vector<std::string>{"v1"}));
    EXPECT_EQ(read(db->document("votes/v1")), (Json{{"m", 1}, {"n", 10}})) << "in the order given";
}

TEST_F(FirestoreTest, TransactionsReturnTheirResultOrWriteNothing) {
    const auto db = Firestore::firestore();
    db->seed(Json{{"votes/v1", {{"n", 1}}}});
    const auto vote = db->document("votes/v1");
    const auto run = [&](std::function<std::any(Backend::Transaction&)> update) {
        std::pair<std::any, std::exception_ptr> outcome;
        bool done = false;
        db->runTransaction(std::move(update), [&](std::any result, std::exception_ptr error) {
            outcome = {std::move(result), error};
            done = true;
        });
        EXPECT_FALSE(done) << "never answered inside the call";
        RunLoop::main().runUntilIdle();
        EXPECT_TRUE(done);
        return outcome;
    };

    int runs = 0;
    const auto [result, error] = run([&](Backend::Transaction& transaction) -> std::any {
        const auto n = transaction.getDocument(vote).fields().at("n").asInteger();
        if (runs++ == 0) db->seed(Json{{"votes/v1", {{"n", 5}}}}); // changed meanwhile
        transaction.setData({{"n", n + 1}}, vote);
        return n + 1;
    });
    EXPECT_FALSE(error);
    EXPECT_EQ(runs, 2) << "run again over the changed document";
    EXPECT_EQ(std::any_cast<std::int64_t>(result), 6);
    EXPECT_EQ(read(vote), (Json{{"n", 6}}));

    const auto thrown = run([&](Backend::Transaction& transaction) -> std::any {
        transaction.setData({{"n", 100}}, vote);
        throw FirestoreError(Code::aborted, "given up");
    });
    EXPECT_EQ(codeOf(thrown.second), Code::aborted);
    EXPECT_FALSE(thrown.first.has_value());

    int attempts = 0;
    const auto contended = run([&](Backend::Transaction& transaction) -> std::any {
        (void)transaction.getDocument(vote);
        db->seed(Json{{"votes/v1", {{"n", 50 + ++attempts}}}});
        transaction.deleteDocument(vote);
        return {};
    });
    EXPECT_EQ(codeOf(contended.second), Code::aborted);
    EXPECT_EQ(attempts, 5);
    EXPECT_EQ(read(vote), (Json{{"n", 55}})) << "only the other writer's change";
}

TEST_F(FirestoreTest, OfflineServerReadsFailWithCode14) {
    const auto db = Firestore::firestore();
    db->seed(Json{{"courses/doc1", {{"id", "c1"}}}});
    const auto document = db->document("courses/doc1");
    const auto get = [&](FirestoreSource source) {
        std::pair<std::optional<Backend::DocumentSnapshot>, std::exception_ptr> outcome;
        document.getDocument(source, [&](auto snapshot, std::exception_ptr error) {
            outcome = {std::move(snapshot), error};
        });
        std::optional<Backend::QuerySnapshot> page;
        std::exception_ptr pageError;
        db->collection("courses").getDocuments(source, [&](auto snapshot, std::exception_ptr e) {
            page = std::move(snapshot);
            pageError = e;
        });
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(codeOf(pageError), codeOf(outcome.second));
        EXPECT_EQ(static_cast<bool>(page), static_cast<bool>(outcome.first));
        return outcome;
    };

    bool disabled = false;
    db->disableNetwork([&](std::exception_ptr error) {
        EXPECT_FALSE(error);
        disabled = true;
    });
    EXPECT_FALSE(disabled);
    RunLoop::main().runUntilIdle();
    ASSERT_TRUE(disabled);
    EXPECT_FALSE(db->isNetworkEnabled());

    const auto server = get(FirestoreSource::server);
    EXPECT_FALSE(server.first);
    EXPECT_EQ(codeOf(server.second), Code::unavailable);
    for (const auto source : {FirestoreSource::defaultSource, FirestoreSource::cache}) {
        const auto local = get(source);
        ASSERT_TRUE(local.first);
        EXPECT_TRUE(local.first->metadata().isFromCache);
    }

    db->enableNetwork();
    RunLoop::main().runUntilIdle();
    const auto online = get(FirestoreSource::server);
    ASSERT_TRUE(online.first);
    EXPECT_FALSE(online.first->metadata().isFromCache);
}

TEST_F(FirestoreTest, ArrangedAnswersAndLatency) {
    const auto db = Firestore::firestore();
    db->seed(Json{{"courses/doc1", {{"id", "c1"}}}});
    const auto courses = db->collection("courses");
    struct Answer {
        int calls = 0;
        bool snapshot = false;
        std::optional<Code> code;
    };
    const auto query = [&] {
        Answer answer;
        courses.getDocuments([&](auto snapshot, std::exception_ptr error) {
            ++answer.calls;
            answer.snapshot = static_cast<bool>(snapshot);
            answer.code = codeOf(error);
        });
        RunLoop::main().advance(5);
        return answer;
    };

    db->failNext(FirestoreOperation::read, Code::notFound);
    const auto failed = query();
    EXPECT_EQ(failed.calls, 1);
    EXPECT_FALSE(failed.snapshot);
    EXPECT_EQ(failed.code, Code::notFound);

    db->answerNextWithNeither();
    const auto neither = query();
    EXPECT_EQ(neither.calls, 1);
    EXPECT_FALSE(neither.snapshot);
    EXPECT_FALSE(neither.code);

    db->neverAnswerNext(FirestoreOperation::read);
    EXPECT_EQ(query().calls, 0);

    const auto normal = query();
    EXPECT_EQ(normal.calls, 1) << "only the next request";
    EXPECT_TRUE(normal.snapshot);

    db->neverAnswerNext(FirestoreOperation::write);
    bool answered = false;
    db->document("courses/doc2").setData({{"id", "c2"}}, [&](std::exception_ptr) {
        answered = true;
    });
    RunLoop::main().advance(5);
    EXPECT_FALSE(answered);
    EXPECT_FALSE(db->storedDocument("courses/doc2")) << "an unanswered write is not applied";

    db->setLatency(0.5);
    int calls = 0;
    courses.getDocuments([&](auto, std::exception_ptr) { ++calls; });
    RunLoop::main().advance(0.49);
    EXPECT_EQ(calls, 0);
    RunLoop::main().advance(0.01);
    EXPECT_EQ(calls, 1);
}

TEST_F(FirestoreTest, QueryListenersHearEachChangeOfTheirResult) {
    const auto db = Firestore::firestore();
    const auto posts = db->collection("community");
    std::vector<std::vector<std::string>> heard;
    auto registration =
        posts.order("likes", true)
            .limit(2)
            .addSnapshotListener(false, [&](std::optional<Backend::QuerySnapshot> snapshot,
                                            std::exception_ptr error) {
                ASSERT_TRUE(snapshot);
                ASSERT_FALSE(error);
                std::vector<std::string> result;
                for (const auto& document : snapshot->documents)
                    result.push_back(document.documentID());
                heard.push_back(result);
            });
    EXPECT_TRUE(heard.empty()) << "never inside the call";
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(heard, (std::vector<std::vector<std::string>>{{}})) << "one empty snapshot";
    EXPECT_EQ(db->activeListenerCount(), 1u);

    const auto set = [&](const std::string& id, const Json& data) {
        ASSERT_FALSE(write([&](auto done) { posts.document(id).setData(data, done); }));
    };
    set("a", {{"likes", 1}});
    set("b", {{"likes", 3}});
    set("c", {{"likes", 0}});          // below the limit: the result stays
    set("d", {{"title", "no likes"}}); // left out: no field
    set("b", {{"likes", 3}});          // the same values
    posts.document("a").collection("comments").document("x").setData({{"likes", 9}});
    RunLoop::main().runUntilIdle();
    set("c", {{"likes", 2}}); // now in the top two
    EXPECT_EQ(heard, (std::vector<std::vector<std::string>>{{}, {"a"}, {"b", "a"}, {"b", "c"}}));

    posts.document("a").setData({{"likes", 10}});
    registration.remove();
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(heard.size(), 4u) << "a callback queued before remove() is dropped";
    EXPECT_EQ(db->activeListenerCount(), 0u);
}

TEST_F(FirestoreTest, ListenerErrorsAreLastAndTestCallbacksReachTheirListeners) {
    const auto db = Firestore::firestore();
    const auto posts = db->collection("community");
    struct Heard {
        int snapshots = 0;
        int neither = 0;
        int metadata = 0;
        std::optional<Code> error;
    };
    Heard query;
    Heard document;
    auto queryRegistration =
        posts.addSnapshotListener(true, [&](auto snapshot, std::exception_ptr e) {
            if (e)
                query.error = codeOf(e);
            else if (snapshot)
                ++query.snapshots;
            else
                ++query.neither;
        });
    auto documentRegistration =
        posts.document("p1").addSnapshotListener(false, [&](auto snapshot, std::exception_ptr e) {
            if (e)
                document.error = codeOf(e);
            else if (!snapshot)
                ++document.neither;
            else if (snapshot->isMetadataChange())
                ++document.metadata;
            else
                ++document.snapshots;
        });
    RunLoop::main().runUntilIdle();
    db->simulateMetadataChange("community/p1"); // the document listener did not ask for metadata
    db->simulateMetadataChange("community");
    db->simulateEmptyListenerCallback("community");
    db->simulateListenerError("community",
                              std::make_exception_ptr(FirestoreError(Code::unavailable, "lost")));
    posts.document("p1").setData({{"n", 1}});
    RunLoop::main().runUntilIdle();

    EXPECT_EQ(query.snapshots, 2)
        << "the first result and the metadata change, none after the error";
    EXPECT_EQ(query.neither, 1);
    EXPECT_EQ(query.error, Code::unavailable);
    EXPECT_EQ(document.snapshots, 2);
    EXPECT_EQ(document.metadata, 0);
    EXPECT_EQ(db->activeListenerCount(), 1u) << "the errored listener is gone";
    queryRegistration.remove();
    documentRegistration.remove();
}

TEST_F(FirestoreTest, CursorPlacesByTheSnapshotsValues) {
    const auto db = Firestore::firestore();
    db->seed(Json{{"community/a", {{"likes", 5}}},
                  {"community/b", {{"likes", 4.0}}},
                  {"community/c", {{"likes", 3}}},
                  {"community/d", {{"likes", 4}}}});
    const auto newest = db->collection("community").order("likes", true);
    std::vector<Backend::DocumentSnapshot> page;
    newest.limit(2).getDocuments(
        [&](auto snapshot, std::exception_ptr) { page = snapshot->documents; });
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[1].documentID(), "b") << "4.0 and 4 are equal numbers: by id";

    db->seed(Json{{"community/b", {{"likes", 9}}}}); // a like between two page loads
    EXPECT_EQ(ids(newest.start(page.back())), (std::vector<std::string>{"d", "c"}));
}

} // namespace

namespace {

TEST_F(FirestoreTest, RulesKeepRecordsPerUserWithTheWritesTheyAllow) {
    const auto db = Firestore::firestore();
    std::string user = "U1";
    db->setUserProvider([&] { return std::optional<std::string>(user); });
    // One answer per user and poll.
    auto rules = Foundation::makeShared<FirestoreRules>();
    rules->allow("votes", [](const FirestoreWriteRequest& request) {
        const auto key = "answered " + request.path;
        if (request.recorded(key) != 0) return false;
        request.record(key, 1);
        return true;
    });
    db->setRules(rules);
    const auto answer = [&](const std::string& who, bool alsoRefused) {
        user = who;
        auto batch = db->batch();
        batch.setData({{"by", who}}, db->document("votes/v1"));
        if (alsoRefused) batch.setData({{"x", 1}}, db->document("courses/c1"));
        return codeOf(write([&](auto done) { batch.commit(done); }));
    };
    EXPECT_EQ(answer("U1", true), Code::permissionDenied);
    EXPECT_EQ(answer("U1", false), std::nullopt) << "the refused batch's record was dropped";
    EXPECT_EQ(answer("U1", false), Code::permissionDenied) << "a second answer";
    EXPECT_EQ(answer("U2", false), std::nullopt) << "another user's first";

    Process::relaunch();
    const auto again = Firestore::firestore();
    again->setRules(rules);
    again->setUserProvider([] { return std::optional<std::string>("U2"); });
    EXPECT_EQ(codeOf(write([&](auto done) {
                  again->document("votes/v1").setData({{"by", "U2"}}, done);
              })),
              Code::permissionDenied)
        << "kept in the store";
}

} // namespace

namespace {

// Live mode: writers on two global-queue threads and a reader on the main queue share one
// database (each thread through a store handle of its own); the waits only matter when broken.
TEST(LiveFirestoreTest, WritesFromSeveralThreadsAllArrive) {
    Foundation::ProcessOptions options;
    options.clockMode = Foundation::ClockMode::live;
    Process::launch(options);
    Foundation::Console::shared().setEcho(false);
    const auto db = Firestore::firestore();
    constexpr int perWriter = 40;
    std::atomic<int> answered{0};
    std::atomic<int> failed{0};
    for (int writer = 0; writer < 2; ++writer) {
        Foundation::DispatchQueue::global().async([db, writer, &answered, &failed] {
            for (int i = 0; i < perWriter; ++i)
                db->document("votes/w" + std::to_string(writer) + "-" + std::to_string(i))
                    .setData({{"i", i}}, [&](std::exception_ptr error) {
                        if (error) ++failed;
                        ++answered;
                    });
        });
    }
    int snapshots = 0;
    auto registration = db->collection("votes").addSnapshotListener(
        false, [&](auto snapshot, std::exception_ptr) { snapshots += snapshot ? 1 : 0; });
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return answered == 2 * perWriter; }, 20.0));
    EXPECT_EQ(failed, 0);
    std::size_t count = 0;
    db->collection("votes").getDocuments([&](auto snapshot, std::exception_ptr) {
        count = snapshot ? snapshot->documents.size() : 0;
    });
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return count > 0; }, 20.0));
    EXPECT_EQ(count, 2u * perWriter);
    EXPECT_GE(snapshots, 1);
    registration.remove();
    Process::terminate();
}

} // namespace
