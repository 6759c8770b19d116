// One cell of the daily bonus.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace pellora {

class Button;
class Image;
class Shape;
class Text;

/// A day of the streak uses the `_main` operations and has no gift; a monthly gift uses the `_top` ones and
/// has no gems or amount.
class DailyBonusItem_main : public Component {
public:
    Shape* bgImage = nullptr;
    Image* diaImage = nullptr;
    Node* tickImage = nullptr;
    Text* qtyText = nullptr;
    Text* dayText = nullptr;
    Button* btn = nullptr;
    Image* giftImage = nullptr;

    /// Without `qty` the amount is a surprise.
    void init_main(int day, std::optional<int> qty) const;
    void setActive_main() const;
    void setClaimed_main() const;

    void init_top(int day) const;
    void setActive_top() const { setOffered(true); }
    void setClaimed_top() const;

    /// An offered cell is green and can be pressed.
    void setOffered(bool offered) const;
    Tween fadeTickIn(float seconds) const;

private:
    void reset(Image& picture) const;
};

}  // namespace pellora
