// The reward calendar, the daily gift and the prices of power-ups.
#pragma once

#include "foundation/records/RewardRecords.h"
#include "foundation/records/dormant/Dormant.h"

namespace pellora::dormant {

struct DailyGiftTypes {
    enum : int { Coins = 10, PowerUp = 20 };
};

struct ShopItemsType {
    enum : int { IAPS = 10, POWERUPS = 20 };
};

struct HammerTypes {
    enum : int { Hammer_2x2 = 0, Hammer_3x3 = 1, Hammer_5x5 = 2, Hammer_RowxCol = 3 };
};

struct RotationTypes {
    enum : int { Rotate_1 = 110 };
};

/// One entry of a month's calendar.
struct DailyRewardDef {
    int id = 0;
    int monthNo = 0;
    NullableText monthText;
    int year = 0;
    int itemOrder = 0;
    int itemQty = 0;
    NullableText itemDesc;
    NullableText confMsg;
    int isActive = 0;
    int isAvailed = 0;
    NullableText availedDt;

    RECORD_FIELDS(id, monthNo, monthText, year, itemOrder, itemQty, itemDesc, confMsg, isActive, isAvailed,
                  availedDt)
};

/// The reward of the day; the "rv" fields are its offer for a rewarded video.
struct UserDailyReward {
    int id = 0;
    int itemQty = 0;
    NullableText msg;
    NullableText confMsg;
    int isActive = 0;
    int isAvailed = 0;
    NullableText serverDt;
    NullableText availedDt;
    int isAbTestActive = 0;
    int rvHintQty = 0;
    NullableText rvConMsg;
    NullableText rvConfMsg;
    int doRvShow = 0;

    RECORD_FIELDS(id, itemQty, msg, confMsg, isActive, isAvailed, serverDt, availedDt, isAbTestActive,
                  rvHintQty, rvConMsg, rvConfMsg, doRvShow)
};

struct ListOfDailyReward {
    NullableList<pellora::DailyReward> DailyReward;

    RECORD_FIELDS(DailyReward)
};

struct DailyGift {
    int type = 0;
    int itemQty = 0;

    RECORD_FIELDS(type, itemQty)
};

/// The prices of the four hammers and of a rotation.
struct PowerUps {
    int status = 0;
    int powerUpLimit = 0;
    int hammer1Cost = 0;
    int hammer2Cost = 0;
    int hammer3Cost = 0;
    int hammer4Cost = 0;
    int rotationCost = 0;
    int isMultiplierUsed = 0;
    int multiValue = 0;

    RECORD_FIELDS(status, powerUpLimit, hammer1Cost, hammer2Cost, hammer3Cost, hammer4Cost, rotationCost,
                  isMultiplierUsed, multiValue)
};

}  // namespace pellora::dormant
