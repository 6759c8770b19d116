/*
 * Sends a list of scores to the cloud as one batch and reports the ids that it covered. A single
 * loop fills both the batch and the report, so the two list the same players.
 */
#include "meta/leaderboard/ScoreBatch.h"

#include "engine/core/AppLocal.h"
#include "engine/time/Clocks.h"
#include "foundation/dialogs/Messages.h"
#include "foundation/screens/ScreensManager.h"
#include "platform/cloud/Cloud.h"
#include "platform/storage/Files.h"
#include "services/backend/BackendManager.h"

namespace pellora {

void applyActionOnDevOpList(const std::vector<LeaderBoard>& rows, int type) {
    using Tags = BackendManager::Tags;
    platform::Cloud* cloud = BackendManager::cloudStore();
    // With no rows or no cloud store, neither the dialog nor the file entry is made.
    if (rows.empty() || !cloud) return;

    platform::WriteBatch batch;
    std::string report = fmt::format("{}, LB type: {}\n", clocks().now().format("MM/dd/yyyy"), type);
    for (const LeaderBoard& row : rows) {
        report += row.userId.str() + ",\n";
        batch.update(Tags::ProfileCollectionTag, row.userId,
                     {{Tags::UserIdTag, row.userId.str()}, {Tags::MaxScoreTag, row.score}});
    }
    // The outcome arrives in the callback and goes to the log alone; the report below lists what
    // was sent.
    cloud->commit(std::move(batch), appOwner(), [](const platform::Outcome& outcome) {
        if (outcome.error) return logError("Batch update failed: {}", *outcome.error);
        logInfo("Batch update successful!");
    });

    showInfo("score update for ids", fmt::format("total ids: {}\n{}", rows.size(), report));
    platform::files().append("LB_score_updated.txt", report);
}

}  // namespace pellora
