// Bitmaps to and from PNG and JPEG.
#include <climits>
#include <stdexcept>

#include <SDL_image.h>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/render/Sdl.h"

namespace pellora {

namespace {
/// A small file can promise a picture of gigabytes, so the promise is checked before anything is decoded.
constexpr std::int64_t maxDecodedPixels = 4096 * 4096;

// The static is initialised by the first call only, even when several threads arrive together.
void loadCodecs() {
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

/// Zero past the end.
std::int64_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    // The callers rely on this zero: a marker or size that is cut off fails their checks instead
    // of being read out of bounds.
    if (offset + count > bytes.size()) return 0;
    std::int64_t value = 0;
    // The cast keeps bytes from 0x80 up from turning negative. The bytes 01 02 give 1 << 8 | 2 =
    // 258.
    for (const char byte : bytes.substr(offset, count)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

// The sides are checked before they are multiplied, so the product stays small. 8192 by 2048 is
// exactly the limit and passes; 8192 by 2049 does not.
bool acceptable(std::int64_t width, std::int64_t height) {
    return std::min(width, height) > 0 && std::max(width, height) <= Bitmap::maxSide &&
           width * height <= maxDecodedPixels;
}

/// SDL_image does not notice the end of the bytes, so the chunks (a length, a type, data, a checksum) are
/// walked first.
bool isWholePng(std::string_view bytes) {
    // A chunk without data takes 12 bytes. The first one here, with 13 bytes of data, starts at 8,
    // so the next starts at 8 + 12 + 13 = 33. A length that leads past the end stops the loop, and
    // the file counts as cut off.
    constexpr std::size_t signature = 8;
    constexpr std::size_t chunkFrame = 12;
    for (std::size_t at = signature; at + chunkFrame <= bytes.size();
         at += chunkFrame + bigEndian(bytes, at, 4)) {
        if (bytes.substr(at + 4, 4) == "IEND") return bigEndian(bytes, at, 4) == 0;
    }
    return false;
}

bool isAcceptablePng(std::string_view bytes) {
    // The explicit length keeps the zeros inside the text, at which it would otherwise end. These
    // 16 bytes are the signature, the first chunk's length and its type, so the width follows at
    // 16 and the height at 20.
    constexpr std::string_view start{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
    return bytes.starts_with(start) && isWholePng(bytes) &&
           acceptable(bigEndian(bytes, start.size(), 4), bigEndian(bytes, start.size() + 4, 4));
}

/// Walks the segments (0xFF, a marker, a length) up to the frame header, which holds the size.
bool isAcceptableJpeg(std::string_view bytes) {
    constexpr int prefix = 0xFF;
    constexpr int baselineFrame = 0xC0;
    constexpr int progressiveFrame = 0xC2;
    const auto isTableOrNote = [](std::int64_t marker) {
        return marker == 0xC4 || marker == 0xDB || marker == 0xDD || marker >= 0xE0;
    };

    if (!bytes.starts_with("\xFF\xD8")) return false;
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == prefix;) {
        const std::int64_t marker = bigEndian(bytes, at + 1, 1);
        if (marker >= baselineFrame && marker <= progressiveFrame) {
            const bool whole = bytes.find("\xFF\xD9", at) != std::string_view::npos;
            // The height comes before the width in a frame header, after the marker (2 bytes), the
            // length (2) and the sample precision (1), hence 5 and 7.
            return whole && acceptable(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        }
        if (!isTableOrNote(marker)) return false;
        // A second 0xFF is padding, so one step makes it the prefix of the next marker. Otherwise
        // the length counts its own two bytes but not the marker's, which are added. Even a length
        // of 0 moves on by 2, so the walk ends.
        at += marker == prefix ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return false;
}

/// `save(surface, stream)` returns 0 on success.
template <class Save>
std::string encode(const Bitmap& bitmap, Save save) {
    constexpr std::string_view failure = "Cannot encode a picture";
    if (bitmap.empty()) throw std::invalid_argument("Cannot encode an empty picture");
    loadCodecs();
    // The surface borrows the bitmap's pixels without a copy, so `bitmap` must outlive it.
    const auto surface =
        ownOrThrow(SDL_CreateRGBSurfaceWithFormatFrom(
                       const_cast<Pixel*>(bitmap.pixels().data()), bitmap.width(), bitmap.height(), 32,
                       bitmap.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
                   failure);

    std::string bytes;
    // A stream that can only append to `bytes`: seeking reports failure, and a write returns the
    // number of items, not of bytes, as SDL expects.
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (save(surface.get(), &stream) != 0) throwSdlError(failure);
    return bytes;
}
}  // namespace

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    const bool png = isAcceptablePng(bytes);
    // A PNG is settled by the first check, and the JPEG walk runs only for other bytes.
    if (bytes.size() > INT_MAX || (!png && !isAcceptableJpeg(bytes))) return std::nullopt;
    loadCodecs();
    const auto stream = streamOver(bytes);
    const SdlPtr<SDL_Surface> surface(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    // Bytes that pass the checks above can still fail to decode.
    if (!surface) return std::nullopt;
    return toBitmap(*surface);
}

// The 0 tells SDL_image not to close the stream, which is a local variable of `encode`.
std::string Bitmap::encodePng() const {
    return encode(*this,
                  [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Bitmap::encodeJpeg(int quality) const {
    return encode(*this, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, quality);
    });
}

}  // namespace pellora
