// The player's document in the cloud, which the leaderboards read: its writes, their stamp, its deletion.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Owner.h"
#include "engine/time/DateTime.h"
#include "platform/cloud/Document.h"

namespace pellora {

class CloudMirror : public Owner {
public:
    /// Whether no write is under way and the last one that succeeded is more than 24 hours old.
    bool isDue() const;
    /// Keeps it due until a write succeeds, also across restarts.
    void makeDue();

    /// Replaces the document by the current profile. Does nothing without a database, nor once the player
    /// has had the document deleted. While a recovery is due, the document is read first.
    void write(const std::string& userId);
    /// The profile on this device was lost or damaged: its best score, name and avatar are to come back from
    /// the document at its next reading, also after a restart. A better best score that it holds is taken
    /// at every reading, so that no write lowers it.
    void recover();
    /// Reads the document as soon as the database is there, if that is still to be done.
    void resumeRecovery();
    /// False, with no answer to come, when there is no database.
    bool remove(const std::string& userId, std::function<void(bool removed)> then);

private:
    /// False when there is no database. `then` is told of a failure, or that the copy was taken.
    bool readCopy(const std::string& userId,
                  std::function<void(const std::optional<std::string>& error)> then);
    void send(int serial, const std::string& userId);
    void takeFromCopy(const std::optional<platform::Document>& copy);
    void onWritten(int serial, DateTime started, const std::optional<std::string>& error);

    /// Deletions that succeeded or are still running: a write queued behind one would undo it.
    int removals_ = 0;
    /// Each write replaces the whole document, so of several under way only the last one's outcome counts.
    int lastWrite_ = 0;
    bool isWriting_ = false;
};

}  // namespace pellora
