// Keeps the folder of downloaded pictures small. Nothing runs it at present.
#pragma once

namespace pellora::ImageCacheManager {

/// Runs each of the two checks below, at most once a day.
void checkAndUpdateImagesStorage();
/// Deletes the pictures that were written more than a day ago.
void checkImagesExpiry();
/// Above 500 pictures, deletes those that are a day old or unused for a day; if that is not enough, all but
/// the 401 most recently used.
void checkImagesStorageLimit();

}  // namespace pellora::ImageCacheManager
