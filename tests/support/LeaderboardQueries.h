// The shapes of the leaderboards' queries and profiles to run them on, for checking the cloud's indexes.
#pragma once

#include <fmt/core.h>

#include "platform/cloud/Cloud.h"

namespace pellora::platform {

inline const std::string profileCollection = "UserProfile_Global";

/// Profiles are spread over 150 countries, 700 install days and scores below a million; 1 in 50 is hidden.
inline Fields sampleProfile(int number) {
    const auto score = std::int64_t{number} * 618'041 % 1'000'000;
    return {{"userId", std::to_string(number)},
            {"firstName", fmt::format("Guest {}", 1'700'000'000 + number)},
            {"country", fmt::format("Country {}", number % 150)},
            {"currentOS", "android"},
            {"installVersion", 100},
            {"installDt", DateTime::of(2024, 1, 1, 12).addDays(number % 700).format()},
            {"maxScore", score},
            {"avatar", "3"},
            {"hideMe", number % 50 == 0 ? 100 : -100}};
}

inline Query globalBoard() {
    return Query(profileCollection).where("hideMe", Is::Equal, -100).where("installVersion", Is::AtLeast, 0);
}

inline Query countryBoard() {
    return globalBoard().where("country", Is::Equal, "Country 7");
}

inline Query leagueBoard() {
    return globalBoard()
        .where("installDt", Is::AtLeast, "2025-03-09 00:00:00")
        .where("installDt", Is::AtMost, "2025-03-10 23:59:59");
}

inline Query topHundred(Query board) {
    return board.orderBy("maxScore", Direction::Descending).limit(100);
}

inline Query playersAbove(Query board, int score) {
    return board.where("maxScore", Is::Greater, score);
}

}  // namespace pellora::platform
