/*
 * Wraps what SDL hands out: failures become exceptions, and surfaces of differing formats become
 * bitmaps of plain RGBA.
 */
#include "engine/gfx/render/Sdl.h"

#include <cstring>
#include <stdexcept>

#include <fmt/core.h>

namespace pellora {

void throwSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SdlPtr<SDL_RWops> streamOver(std::string_view bytes) {
    return ownOrThrow(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                      "Cannot read a picture");
}

Bitmap toBitmap(SDL_Surface& surface) {
    SdlPtr<SDL_Surface> converted;
    // A colour key marks clear pixels outside the alpha channel. Converting turns them into alpha
    // 0, so even an RGBA surface that has a key goes through it.
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(&surface)) {
        converted = ownOrThrow(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0),
                               "Cannot convert a picture");
    }
    const SDL_Surface* rgba = converted ? converted.get() : &surface;
    Bitmap bitmap({rgba->w, rgba->h});
    if (bitmap.empty()) return bitmap;
    // Rows are copied singly, because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&bitmap.at(0, y), static_cast<char*>(rgba->pixels) + y * rgba->pitch,
                    rgba->w * sizeof(Pixel));
    }
    return bitmap;
}

}  // namespace pellora
