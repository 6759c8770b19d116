// One cell of a canvas `Piece`.
#pragma once

#include "engine/gfx/Image.h"

namespace pellora {

/// Builds its own pictures under its node: a shadow, the block, a collectible and a star.
class Block : public Component {
public:
    /// In use in the piece's shape.
    bool isActive = false;
    /// The kind of sand, and the shade of this block.
    Color baseColor = Color::clear();
    Color visibleColor = Color::clear();
    /// Its cell in the piece's matrix.
    int row = -1;
    int col = -1;

    void setSprite(const Sprite& sprite, Color visible, Color base);
    /// Changes only what is drawn, to the nearest colour of eight bits a channel.
    void setColor(Color color);
    void setSize(Vec2 size);
    void setRectSize(Vec2 size) { setSize(size); }
    /// An inactive or colourless block has none.
    void ShowShadow(bool isShowShadow);

    /// An empty sprite hides it.
    void SetCollectable(const Sprite& spr);
    void ShowCollectable();
    void HideCollectable();

    /// The star. An empty sprite hides it, and an inactive block shows none.
    void SetClassicCollectable(const Sprite& spr);
    void ShowClassicCollectable();
    void HideClassicCollectable();

private:
    void onCreate() override;

    Image* m_shadowImage = nullptr;
    Image* m_blockImage = nullptr;
    Image* m_CollectableImage = nullptr;
    Image* m_ClassicCollectableImage = nullptr;
};

}  // namespace pellora
