// Owning pointers and conversions for SDL's objects. For source files of the engine only.
#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>

#include "engine/gfx/Bitmap.h"

namespace pellora {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Throws a std::runtime_error of `what` followed by SDL's reason.
[[noreturn]] void throwSdlError(std::string_view what);

/// Takes over what SDL has just made, or throws if that failed.
template <class T>
SdlPtr<T> ownOrThrow(T* object, std::string_view what) {
    if (!object) throwSdlError(what);
    return SdlPtr<T>(object);
}

/// Reads `bytes`, which must outlive the stream.
SdlPtr<SDL_RWops> streamOver(std::string_view bytes);

Bitmap toBitmap(SDL_Surface& surface);

}  // namespace pellora
