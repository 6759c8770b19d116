// One row of a list.
#pragma once

#include <string>

#include "engine/gfx/Image.h"
#include "engine/gfx/Text.h"
#include "engine/ui/Button.h"
#include "foundation/list/ListViewItemDesc.h"

namespace pellora {

/// The row's layout function sets the widgets that it has, all on or under the row's node, and leaves the
/// others null.
class ListviewItem : public Component {
public:
    Image* backgroundImage = nullptr;
    Image* leftBannerImage = nullptr;
    Text* leftBannerText = nullptr;
    Image* leftImage = nullptr;
    Image* leftImage2 = nullptr;
    Image* rightImage = nullptr;
    Node* leftImageMask = nullptr;
    Text* indexText = nullptr;
    Text* leftText1 = nullptr;
    Text* leftText2 = nullptr;
    Text* rightText1 = nullptr;
    Button* leftImageButton = nullptr;
    Button* rightButton = nullptr;
    Text* rightBtnText = nullptr;
    Image* rightBtnImage = nullptr;
    Node* notiImage = nullptr;
    Text* notiText = nullptr;

    /// Its place in the list.
    int indexNo = 0;
    /// The addresses that the left images want now; a download of any other is not shown.
    std::string leftImage1Url;
    std::string leftImage2Url;
    std::string hiddenField1;

    /// Fills the widgets. A left image shows `placeholder` while it loads, or if it has no picture.
    void show(const ListViewItemDesc& item, const Sprite& placeholder);
    /// What it was last given, with the pictures that have arrived in place of their addresses.
    const ListViewItemDesc& shown() const { return shown_; }

    /// Loads an http(s) address into one of the row's images. A failure leaves the image as it is.
    void LoadImage(const std::string& url, Image* targetImage);
    void getLeftImage1() { LoadImage(leftImage1Url, leftImage); }
    void getLeftImage2() { LoadImage(leftImage2Url, leftImage2); }

private:
    void showLeftImage(Image* image, const std::string& url, const Sprite& sprite, const Sprite& placeholder);
    void showBanner(const ListViewItemDesc& item) const;
    void pictureArrived(const std::string& url, Image& target, const Sprite& picture);

    ListViewItemDesc shown_;
};

}  // namespace pellora
