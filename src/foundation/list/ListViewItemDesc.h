// What one row of a list shows.
#pragma once

#include <string>

#include "engine/gfx/Sprite.h"

namespace pellora {

/// An empty sprite leaves the row's picture as it is, unless its field says otherwise.
struct ListViewItemDesc {
    std::string rowIndex;
    /// When set, the left images are loaded from these in place of their sprites.
    std::string leftImage1Url;
    std::string leftImage2Url;
    std::string leftText1;
    std::string leftText2;
    std::string rightText1;
    std::string notiText;
    Sprite rightImage1Sprite;
    /// Empty shows the list's placeholder.
    Sprite leftImage1Sprite;
    Sprite leftImage2Sprite;
    std::string rightBtnText = "Button";
    Color rightBtnColor = Color::hex(0x2CCA90);
    Sprite rightBtnSprite;
    Sprite backgroundSprite;
    /// Empty hides the banner.
    Sprite leftBannerSprite;
    Color leftBannerColor = Color::hex(0x975CB6);
    std::string leftBannerText;
    bool leftImageMaskStatus = false;
    bool notiImageStatus = false;
    /// The row's id, which its clicks report.
    std::string hiddenField1;
    std::string hiddenField2;
};

}  // namespace pellora
