// Content and configuration sent by a server.
#pragma once

#include "foundation/records/dormant/Dormant.h"

namespace pellora::dormant {

namespace LogEvtTypes {
// As these are character pointers, `==` on two of them compares addresses and not the event names.
// Convert to a string or string view first.
inline constexpr const char* RV_WATCH = "RV_WATCH";
inline constexpr const char* LVL_QUIT = "LVL_QUIT";
inline constexpr const char* HINT_USED = "HINT_USED";
inline constexpr const char* DAILY_REWARD_AVAILED = "DAILY_REWARD_AVAILED";
inline constexpr const char* GIFT_SENT = "GIFT_SENT";
}  // namespace LogEvtTypes

// The numbers do not follow the order of the names: INVITE is 2 but stands after LOGIN, which is
// 3. Keep the written values when adding or sorting entries.
struct LevelCompleteAdvertTypes {
    enum : int { ADS = 1, LOGIN = 3, INVITE = 2, REVIEW = 4, FBLIKE = 5, INFO = 6, ACTION = 7 };
};

// Shares its names with LevelCompleteAdvertTypes but not its numbers, and no single factor links
// them: LOGIN is 3 there and 10 here, INVITE 2 and 20, ADS 1 and 100. Translate name by name, and
// do not compare a value of one set with the other.
struct AdvertPanelTypes {
    enum : int { LOGIN = 10, INVITE = 20, REVIEW = 30, FBLIKE = 40, INFO = 50, ACTION = 60, ADS = 100 };
};

namespace ABTests {
inline constexpr const char* MergeAnim = "MergeAnim";
inline constexpr const char* BlockDoubleUp = "BlockDoubleUp";
inline constexpr const char* PUPriceChange = "PUPriceChange";
inline constexpr const char* BlockTextChange = "BlockTextChange";
inline constexpr const char* BlocksProb = "BlocksProb";
}  // namespace ABTests

/// A published version and its update prompt; `isFUReq` forces the update.
struct AppVersions {
    NullableText ver;
    NullableText title;
    NullableText desc;
    NullableText url;
    NullableText msgText;
    NullableText os;
    int isFUReq = 0;

    RECORD_FIELDS(ver, title, desc, url, msgText, os, isFUReq)
};

struct SqlsDef {
    NullableText id;
    NullableText title;
    // The order is text, so sorting it as it stands is alphabetical and puts "10" before "2". A
    // numeric order needs a conversion first.
    NullableText sqlOrder;
    NullableText sqlText;
    int status = 0;
    NullableText updatedAt;

    RECORD_FIELDS(id, title, sqlOrder, sqlText, status, updatedAt)
};

// Has the members of SqlsDef except `updatedAt`, so a record of this kind cannot tell when it was
// last changed.
struct IAPDiscSqls {
    NullableText id;
    NullableText title;
    NullableText sqlOrder;
    NullableText sqlText;
    int status = 0;

    RECORD_FIELDS(id, title, sqlOrder, sqlText, status)
};

struct ListOfIAPDiscSqls {
    // The member bears the name of its element type, so the type is qualified to keep the two
    // apart within the struct.
    NullableList<dormant::IAPDiscSqls> IAPDiscSqls;

    RECORD_FIELDS(IAPDiscSqls)
};

/// When an ad may follow a level.
struct LEAD {
    int id = 0;
    int fromLevel = 0;
    int toLevel = 0;
    int minLevel = 0;
    int maxLevel = 0;
    int minTime = 0;
    NullableText adType;

    RECORD_FIELDS(id, fromLevel, toLevel, minLevel, maxLevel, minTime, adType)
};

/// How often a panel follows a completed level.
struct LevelCompleteAdvertDef {
    int timeIntvl = 0;
    int levelIntvl = 0;
    int type = 0;
    NullableText title;

    RECORD_FIELDS(timeIntvl, levelIntvl, type, title)
};

struct LevelCompleteAdvertContentDef {
    int type = 0;
    int subType = 0;
    NullableText title;
    NullableText message;
    NullableText optInURL;
    NullableText imgURL;
    NullableText btnImgURL;

    RECORD_FIELDS(type, subType, title, message, optInURL, imgURL, btnImgURL)
};

struct SplashMsgs {
    NullableText msg;

    RECORD_FIELDS(msg)
};

// Wraps a single text in a record, so that a lone value can be handled through a named field like
// any other record.
struct str {
    NullableText text;

    RECORD_FIELDS(text)
};

struct IntegerList {
    NullableList<int> list;

    RECORD_FIELDS(list)
};

// The five values are all text, so a number has to be formatted before it is put in and parsed
// when it is read. Their meaning is not fixed by the type.
struct LogEvt {
    NullableText id;
    NullableText evt;
    NullableText userId;
    NullableText os;
    NullableText val1;
    NullableText val2;
    NullableText val3;
    NullableText val4;
    NullableText val5;

    RECORD_FIELDS(id, evt, userId, os, val1, val2, val3, val4, val5)
};

struct UIParams {
    float boardYPos = 0;
    // `RECORD_FIELDS` below repeats this spelling, so a rename has to change both places.
    float boardYPosDecreament = 0;
    float boardWidthPercentage = 0;
    float docksToBoardGap = 0;
    float touchYOffset = 0;
    float greyShade = 0;
    float scoreToBoardGap = 0;

    RECORD_FIELDS(boardYPos, boardYPosDecreament, boardWidthPercentage, docksToBoardGap, touchYOffset,
                  greyShade, scoreToBoardGap)
};

/// A cross-promotion entry.
struct MoreGames {
    int id = 0;
    NullableText title;
    NullableText iconUrl;
    // The spelling is part of the member's name and is repeated in the field list. Code that uses
    // the member must write it the same way.
    NullableText anroidUrl;
    NullableText iosUrl;

    RECORD_FIELDS(id, title, iconUrl, anroidUrl, iosUrl)
};

struct ABTest {
    int isActive = Status::NO;
    // Name and country start with a text instead of null, so a null test does not show whether
    // they were set.
    NullableText ABTestName = "";
    NullableText Country = "";

    RECORD_FIELDS(isActive, ABTestName, Country)
};

struct FirebaseABTest {
    // A `bool`, unlike the integer flags of most records here, so it is not to be compared with
    // `Status` values.
    bool isProcessed = false;
    NullableText testName;
    NullableText testType = "";

    // Declaring this constructor removes the default one, so a test cannot be created without a
    // name, and calls such as `resize` on a vector of tests do not compile. `explicit` keeps a
    // string from turning into a test unnoticed.
    explicit FirebaseABTest(std::string name) : testName(std::move(name)) {}

    RECORD_FIELDS(isProcessed, testName, testType)
};

}  // namespace pellora::dormant
