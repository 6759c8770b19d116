/*
 * Draws one cell of a piece as four images on child nodes, which are made once and then switched
 * by alpha or, for the shadow, by activating its node. The setters use those images without a
 * check, so they may run only after `onCreate`. `isActive` is only read here; a change to it shows
 * when the shadow or star is next set.
 */
#include "board/canvas/Block.h"

#include "board/canvas/SimpleBoardTile.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/kit/Style.h"
#include "foundation/util/ExtensionMethods.h"

namespace pellora {
namespace {

constexpr float shadowDrop = 8;

// Half a channel is 127.5 steps, which rounds to 128 and gives about 0.502.
float toEightBits(float channel) {
    constexpr float steps = 255;
    return std::round(clamp01(channel) * steps) / steps;
}

// An empty sprite leaves the old picture on the image and only hides it, so a later change of
// alpha alone brings that picture back.
void showSprite(Image& image, const Sprite& sprite) {
    if (sprite) image.sprite = sprite;
    SetAlpha(image, sprite ? 1 : 0);
}

}  // namespace

void Block::onCreate() {
    const auto layer = [this](const char* name, Color color) {
        return &node().addChild(name).stretch().add<Image>(color);
    };
    m_shadowImage = layer("shadow", kit::colors::textShadow);
    m_shadowImage->node().at(0, -shadowDrop).setActive(false);
    m_blockImage = layer("image", Color::clear());
    m_CollectableImage = layer("collectable", Color::white().withAlpha(0));
    m_ClassicCollectableImage = layer("star", Color::white().withAlpha(0));
}

void Block::setSprite(const Sprite& sprite, Color visible, Color base) {
    m_blockImage->sprite = sprite;
    m_blockImage->color = visible;
    visibleColor = visible;
    baseColor = base;
}

void Block::setColor(Color color) {
    m_blockImage->color = {toEightBits(color.r), toEightBits(color.g), toEightBits(color.b),
                           toEightBits(color.a)};
}

void Block::setSize(Vec2 size) {
    node().sized(size.x, size.y);
}

void Block::ShowShadow(bool isShowShadow) {
    // Judged once, by the colour drawn at this moment. Call it again after a change of colour or
    // of `isActive`.
    m_shadowImage->node().setActive(isShowShadow && isActive &&
                                    !sameColor(m_blockImage->color, Color::clear()));
}

void Block::SetCollectable(const Sprite& spr) {
    showSprite(*m_CollectableImage, spr);
}

void Block::ShowCollectable() {
    SetAlpha(*m_CollectableImage, 1);
}

void Block::HideCollectable() {
    SetAlpha(*m_CollectableImage, 0);
}

void Block::SetClassicCollectable(const Sprite& spr) {
    logInfo("ZT: Star: name: {} :: isActive: {}", node().name, truthText(isActive));
    showSprite(*m_ClassicCollectableImage, isActive ? spr : Sprite());
}

void Block::ShowClassicCollectable() {
    // Unlike `SetClassicCollectable`, this does not look at `isActive`.
    SetAlpha(*m_ClassicCollectableImage, 1);
}

void Block::HideClassicCollectable() {
    SetAlpha(*m_ClassicCollectableImage, 0);
}

}  // namespace pellora
