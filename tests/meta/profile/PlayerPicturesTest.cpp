/*
 * Checks flags, avatars and players' pictures, from the name a picture is filed under to its
 * removal from the Images folder. The download test runs real requests against a local web server.
 * The folder tests instead write small files and backdate them, then call ImageCacheManager
 * directly. Both kinds look for the result under the same names, through isKept.
 */
#include <utime.h>

#include "foundation/text/Countries.h"
#include "meta/leaderboard/UserRankLBComponent.h"
#include "meta/profile/Avatars.h"
#include "meta/profile/Flags.h"
#include "meta/profile/ImageCacheManager.h"
#include "meta/profile/ProfilePic.h"
#include "platform/location/CountryName.h"
#include "support/FoundationTest.h"
#include "support/WebServer.h"

namespace pellora {
namespace {

class PlayerPicturesTest : public FoundationTest {
protected:
    // The form GetFileName gives to a player's picture, so isKept finds downloads as well as files
    // made by storePicture.
    static std::string pictureName(int number) { return fmt::format("Images/{}.jpg", number); }
    static bool isKept(int number) { return platform::files().exists(pictureName(number)); }

    // Backdates both times of the file against the game's clock. The written time decides whether
    // a picture has expired, the used time which ones go first when the folder is too full.
    void storePicture(int number, double writtenHoursAgo, double usedHoursAgo) const {
        const auto ago = [](double hours) {
            return static_cast<time_t>((clocks().utcNow() - DateTime::unixEpoch()).totalSeconds() -
                                       hours * 3600);
        };
        writeDataFile(pictureName(number), "picture");
        const utimbuf times{.actime = ago(usedHoursAgo), .modtime = ago(writtenHoursAgo)};
        ::utime((dataDir() / pictureName(number)).c_str(), &times);
    }
};

TEST_F(PlayerPicturesTest, EveryCountryHasItsFlagUnderBothItsNames) {
    // An unknown name gives this plain flag, so a country whose flag equals it has no picture of
    // its own.
    const Sprite plain = countryFlag("UnKnown");
    ASSERT_GT(allCountries().size(), 240u);
    for (const Country& country : allCountries()) {
        EXPECT_EQ(countryCodeOf(country.name), country.code);
        EXPECT_EQ(countryCodeOf(platform::countryName(country.code)), country.code);
        EXPECT_NE(countryFlag(country.name), plain) << country.name;
    }
    // Differing from the plain flag does not show that two countries look different, so one pair
    // is compared by its pixels.
    EXPECT_NE(countryFlag("Vietnam").rasterise({16, 16}), countryFlag("Venezuela").rasterise({16, 16}));
}

TEST_F(PlayerPicturesTest, EveryAvatarHasAPictureAndABadNumberMeansTheFirst) {
    for (int number = 0; number < avatarCount; ++number) EXPECT_TRUE(avatarSprite(number)) << number;
    EXPECT_EQ(avatarNumber("11"), 11);
    // Nothing, a word, a negative number, the first number past the last avatar and one too big
    // for 32 bits all fall back to avatar 0.
    for (const char* bad : {"", "fox", "-1", "12", "99999999999"}) EXPECT_EQ(avatarNumber(bad), 0) << bad;
}

TEST_F(PlayerPicturesTest, AnAddressCannotNameAFileOutsideThePictureFolder) {
    EXPECT_EQ(ProfilePic::GetFileName("/42/picture?width=128"), "Images/42.jpg");
    // The query goes first, or its slash would make "b" the last part. The ending becomes .jpg
    // whatever it was.
    EXPECT_EQ(ProfilePic::GetFileName("https://example.org/faces/ada.png?v=a/b"), "Images/ada.jpg");
    // The part before "picture" would be the name here, but ".." leads out of the folder and gives
    // no name.
    EXPECT_EQ(ProfilePic::GetFileName("/../gamedata/picture?"), std::nullopt);
    EXPECT_EQ(ProfilePic::GetFileName("https://example.org/"), std::nullopt);
}

TEST_F(PlayerPicturesTest, DownloadsAreShownAndKeptAsAsked) {
    SecureWebServer server;
    // Atomic because the handler runs on a thread of the server while the test reads the count.
    std::atomic<int> requests = 0;
    server.Get(".*", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        response.set_content(Bitmap({4, 4}, {255, 0, 0, 255}).encodePng(), "image/png");
    });
    connectPort<platform::Http, platform::CurlHttp>(server.asPublicServer());
    platform::settings().socialGraphUrl = server.url("/");
    auto& image = canvas->addChild("picture").add<Image>();
    // Empties the sprite first, since the picture of an earlier load would end the wait at once.
    // It is called after the load has begun, which works because the picture is set only while
    // runUntil runs.
    const auto arrives = [&] {
        image.sprite = {};
        return runUntil([&] { return !image.sprite.empty(); }, 1);
    };

    auto& picture = image.node().add<ProfilePic>();
    picture.profileImageRef = image;
    picture.Init("/1/picture?width=128");
    EXPECT_TRUE(arrives());
    EXPECT_FALSE(isKept(1));
    picture.saveProfilePicInPersistant = true;
    picture.Init("/1/picture?width=128");
    EXPECT_TRUE(arrives());
    EXPECT_TRUE(isKept(1));
    picture.Init(server.url("/tiny.png"));
    EXPECT_FALSE(arrives());

    auto& entry = image.node().add<UserRankLBComponent>();
    entry.userImage = image;
    entry.GetUserImage("2", true);
    EXPECT_TRUE(arrives());
    EXPECT_TRUE(isKept(2));
    // Four loads and four requests: picture 1 was not kept the first time, so asking again went
    // back to the server.
    EXPECT_EQ(requests, 4);

    // The game itself never reaches a server on this machine, even one that it trusts.
    connectPort<platform::Http, platform::CurlHttp>(
        platform::HttpReach{.certificates = server.certificatePem()});
    // A number not used before, so no kept file can take the place of a download.
    entry.GetUserImage("3", true);
    EXPECT_FALSE(arrives());
    EXPECT_EQ(requests, 4);
}

TEST_F(PlayerPicturesTest, AFullFolderKeepsTheMostRecentlyUsed) {
    // Picture 0 was used just now and picture 499 was used 4.99 hours ago. Exactly 500 pictures
    // are still within the limit.
    for (int number = 0; number < 500; ++number) storePicture(number, 20, number / 100.0);
    ImageCacheManager::checkImagesStorageLimit();
    // Used most recently but written 25 hours ago, so it goes for its age. That leaves 500, and
    // 499 survives.
    storePicture(500, 25, 0);
    ImageCacheManager::checkImagesStorageLimit();
    EXPECT_FALSE(isKept(500));
    EXPECT_TRUE(isKept(499));

    // Now 501 unexpired pictures exceed the limit. The 100 least recently used go, which are 500
    // and 401 to 499, leaving 401.
    storePicture(500, 20, 10);
    ImageCacheManager::checkImagesStorageLimit();
    EXPECT_TRUE(isKept(0) && isKept(400));
    EXPECT_EQ(platform::files().list("Images").size(), 401u);
}

TEST_F(PlayerPicturesTest, OldPicturesExpireOnceADay) {
    storePicture(1, 25, 0);
    storePicture(2, 23, 0);
    ImageCacheManager::checkAndUpdateImagesStorage();
    EXPECT_FALSE(isKept(1));

    // Picture 2 is now over 44 hours old but stays, because the last sweep was only 0.9 days ago.
    // At 1.1 days the next sweep takes it.
    clocks().setVirtualDate(clocks().now().addDays(0.9));
    ImageCacheManager::checkAndUpdateImagesStorage();
    EXPECT_TRUE(isKept(2));
    clocks().setVirtualDate(clocks().now().addDays(0.2));
    ImageCacheManager::checkAndUpdateImagesStorage();
    EXPECT_FALSE(isKept(2));
}

}  // namespace
}  // namespace pellora
