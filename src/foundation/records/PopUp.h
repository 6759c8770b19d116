// A prompt built from the features config, such as the one that asks for a rating.
#pragma once

#include "foundation/text/NullableText.h"

namespace pellora {

namespace PopUpType {
inline constexpr const char* PUSH_POPUP = "PUSH_POPUP";
inline constexpr const char* INFO_POPUP = "INFO_POPUP";
inline constexpr const char* FB_LOGIN = "FB_LOGIN_POPUP";
inline constexpr const char* APP_REVIEW = "POPUP_APP_REVIEW";
inline constexpr const char* SHARE = "POPUP_SHARE";
inline constexpr const char* ADFREE = "POPUP_AdFree";
}  // namespace PopUpType

struct PopUp {
    /// One of the texts above; also the preference key of `popupCount`.
    NullableText PopUpType;
    NullableText Title;
    NullableText Message;
    NullableText BtnOkText;
    NullableText BtnCancelText;
    bool BtnOkPressed = false;
    bool BtnCancelPressed = false;
    bool doShow = false;
    /// How often it has been shown.
    int popupCount = 0;
};

}  // namespace pellora
