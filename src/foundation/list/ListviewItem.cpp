/*
 * Puts a description into whichever widgets the row has, skipping null ones. Rows are reused, so
 * `show` first records the new addresses and then starts the downloads. A left picture that
 * arrives late is checked against those addresses before it is drawn, and is stored in `shown_` so
 * that a copy of the row can reuse it.
 */
#include "foundation/list/ListviewItem.h"

#include "foundation/list/WebPictures.h"

namespace pellora {

namespace {

void setText(Text* label, const std::string& text) {
    if (label) label->setText(text);
}

void setSprite(Image* image, const Sprite& sprite) {
    if (image && sprite) image->sprite = sprite;
}

}  // namespace

void ListviewItem::show(const ListViewItemDesc& item, const Sprite& placeholder) {
    shown_ = item;
    hiddenField1 = item.hiddenField1;
    leftImage1Url = item.leftImage1Url;
    leftImage2Url = item.leftImage2Url;

    setSprite(backgroundImage, item.backgroundSprite);
    setText(indexText, item.rowIndex);
    setText(leftText1, item.leftText1);
    setText(leftText2, item.leftText2);
    setText(rightText1, item.rightText1);
    setSprite(rightImage, item.rightImage1Sprite);
    showLeftImage(leftImage, item.leftImage1Url, item.leftImage1Sprite, placeholder);
    showLeftImage(leftImage2, item.leftImage2Url, item.leftImage2Sprite, placeholder);

    setText(rightBtnText, item.rightBtnText);
    setSprite(rightBtnImage, item.rightBtnSprite);
    // Set even when the sprite is empty, so the tint follows each description while the picture
    // may stay.
    if (rightBtnImage) rightBtnImage->color = item.rightBtnColor;

    showBanner(item);
    if (leftImageMask) leftImageMask->setActive(item.leftImageMaskStatus);
    if (notiImage) notiImage->setActive(item.notiImageStatus);
    setText(notiText, item.notiText);
}

void ListviewItem::showLeftImage(Image* image, const std::string& url, const Sprite& sprite,
                                 const Sprite& placeholder) {
    if (!image) return;
    // An address wins over a sprite. The placeholder also replaces the picture of the row's
    // previous item, which would otherwise stay visible during the download.
    image->sprite = url.empty() && sprite ? sprite : placeholder;
    LoadImage(url, image);
}

void ListviewItem::showBanner(const ListViewItemDesc& item) const {
    if (!leftBannerImage) return;
    // Switched both ways, because the last item in this row may have left the banner on or off.
    leftBannerImage->node().setActive(!item.leftBannerSprite.empty());
    if (!item.leftBannerSprite) return;
    leftBannerImage->sprite = item.leftBannerSprite;
    leftBannerImage->color = item.leftBannerColor;
    setText(leftBannerText, item.leftBannerText);
}

void ListviewItem::LoadImage(const std::string& url, Image* targetImage) {
    if (url.empty() || !targetImage) return;
    // Keeps a direct call working: without this, `pictureArrived` would reject the new address as
    // outdated.
    if (targetImage == leftImage) leftImage1Url = url;
    if (targetImage == leftImage2) leftImage2Url = url;
    // The image is held by handle because it may be gone when the download ends.
    loadWebPicture(url, this, [this, url, target = Handle<Image>(targetImage)](const Sprite& picture) {
        if (target) pictureArrived(url, *target, picture);
    });
}

void ListviewItem::pictureArrived(const std::string& url, Image& target, const Sprite& picture) {
    if (&target == leftImage) {
        // If the row was refilled from address A to B, a late A stops here and B is still awaited.
        if (url != leftImage1Url) return;
        // With the address cleared, a pinned copy filled from `shown()` takes the sprite at once
        // instead of loading again. The row's own `leftImage1Url` stays, so `getLeftImage1` can
        // still reload it.
        shown_.leftImage1Url.clear();
        shown_.leftImage1Sprite = picture;
    } else if (&target == leftImage2) {
        if (url != leftImage2Url) return;
        shown_.leftImage2Url.clear();
        shown_.leftImage2Sprite = picture;
    }
    target.sprite = picture;
}

}  // namespace pellora
