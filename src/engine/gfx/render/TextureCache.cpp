#include "engine/gfx/render/TextureCache.h"

#include <vector>

namespace pellora {

namespace {
/// What is shown for fewer frames than this is a step of an animation.
constexpr int settleFrames = 5;
/// Pictures are converted a band at a time, since touching fresh memory costs more than the conversion.
constexpr int uploadRows = 128;

/// Sizes of one class differ by at most the root of two, so one can stand in for another without blurring.
Vec2i sizeClass(Vec2i size) {
    return {2 * std::log2(size.x), 2 * std::log2(size.y)};
}

std::size_t bytesOf(const Texture& texture) {
    return sizeof(Pixel) * texture.size.x * texture.size.y;
}
}  // namespace

const Texture& TextureCache::get(const TextureKey& key, const std::function<Bitmap()>& rasterise) {
    auto kept = entries_.find(key.bytes());
    if (kept == entries_.end()) {
        const Bitmap bitmap = rasterise();
        Entry entry{create(bitmap.size(), SDL_ScaleModeLinear), frame_};
        upload(entry.texture, bitmap);
        kept = entries_.emplace(key.bytes(), std::move(entry)).first;
    }
    kept->second.lastFrame = frame_;
    return kept->second.texture;
}

const Texture& TextureCache::getSized(const TextureKey& picture, Vec2i size, int detail,
                                      const std::function<Bitmap()>& rasterise) {
    const TextureKey key = TextureKey(picture).add(size, detail);
    const TextureKey family = TextureKey(picture).add(sizeClass(size));
    if (!entries_.contains(key.bytes())) {
        if (const Texture* similar = standIn(family, key)) return *similar;
    }
    const Texture& texture = get(key, rasterise);
    latestSize_[family.bytes()] = key.bytes();
    // However briefly it shows, it is too dear to drop at once.
    entries_[key.bytes()].firstFrame = frame_ - settleFrames;
    return texture;
}

const Texture* TextureCache::standIn(const TextureKey& family, const TextureKey& key) {
    // The first frame may be the only one, as a capture's is.
    const auto latest = latestSize_.find(family.bytes());
    if (frame_ == 0 || latest == latestSize_.end()) return nullptr;

    Wish& wish = wishes_.try_emplace(key.bytes(), Wish{frame_}).first->second;
    wish.lastFrame = frame_;
    if (frame_ - wish.firstFrame >= settleFrames) return nullptr;
    Entry& entry = entries_.at(latest->second);
    entry.lastFrame = frame_;
    return &entry.texture;
}

const Texture& TextureCache::stream(const Bitmap& bitmap) {
    const TextureKey key(TextureKey::Kind::Cells, bitmap.size());
    Entry& entry = entries_[key.bytes()];
    if (!entry.texture.handle) entry = {create(bitmap.size(), SDL_ScaleModeNearest), frame_};
    entry.lastFrame = frame_;
    upload(entry.texture, bitmap);
    return entry.texture;
}

void TextureCache::endFrame(std::size_t spareBytes) {
    std::vector<decltype(entries_)::iterator> unused;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->second.lastFrame != frame_) unused.push_back(entry);
    }
    std::sort(unused.begin(), unused.end(),
              [](auto a, auto b) { return a->second.lastFrame > b->second.lastFrame; });

    // Bookkeeping counts too, which bounds the number of tiny textures.
    constexpr std::size_t overheadBytes = 8192;
    std::size_t keptBytes = 0;
    for (const auto& entry : unused) {
        const bool passing = entry->second.lastFrame - entry->second.firstFrame < settleFrames;
        if (!passing) keptBytes += bytesOf(entry->second.texture) + overheadBytes;
        if (passing || keptBytes > spareBytes) entries_.erase(entry);
    }

    std::erase_if(latestSize_, [this](const auto& latest) { return !entries_.contains(latest.second); });
    std::erase_if(wishes_, [this](const auto& wish) { return wish.second.lastFrame != frame_; });
    ++frame_;
}

void TextureCache::clear() {
    entries_.clear();
    latestSize_.clear();
}

Texture TextureCache::create(Vec2i size, SDL_ScaleMode scaleMode) {
    auto handle = ownOrThrow(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
        "Cannot make a texture");
    SDL_SetTextureScaleMode(handle.get(), scaleMode);
    return {std::move(handle), size};
}

void TextureCache::upload(Texture& texture, const Bitmap& bitmap) {
    const int width = bitmap.width();
    std::vector<std::uint32_t> argb(std::min(bitmap.height(), uploadRows) * width);
    std::uint8_t commonAlpha = SDL_ALPHA_OPAQUE;
    for (int top = 0; top < bitmap.height(); top += uploadRows) {
        const SDL_Rect band{0, top, width, std::min(bitmap.height() - top, uploadRows)};
        std::uint32_t* out = argb.data();
        for (const Pixel pixel : bitmap.pixels().subspan(top * width, band.h * width)) {
            // The software renderer's fast paths all want this order of channels.
            *out++ = std::uint32_t{pixel.a} << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b;
            commonAlpha &= pixel.a;
        }
        SDL_UpdateTexture(texture.handle.get(), &band, argb.data(), width * static_cast<int>(sizeof(Pixel)));
    }
    texture.opaque = commonAlpha == SDL_ALPHA_OPAQUE;
}

}  // namespace pellora
