#include <fstream>

#include <gtest/gtest.h>

#include "platform/cloud/sql/PlayerKeys.h"
#include "support/TempFolder.h"

namespace pellora::platform {
namespace {

TEST(PlayerKeys, AnEntryThatCannotBeReadCostsOnlyItsPlayer) {
    const std::string badSecrets[] = {"\"\xff\"", "NaN", "7", "{}", "\"\\ud800\""};
    for (const std::string& bad : badSecrets) {
        SCOPED_TRACE(bad);
        const TempFolder folder;
        const std::filesystem::path file = folder.path() / playerKeysFile;
        std::ofstream(file) << R"({"first":"kept-1",)"
                            << "\"second\":" << bad << R"(,"third":"kept-3"})";
        PlayerKeys keys(file);
        EXPECT_EQ(keys.secretOf("first"), "kept-1");
        EXPECT_EQ(keys.secretOf("third"), "kept-3");
        EXPECT_FALSE(keys.secretOf("second").empty());
    }

    // A file whose structure cannot be read stays for a person to look at.
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / playerKeysFile;
    std::ofstream(file) << R"({"first":"kept-1",)";
    EXPECT_THROW(PlayerKeys(file).secretOf("first"), std::runtime_error);
}

}  // namespace
}  // namespace pellora::platform
