/*
 * Sorts a failed write into one of four kinds and picks the sentence that the player reads for it.
 * An exception is reduced to an `errno` value and then takes the same switch as a bare one, so
 * both give the same kind. One flag, shared by all kinds, decides whether the sentence is shown.
 */
#include "platform/storage/WriteTrouble.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/core/AppLocal.h"
#include "platform/Notices.h"

namespace pellora::platform {

namespace {
struct Told {
    bool once = false;
};
}  // namespace

WriteTrouble writeTroubleOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return WriteTrouble::DiskFull;
        case EROFS: return WriteTrouble::ReadOnly;
        case EACCES:
        case EPERM: return WriteTrouble::NoPermission;
        default: return WriteTrouble::Failed;
    }
}

WriteTrouble writeTroubleOf(const std::exception& failure) {
    const auto* system = dynamic_cast<const std::system_error*>(&failure);
    if (!system) return WriteTrouble::Failed;
    // Turns a platform's own code into its portable equal. A code without one keeps its category,
    // and its number must not be read as an `errno`.
    const std::error_condition condition = system->code().default_error_condition();
    if (condition.category() != std::generic_category()) return WriteTrouble::Failed;
    return writeTroubleOf(condition.value());
}

const char* toldText(WriteTrouble trouble) {
    switch (trouble) {
        case WriteTrouble::DiskFull: return "Your progress can't be saved: the disk is full.";
        case WriteTrouble::ReadOnly: return "Your progress can't be saved: the disk is read-only.";
        case WriteTrouble::NoPermission:
            return "Your progress can't be saved: the game may not write to its folder.";
        case WriteTrouble::Failed: break;
    }
    return "Your progress can't be saved: the disk would not take it.";
}

void tellWriteTrouble(WriteTrouble trouble) {
    // After a full disk was told, a read-only one stays silent too.
    if (std::exchange(appLocal<Told>().once, true)) return;
    notices().raise(toldText(trouble));
}

}  // namespace pellora::platform
