#include "StoreFixture.hpp"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace crash_test {

using namespace ObjectStoreTesting;

namespace {

// A writer process that is killed with SIGKILL while a large transaction is half written (its
// pages already spilled to the log) must leave the last committed state, readable.

class CrashTest : public StoreTest {
protected:
    // Runs `child` in a forked process with the write end of a pipe; returns the read end.
    pid_t spawn(const std::function<void(int)>& child, int& readEnd) {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            try {
                child(fds[1]);
            } catch (...) {
            }
            ::_exit(3);
        }
        ::close(fds[1]);
        readEnd = fds[0];
        return pid;
    }

    static void signal(int fd, char byte) { (void)!::write(fd, &byte, 1); }
    static char awaitSignal(int fd) {
        char byte = 0;
        return ::read(fd, &byte, 1) == 1 ? byte : '\0';
    }
    static void kill(pid_t pid) {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
    }

    // One object per row of a batch, all stamped with the batch's generation and a large payload.
    std::vector<Record> batch(std::int64_t generation, int rows) const {
        std::vector<Record> records;
        for (int i = 0; i < rows; ++i) {
            auto record = sampleRecord("row" + std::to_string(i), generation);
            record.set("bytes", Data(64 * 1024, static_cast<std::uint8_t>(generation)));
            record.set("name", "generation " + std::to_string(generation));
            records.push_back(record);
        }
        return records;
    }

    void expectWholeGeneration(std::int64_t generation, int rows) {
        auto db = open();
        const auto records = db->objects(sample);
        ASSERT_EQ(records.size(), static_cast<std::size_t>(rows));
        for (const auto& record : records) {
            EXPECT_EQ(record["count"], Value(generation));
            EXPECT_EQ(record["name"], Value("generation " + std::to_string(generation)));
            const auto& bytes = record["bytes"].asData();
            ASSERT_EQ(bytes.size(), 64u * 1024);
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), static_cast<std::uint8_t>(generation)),
                      64 * 1024);
        }
    }
};

TEST_F(CrashTest, AWriterKilledInsideATransactionLeavesTheCommittedObjects) {
    constexpr int rows = 80; // about 5 MB: more than SQLite's page cache, so pages spill early
    int fd = -1;
    const pid_t pid = spawn(
        [&](int out) {
            auto db = open();
            db->write([&](Transaction& t) { t.add(batch(1, rows)); });
            db->write([&](Transaction& t) {
                t.add(batch(2, rows));
                signal(out, 'w');
                for (;;)
                    ::pause(); // killed here, mid-transaction
            });
        },
        fd);
    ASSERT_EQ(awaitSignal(fd), 'w');
    // Part of the unfinished transaction is already in the file's log.
    const auto log = fileBytes(directory / "Samples.sqlite-wal");
    EXPECT_GT(std::count(log.begin(), log.end(), '\x02'), 1'000'000);
    kill(pid);
    ::close(fd);
    expectWholeGeneration(1, rows);
}

TEST_F(CrashTest, AWriterKilledBetweenCommitsLeavesOneWholeGeneration) {
    constexpr int rows = 20;
    int fd = -1;
    const pid_t pid = spawn(
        [&](int out) {
            auto db = open();
            for (std::int64_t generation = 1;; ++generation) {
                db->write([&](Transaction& t) { t.add(batch(generation, rows)); });
                if (generation == 3) signal(out, 'c');
            }
        },
        fd);
    ASSERT_EQ(awaitSignal(fd), 'c');
    kill(pid); // somewhere inside a later write or commit
    ::close(fd);
    auto db = open();
    const auto records = db->objects(sample);
    ASSERT_EQ(records.size(), static_cast<std::size_t>(rows));
    const auto generation = records[0]["count"].asInteger();
    EXPECT_GE(generation, 3);
    expectWholeGeneration(generation, rows);
}

} // namespace

} // namespace crash_test
