/*
 * Exercises the engine's basics: background jobs, the log, random numbers, dates and text
 * handling. Jobs run on worker threads, but their answers wait for a frame, so tests decide when
 * results arrive by calling runFrames. Log and random state belong to the engine and outlive
 * single calls, so the tests switch them back or restart the engine. The date and text tests need
 * no engine and compare plain values.
 */
#include <future>
#include <optional>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Worker.h"
#include "support/EngineTest.h"

namespace pellora {
namespace {

using CoreTest = EngineTest;

TEST_F(CoreTest, AnswersComeOnALaterTurnInRequestOrderAndOnlyToTheLiving) {
    Worker pool(Worker::AtEnd::Drop, 3);
    Scope owner, gone;
    std::string answers;
    const auto note = [&](char answer) { answers += answer; };
    // Holds the first job back until the second has run, which forces them to finish in the
    // opposite order to their requests. Two jobs must be able to run at once, or this would wait
    // forever.
    std::promise<void> secondDone;
    const auto slow = [&] {
        secondDone.get_future().wait();
        return 'a';
    };
    const auto fast = [&] {
        secondDone.set_value();
        return 'b';
    };
    const auto unwanted = [] { return 'x'; };
    pool.run(owner, slow, note);
    pool.run(owner, fast, note);
    pool.run(gone, unwanted, note);
    // The outer call runs in the first frame and posts the inner one, which therefore waits for
    // the second.
    dispatcher().post(owner, [&] { dispatcher().post(owner, [&] { note('c'); }); });
    gone.cancelAll();
    pool.wait();

    // The jobs are finished, but no frame has run to deliver their answers.
    EXPECT_EQ(answers, "");
    runFrames(1);
    EXPECT_EQ(answers, "ab");
    runFrames(1);
    EXPECT_EQ(answers, "abc");
}

TEST_F(CoreTest, TheLogReachesItsListenersUntilItIsSwitchedOff) {
    std::vector<std::pair<LogLevel, std::string>> heard;
    LogListener echo([&](LogLevel level, std::string_view text) {
        heard.emplace_back(level, text);
        // Logging from inside a listener must not call the listeners again, or this would recurse
        // without end.
        logInfo("said by a listener");
    });
    // Held in an optional so that it can be unregistered halfway through the test.
    std::optional<LogListener> faulty(
        std::in_place, [](LogLevel, std::string_view) { throw std::runtime_error("expected by the test"); });
    logWarning("low on {}", "sand");
    faulty.reset();
    setLogEnabled(false);
    logError("unheard");
    // Exceptions are counted even while the log is off. This one and the faulty listener's make
    // the two expected below.
    guarded([] { throw std::runtime_error("counted while off"); });
    setLogEnabled(true);
    logInfo("back");

    // The listener's own line and the faulty listener's exception are not passed round again.
    const std::vector<std::pair<LogLevel, std::string>> wanted{{LogLevel::Warning, "low on sand"},
                                                               {LogLevel::Info, "back"}};
    EXPECT_EQ(heard, wanted);
    expectedExceptions = 2;
}

TEST_F(CoreTest, ASeedRepeatsAndIntegerRangesExcludeTheirMaximum) {
    const auto draw = [] {
        std::string digits;
        for (int i = 0; i < 100; ++i) digits += static_cast<char>('0' + rng().range(1, 4));
        return digits;
    };
    const std::string first = draw();
    restartEngine();
    // Drawing from the decorative generator must not shift the sequence of the main one.
    decorRng().next();
    EXPECT_EQ(draw(), first);
    // The range is 1 to 4 with 4 left out, so 1, 2 and 3 are the possible digits, and 100 draws
    // should show each.
    EXPECT_EQ(first.find_first_not_of("123"), std::string::npos);
    for (const char digit : {'1', '2', '3'}) EXPECT_NE(first.find(digit), std::string::npos);
}

TEST(DateTimeTest, CountsTicksFromYearOneAndRefusesImpossibleDates) {
    // Ticks are 100 nanoseconds: 719,162 days from year 1 to 1970, times 864,000,000,000 ticks a
    // day.
    EXPECT_EQ(DateTime::unixEpoch().ticks, 621'355'968'000'000'000);
    // An overflowing sum stops at the last representable moment instead of wrapping round.
    EXPECT_EQ(DateTime{DateTime::maxTicks}.addDays(1e30).format(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::parse("2024-02-28 23:59:30")->addSeconds(45).format(), "2024-02-29 00:00:15");
    EXPECT_EQ(DateTime::parse("2025-03-09")->dayOfWeek(), 0);
    for (const char* text :
         {"", "2023-02-29", "0000-01-01", "2024-1-1", "2024-01-01 24:00:00", "2024-01-01x"}) {
        EXPECT_FALSE(DateTime::parse(text)) << text;
    }
}

TEST(StringsTest, TypedTextIsShownInVisualOrderWithTheCaretWhereItReads) {
    const struct {
        const char* typed;
        const char* shown;
        // One place for each caret position, from before the first character to after the last. In
        // the Hebrew case the caret walks left through 5, 4 and 3, then jumps to 0, because the
        // digits after the space read left to right at the far left.
        std::vector<int> caretPlaces;
    } cases[] = {
        {"Ann", "Ann", {0, 1, 2, 3}},
        // Joined, from right to left: the caret after the last letter typed stands at the far left.
        {"\u0628\u0627", "\uFE8E\uFE91", {2, 1, 0}},
        {"\u05D0\u05D1 12", "12 \u05D1\u05D0", {5, 4, 3, 0, 1, 2}},
        {"ab\n\u05D0", "ab\n\u05D0", {0, 1, 2, 4, 3}},
    };
    for (const auto& [typed, shown, caretPlaces] : cases) {
        SCOPED_TRACE(typed);
        const VisualText visual = inVisualOrderWhileTyped(typed);
        EXPECT_EQ(visual.text, shown);
        EXPECT_EQ(visual.caretPlaces, caretPlaces);
    }
}

TEST(StringsTest, CutsByCharacterAndReadsOnlyWholeNumbers) {
    // The flag and the e with its combining accent are two code points each but count as one
    // character.
    EXPECT_EQ(firstCharacters("é🇳🇱e\u0301z", 3), "é🇳🇱e\u0301");
    EXPECT_EQ(inVisualOrder("Ann 12"), "Ann 12");
    EXPECT_EQ(inVisualOrder("\u05D0\u05D1 12"), "12 \u05D1\u05D0");
    EXPECT_EQ(inVisualOrder("\u0628\u0627"), "\uFE8E\uFE91");
    EXPECT_EQ(toUpper("straße"), "STRASSE");
    EXPECT_EQ(grouped(-1234567), "-1,234,567");
    EXPECT_EQ(parseNumber<float>(" +1.5 "), 1.5f);
    for (const char* text : {"", "12a", "1.5", "99999999999"}) EXPECT_FALSE(parseNumber<int>(text)) << text;
    // Ordinary float parsing accepts "inf", so it has to be refused explicitly.
    EXPECT_FALSE(parseNumber<float>("inf"));
}

}  // namespace
}  // namespace pellora
