// Gifts between friends, the inbox, notifications and users.
#pragma once

#include "foundation/records/dormant/Dormant.h"

namespace pellora::dormant {

// GIFT_INBOX consists of the digits of the other two side by side, 200 and 210. It is not a
// combination of bits, which would be 218, so masking it does not reveal the two types.
struct GiftTypes {
    enum : int { GIFT_REQUEST_SENT = 200, GIFT_SENT = 210, GIFT_INBOX = 200210 };
};

// Sent states have the same numbers as in GiftTypes. The answer to each is 700 higher: a request
// goes from 200 to 900, a gift from 210 to 910.
struct GiftStatus {
    enum : int { GIFT_REQUEST_SENT = 200, GIFT_REQUEST_ACCEPTED = 900, GIFT_SENT = 210, GIFT_REC = 910 };
};

namespace InAppNotificationTypes {
// Compare these by their text, since `==` between two character pointers tests the addresses.
inline constexpr const char* RankImproved = "RankImproved";
inline constexpr const char* LeagueImproved = "LeagueImproved";
inline constexpr const char* PushNotification = "PushNotification";
}  // namespace InAppNotificationTypes

/// The four descriptions are for its states: sent, received, requested and accepted.
struct UserGift {
    NullableText _id;
    NullableText fromUserId;
    NullableText fromUserName;
    NullableText fromUserFacebookId;
    NullableText toUserId;
    // The dates are `DateTime` values, whereas `UserInbox::updatedAt` is text. Sorting gifts and
    // messages together needs one common form.
    DateTime updatedAt;
    DateTime createdAt;
    NullableText title;
    int qty = 0;
    NullableText sentDesc;
    NullableText recDesc;
    NullableText reqDesc;
    NullableText accDesc;
    // The default of 0 is not one of the GiftStatus values, so a new gift is in none of the four
    // states until this is set.
    int status = 0;

    RECORD_FIELDS(_id, fromUserId, fromUserName, fromUserFacebookId, toUserId, updatedAt, createdAt, title,
                  qty, sentDesc, recDesc, reqDesc, accDesc, status)
};

struct UserGifts {
    NullableList<UserGift> GiftList;

    RECORD_FIELDS(GiftList)
};

// Has the title, quantity and four descriptions of a UserGift but no sender, recipient or dates.
// Those have to come from elsewhere when a gift is made from it.
struct GiftDef {
    int frndCount = 0;
    NullableText title;
    int status = 0;
    NullableText accDesc;
    NullableText recDesc;
    NullableText sentDesc;
    int qty = 0;
    NullableText reqDesc;

    RECORD_FIELDS(frndCount, title, status, accDesc, recDesc, sentDesc, qty, reqDesc)
};

struct UserInbox {
    int id = 0;
    NullableText userId;
    NullableText title;
    NullableText msg;
    // Text here, while `GameLevelMsg::msgType` is an integer, so the two cannot share constants.
    NullableText msgType;
    NullableText updatedAt;
    // Starts as `Status::NO` by name, so a new message counts as unread whichever number stands
    // for NO.
    int isRead = Status::NO;

    RECORD_FIELDS(id, userId, title, msg, msgType, updatedAt, isRead)
};

struct InAppNotification {
    int id = 0;
    NullableText notiType;
    NullableText title;
    NullableText message;
    NullableText imgUrl;
    int showTime = 0;

    RECORD_FIELDS(id, notiType, title, message, imgUrl, showTime)
};

struct FBUser {
    NullableText id;
    NullableText name;
    NullableText imageUrl;
    NullableText rank;

    RECORD_FIELDS(id, name, imageUrl, rank)
};

struct TestUser {
    NullableText userId;
    NullableText userName;

    RECORD_FIELDS(userId, userName)
};

/// Where a push message leads.
struct pushUserData {
    NullableText targetScene;
    NullableText targetPanel;

    RECORD_FIELDS(targetScene, targetPanel)
};

struct countries {
    NullableText countryName;
    NullableText countryCode;

    // The code comes first and the name second, the reverse of the member order: `countries("FR",
    // "France")`. Both are strings, so swapped arguments compile without complaint. There is no
    // default constructor, so both must be given.
    countries(std::string code, std::string name)
        : countryName(std::move(name)), countryCode(std::move(code)) {}

    RECORD_FIELDS(countryName, countryCode)
};

}  // namespace pellora::dormant
