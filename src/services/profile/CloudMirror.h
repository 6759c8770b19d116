// The player's document in the cloud, which the leaderboards read: its writes, their stamp, its deletion.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Owner.h"
#include "engine/time/DateTime.h"

namespace pellora {

class CloudMirror : public Owner {
public:
    /// Whether no write is under way and the last one that succeeded is more than 24 hours old.
    bool isDue() const;
    /// Keeps it due until a write succeeds, also across restarts.
    void makeDue();

    /// Replaces the document by the current profile. Does nothing without a database, nor once the player
    /// has had the document deleted.
    void write(const std::string& userId);
    /// False, with no answer to come, when there is no database.
    bool remove(const std::string& userId, std::function<void(bool removed)> then);

private:
    void onWritten(int serial, DateTime started, const std::optional<std::string>& error);

    /// Deletions that succeeded or are still running: a write queued behind one would undo it.
    int removals_ = 0;
    /// Each write replaces the whole document, so of several under way only the last one's outcome counts.
    int lastWrite_ = 0;
    bool isWriting_ = false;
};

}  // namespace pellora
