// Moves a store's journal into its file away from the thread that commits.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/storage/Sqlite.h"

namespace pellora::platform {

/// Checkpoints a store through a connection and a thread of its own, and then starts the journal afresh
/// there, so that the thread that commits waits for none of the syncs that this takes. SQLite lets the two
/// connections work at once: a checkpoint copies what was committed when it began. The connection that
/// commits must wait for the short write lock that the restart takes (`Sqlite::waitForWriters`).
///
/// Its thread answers nothing, so a frame never waits for it, not even where workers are waited for to keep
/// play repeatable: what the game reads is the same whenever a checkpoint runs.
class JournalMover {
public:
    /// Opens its own connection to a store that has been set up; throws `SqliteError` if it cannot.
    explicit JournalMover(const std::filesystem::path& file);
    /// Lets a checkpoint under way finish; one that has not begun is left to the store's own close.
    ~JournalMover();

    JournalMover(const JournalMover&) = delete;
    JournalMover& operator=(const JournalMover&) = delete;

    /// Asks for a checkpoint. Asking again before it has begun asks for no second one. A checkpoint that
    /// fails loses nothing: the commits wait in the journal.
    void request();
    /// Asks for one and waits for it, for commits that come faster than checkpoints in the background: each
    /// would leave the journal a little longer than the last. True when the journal was moved and restarted.
    bool moveNow();

private:
    void serve();

    Sqlite connection_;
    std::mutex mutex_;
    std::condition_variable changed_;
    /// Checkpoints asked for, begun and ended, counted from the start.
    std::uint64_t asked_ = 0;
    std::uint64_t begun_ = 0;
    std::uint64_t ended_ = 0;
    bool lastMoved_ = false;
    bool stopping_ = false;
    /// Last, so that it starts once the rest is there.
    std::thread thread_;
};

}  // namespace pellora::platform
