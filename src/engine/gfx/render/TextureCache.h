// Keeps rasterised shapes, sprites and lines of text from frame to frame, within a budget.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/gfx/render/Sdl.h"

namespace pellora {

/// Everything that a texture's pixels depend on, as bytes.
class TextureKey {
public:
    enum class Kind { Shape, Sprite, Text, Cells };

    template <class... Values>
    explicit TextureKey(Kind kind, const Values&... values) {
        add(kind, values...);
    }

    /// The values must be plain data without padding.
    template <class... Values>
    TextureKey& add(const Values&... values) {
        (bytes_.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
        return *this;
    }

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

struct Texture {
    SdlPtr<SDL_Texture> handle;
    Vec2i size{0, 0};
    /// No pixel lets anything through, so it can be drawn without blending.
    bool opaque = false;
};

/// The textures that it returns stay valid until `endFrame`.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Calls `rasterise` unless the texture is kept.
    const Texture& get(const TextureKey& key, const std::function<Bitmap()>& rasterise);
    /// For pictures that are slow to rasterise: while `size` keeps changing, a texture of the same `picture`
    /// at a similar size stands in. `detail` is whatever else changes along with the size.
    const Texture& getSized(const TextureKey& picture, Vec2i size, int detail,
                            const std::function<Bitmap()>& rasterise);
    /// Holds `bitmap` until the next call with one of its size, and stretches without smoothing.
    const Texture& stream(const Bitmap& bitmap);

    /// Drops what the frame did not use: passing things at once, others once they exceed `spareBytes`.
    void endFrame(std::size_t spareBytes);
    void clear();

private:
    struct Entry {
        Texture texture;
        std::int64_t firstFrame = 0;
        std::int64_t lastFrame = 0;
    };

    /// A size that was asked for, and answered with a stand-in, in each frame from the first to the last.
    struct Wish {
        std::int64_t firstFrame = 0;
        std::int64_t lastFrame = 0;
    };

    Texture create(Vec2i size, SDL_ScaleMode scaleMode);
    void upload(Texture& texture, const Bitmap& bitmap);
    const Texture* standIn(const TextureKey& family, const TextureKey& key);

    SDL_Renderer& renderer_;
    std::int64_t frame_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, Wish> wishes_;
    /// From a family (one picture at similar sizes) to the key of its latest size.
    std::unordered_map<std::string, std::string> latestSize_;
};

}  // namespace pellora
