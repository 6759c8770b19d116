#include "CrowdedServer.h"

#include <fmt/core.h>

#include "support/LeaderboardQueries.h"

namespace pellora {

namespace {

namespace fs = std::filesystem;
using platform::profileCollection;

constexpr int profileCount = 1'000'000;

/// The profiles of `sampleProfile`, made by the server itself: many times faster than a million requests.
constexpr const char* sampleProfiles = R"(
    INSERT INTO pellora.documents (collection, id, body)
    SELECT 'UserProfile_Global', n::text, jsonb_build_object(
        'userId', n::text, 'firstName', 'Guest ' || (1700000000 + n), 'country', 'Country ' || (n % 150),
        'currentOS', 'android', 'installVersion', 100,
        'installDt', to_char(timestamp '2024-01-01 12:00:00' + (n % 700) * interval '1 day', 'YYYY-MM-DD HH24:MI:SS'),
        'maxScore', n::bigint * 618041 % 1000000, 'avatar', '3',
        'hideMe', CASE WHEN n % 50 = 0 THEN 100 ELSE -100 END)
    FROM generate_series(0, $1::integer - 1) AS n)";

/// Changes whenever a kept database would be out of date.
std::string fingerprint() {
    const std::string recipe =
        platform::sampleProfile(profileCount).dump() + sampleProfiles + readAsset("cloud/setup.sql");
    return fmt::format("{:x}", std::hash<std::string>()(recipe));
}

fs::path keptFolder() {
    const fs::path kept = fs::read_symlink("/proc/self/exe").parent_path() / "bench-data-shared";
    const fs::path folder = kept / fingerprint();
    if (!fs::exists(folder)) fs::remove_all(kept);
    fs::create_directories(folder);
    return folder;
}

void fillOnce(const PostgresServer& server) {
    const std::string query =
        "SELECT count(*) FROM pellora.documents WHERE collection = $1 AND id !~ '[^0-9]'";
    if (server.ownerValue(query, {profileCollection}) == std::to_string(profileCount)) return;

    fmt::print(stderr, "Filling the shared server with {} profiles, once\n", profileCount);
    server.ownerValue("DELETE FROM pellora.documents");
    // Counting the players of each score span row by row would take long; the set-up counts them all at once.
    server.ownerValue("ALTER TABLE pellora.documents DISABLE TRIGGER count_spans");
    server.ownerValue(sampleProfiles, {std::to_string(profileCount)});
    server.ownerValue("ALTER TABLE pellora.documents ENABLE TRIGGER count_spans");
    server.runSetup();
    server.ownerValue("VACUUM ANALYZE pellora.documents");
}

}  // namespace

fs::path crowdedServerFolder(const std::string& name) {
    const fs::path folder = keptFolder() / name;
    fs::create_directories(folder);
    return folder;
}

GameServer& crowdedServer() {
    static GameServer server({.databaseSettings = {"shared_buffers=1GB", "max_wal_size=4GB", "fsync=on"},
                              .keptData = keptFolder() / "postgres"});
    static const bool filled = (fillOnce(server.database()), true);
    (void)filled;
    return server;
}

}  // namespace pellora
