#include "foundation/list/WebPictures.h"

#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "platform/Settings.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"

namespace pellora {

namespace {

constexpr std::string_view idCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
/// Pixels. A list holds a hundred pictures, each of a size that a stranger chose.
constexpr int largestSide = 256;
/// Of each download, which a stranger may have chosen: a board shows a hundred at once.
constexpr size_t largestDownload = 1 << 20;
constexpr double downloadSeconds = 8;

struct Decoder : Worker {
    Decoder() : Worker(AtEnd::Drop) {}
};

struct Load : PictureSource {
    Lifetime owner;
    std::function<void(Sprite)> loaded;
};

std::optional<Bitmap> decodeSmall(std::string_view bytes) {
    std::optional<Bitmap> picture = Bitmap::decode(bytes);
    if (!picture || picture->empty()) return std::nullopt;
    const int side = std::max(picture->width(), picture->height());
    if (side <= largestSide) return picture;
    const Vec2i size = picture->size() * largestSide / side;
    return picture->resized({std::max(size.x, 1), std::max(size.y, 1)});
}

void decode(std::string bytes, Lifetime owner, std::function<void(std::optional<Bitmap>)> then) {
    appLocal<Decoder>().run(
        std::move(owner), [bytes = std::move(bytes)] { return decodeSmall(bytes); }, std::move(then));
}

void finishDownload(const Load& load, std::optional<Bitmap> picture) {
    if (!picture) return logWarning("Invalid image data.");
    if (load.cacheName && load.keep) {
        platform::files().writeWith(*load.cacheName, [copy = *picture] { return copy.encodeJpeg(); });
    }
    load.loaded(Sprite::fromBitmap(std::move(*picture)));
}

void DownloadImage(const Load& load) {
    // Players choose their pictures' addresses, and the game of everybody who looks at a board fetches them:
    // only the social network is asked, so that nobody learns who looks, or sends games elsewhere.
    if (!platform::isUnder(load.url, platform::settings().socialGraphUrl)) {
        return logWarning("Image download refused: not a picture of the social network");
    }
    const platform::HttpRequest request{.url = load.url,
                                        .timeLimitSeconds = downloadSeconds,
                                        .sizeLimit = largestDownload,
                                        .fromStranger = true};
    platform::http().get(request, load.owner, [load](platform::HttpResponse response) {
        if (!response.ok()) return logWarning("Image download failed: {}", response.error);
        if (response.body.size() < load.minBytes) return;
        decode(std::move(response.body), load.owner, std::bind_front(finishDownload, load));
    });
}

}  // namespace

std::string GetMiddleString(std::string_view input, std::string_view firstToken, std::string_view lastToken) {
    const size_t first = input.find(firstToken);
    if (first == input.npos) return {};
    const std::string_view rest = input.substr(first + firstToken.size());
    const size_t last = rest.find(lastToken);
    return last == rest.npos ? std::string() : std::string(rest.substr(0, last));
}

std::optional<std::string> pictureFileOf(std::string_view id) {
    if (id.empty() || id.find_first_not_of(idCharacters) != id.npos) return std::nullopt;
    return fmt::format("{}/{}.jpg", pictureFolder, id);
}

std::optional<std::string> pictureCacheName(std::string_view url) {
    // Another site must not get to supply the picture that is kept under somebody's id.
    const std::string& base = platform::settings().socialGraphUrl;
    if (base.empty() || !url.starts_with(base)) return std::nullopt;
    return pictureFileOf(GetMiddleString(url, base, "/picture?"));
}

void loadWebPicture(const std::string& url, Lifetime owner, std::function<void(Sprite)> loaded) {
    loadPicture({.url = url, .cacheName = pictureCacheName(url)}, std::move(owner), std::move(loaded));
}

void loadPicture(PictureSource source, Lifetime owner, std::function<void(Sprite)> loaded) {
    const Load load{std::move(source), std::move(owner), std::move(loaded)};
    std::optional<std::string> cached =
        load.cacheName ? platform::files().read(*load.cacheName) : std::nullopt;
    if (!cached) return DownloadImage(load);

    decode(std::move(*cached), load.owner, [load](std::optional<Bitmap> picture) {
        if (picture) return load.loaded(Sprite::fromBitmap(std::move(*picture)));
        // Kept files never expire, so a damaged one would hide the picture for good.
        logWarning("Invalid image data.");
        DownloadImage(load);
    });
}

}  // namespace pellora
