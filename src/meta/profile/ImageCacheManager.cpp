/*
 * Trims the picture folder in two ways, by age and by number. Both checks start from a fresh
 * listing in storedPictures and delete by the names found there. runDaily keeps a date per check,
 * so each has its own rhythm.
 */
#include "meta/profile/ImageCacheManager.h"

#include <algorithm>

#include "engine/time/Clocks.h"
#include "foundation/list/WebPictures.h"
#include "foundation/prefs/StoredValues.h"
#include "platform/storage/FileTimes.h"
#include "platform/storage/Files.h"

namespace pellora::ImageCacheManager {

namespace {
constexpr size_t mostPictures = 500;
// Lower than the limit, so that 99 more pictures fit before the next trim by number.
constexpr size_t keptPictures = 401;

struct Picture : platform::FileTimes {
    std::string name;
};

std::vector<Picture> storedPictures() {
    std::vector<Picture> pictures;
    for (const std::string& name : platform::files().list(pictureFolder)) {
        // A file whose times cannot be read is left out, so it is neither counted nor deleted.
        if (const auto times = platform::fileTimes(name)) pictures.push_back({*times, name});
    }
    return pictures;
}

bool isOld(DateTime utc) {
    return (clocks().utcNow() - utc).totalDays() > 1;
}

void runDaily(const char* key, void (*check)()) {
    const std::optional<DateTime> last = getStoredDate(key);
    if (last && (clocks().now() - *last).totalDays() <= 1) return;
    // Stored before the check runs, so one that breaks off is not repeated until the next day.
    // With no stored date the check runs at once.
    setStoredDate(key, clocks().now());
    check();
}
}  // namespace

void checkAndUpdateImagesStorage() {
    runDaily("LastImageExpiryCheck", checkImagesExpiry);
    runDaily("LastImageStorageCheck", checkImagesStorageLimit);
}

void checkImagesExpiry() {
    for (const Picture& picture : storedPictures()) {
        if (isOld(picture.written)) platform::files().remove(picture.name);
    }
}

void checkImagesStorageLimit() {
    std::vector<Picture> pictures = storedPictures();
    if (pictures.size() <= mostPictures) return;

    std::sort(pictures.begin(), pictures.end(),
              [](const Picture& a, const Picture& b) { return a.accessed > b.accessed; });
    // Must be stable: the trim below relies on the kept pictures still running from the latest
    // used to the earliest.
    auto firstDropped = std::stable_partition(pictures.begin(), pictures.end(), [](const Picture& picture) {
        return !isOld(picture.written) && !isOld(picture.accessed);
    });
    // Of 600 pictures with 550 fresh ones, the cut moves from 550 to 401 and 199 go. With 450
    // fresh ones it stays, and 150 go.
    if (firstDropped > pictures.begin() + mostPictures) firstDropped = pictures.begin() + keptPictures;
    std::for_each(firstDropped, pictures.end(),
                  [](const Picture& picture) { platform::files().remove(picture.name); });
}

}  // namespace pellora::ImageCacheManager
