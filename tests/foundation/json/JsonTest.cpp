/*
 * Checks how records are read from JSON and written back, using small records that together hold
 * the supported kinds of field. Plain reading gives back an optional record and is either lenient
 * or exact, throwing reading raises JsonError on bad text, and repairing reading drops what does
 * not fit and lists it by field name. The tests go from the normal round trip over refused texts
 * to repairs, and end with writing and dumping. Limits on size come from JsonBudget.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "foundation/json/Json.h"

namespace pellora {
namespace {

// One byte wide, so that 256 is the first number that does not fit.
enum class Shade : std::uint8_t { Light, Dark };

struct Grain {
    Shade shade = Shade::Light;
    float factor = 1;

    RECORD_FIELDS(shade, factor)
};

struct Named {
    NullableText name;
    NullableText note = "";

    RECORD_FIELDS(name, note)
};

// A record with a base: the fields of Named come first in the text, then its own in the order
// listed below. The default height of -1 lets a test tell a field that was left alone from one
// that was read as 0.
struct Pile : Named {
    int height = -1;
    bool resting = false;
    std::int64_t stamp = 0;
    DateTime made;
    std::vector<Grain> grains;
    std::map<std::string, int> counts;
    std::optional<Grain> top;
    JsonValue extra;

    DERIVED_RECORD_FIELDS(Named, height, resting, stamp, made, grains, counts, top, extra)
};

TEST(Json, ReadsAndWritesEveryKindOfFieldInListedOrder) {
    // The output must equal this text byte for byte, so the values are picky: the stamp is too
    // large for a double to hold exactly, 1.50 must keep its last zero, and z must stay before a
    // inside extra.
    const std::string text =
        R"({"name":null,"note":"","height":-2147483648,"resting":true,"stamp":631139040000000001,)"
        R"("made":"2024-02-29T23:59:58","grains":[{"shade":1,"factor":0.7},{"shade":0,"factor":1.0}],)"
        R"("counts":{"a\"b":2},"top":null,"extra":{"z":[],"a":[1.50,"x",null,{}]}})";
    for (const JsonMatch match : {JsonMatch::Lenient, JsonMatch::Exact}) {
        const Pile pile = fromJson<Pile>(text, match).value();
        EXPECT_EQ(pile.grains.at(0).factor, 0.7f);
        EXPECT_EQ(pile.made, DateTime::of(2024, 2, 29, 23, 59, 58));
        EXPECT_EQ(toJson(pile), text);
    }
}

TEST(Json, LenientReadingForgivesCaseAndQuotesAndExactReadingDoesNot) {
    // A number read into a text keeps its digits as written, so 0.40 does not become 0.4. In the
    // other direction, quoted numbers and booleans are converted, and 1e3 is accepted for an
    // integer because its value is whole.
    const Pile pile = fromJson<Pile>(R"({"NAME":0.40,"Height":"12","resting":"True","stamp":1e3})").value();
    EXPECT_EQ(pile.name, "0.40");
    EXPECT_EQ(pile.height, 12);
    EXPECT_TRUE(pile.resting);
    EXPECT_EQ(pile.stamp, 1000);
    // The exactly spelled key keeps its value, though a second one differs from it only in case.
    EXPECT_EQ(fromJson<Pile>(R"({"height":1,"HEIGHT":2})").value().height, 1);

    // In exact reading a key in another case is merely unknown, so the read succeeds and the
    // default stays. A value of the wrong type makes the whole read fail.
    EXPECT_EQ(fromJson<Pile>(R"({"Height":12})", JsonMatch::Exact).value().height, -1);
    EXPECT_FALSE(fromJson<Pile>(R"({"height":"12"})", JsonMatch::Exact));
}

TEST(Json, NullClearsOnlyWhatCanBeNull) {
    // A null empties the nullable text, while the number and the list accept it and keep their
    // defaults. An unknown key is skipped.
    const Pile pile = fromJson<Pile>(R"({"note":null,"height":null,"grains":null,"unknown":[1]})").value();
    EXPECT_TRUE(pile.note.isNull());
    EXPECT_EQ(pile.height, -1);
    // A document that is just null is no error even for the throwing reader: the result is empty.
    EXPECT_FALSE(fromJsonOrThrow<Pile>("null"));
}

TEST(Json, RefusesHostileText) {
    // Several entries lie just past a limit: 2147483648 is one more than an int holds,
    // 9223372036854775808 one more than 64 signed bits hold, and 1e39 is above the largest float,
    // about 3.4e38. The 200,000 nested brackets would exhaust the stack of a reader that recursed
    // without a limit on depth.
    const std::vector<std::string> texts{
        "",
        "{",
        "[]",
        "7",
        "{} {}",
        "{height:1}",
        "{\"name\":\"\xff\"}",
        R"({"height":2147483648})",
        R"({"height":1.5})",
        R"({"height":"many"})",
        R"({"height":[1]})",
        R"({"stamp":9223372036854775808})",
        R"({"stamp":1e300})",
        R"({"stamp":1e999})",
        R"({"top":{"shade":256}})",
        R"({"top":{"factor":1e39}})",
        R"({"top":{"factor":"nan"}})",
        R"({"made":"2023-02-29"})",
        R"({"name":{}})",
        R"({"grains":{}})",
        R"({"grains":[3]})",
        "{\"extra\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
    };
    for (const std::string& text : texts) {
        EXPECT_THROW(fromJsonOrThrow<Pile>(text), JsonError) << text.substr(0, 40);
    }
}

TEST(Json, RepairingKeepsEveryFieldThatFitsAndListsTheOthers) {
    struct Case {
        const char* text;
        const char* repaired;
    };
    // The expected name is that of the innermost field that failed: a bad shade inside top costs
    // the shade and leaves factor at 0.5. A list entry that is no record at all has no field to
    // blame, so the list itself is named.
    const Case cases[] = {
        {R"({"name":"kept","height":"lots","stamp":7})", "height"},
        {R"({"name":"kept","height":1e308,"stamp":7})", "height"},
        {R"({"name":"kept","height":9223372036854775808,"stamp":7})", "height"},
        {R"({"name":"kept","height":"NaN","stamp":7})", "height"},
        {R"({"name":"kept","height":[1],"stamp":7})", "height"},
        {R"({"name":"kept","height":{},"stamp":7,"grains":{}})", "height grains"},
        {R"({"name":"kept","stamp":7,"top":{"shade":256,"factor":0.5}})", "shade"},
        {R"({"name":"kept","stamp":7,"grains":[{"factor":"x"},{"factor":0.5}]})", "factor"},
        {R"({"name":"kept","stamp":7,"grains":[3]})", "grains"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<JsonRepair> repairs;
        const Pile pile = fromJsonRepairing<Pile>(c.text, repairs).value();
        EXPECT_EQ(pile.name, "kept");
        EXPECT_EQ(pile.stamp, 7);
        EXPECT_EQ(pile.height, -1);
        std::string fields;
        for (const JsonRepair& repair : repairs) fields += (fields.empty() ? "" : " ") + repair.field;
        EXPECT_EQ(fields, c.repaired);
        if (pile.top) {
            EXPECT_EQ(pile.top->factor, 0.5f);
        }
    }

    const std::string abyss = std::string(200'000, '[') + std::string(200'000, ']');
    // The deep nesting costs just the field that holds it. That goes for extra too, which
    // otherwise takes any JSON, and the stamp that follows is still found.
    for (const char* field : {"height", "extra", "grains", "top", "counts"}) {
        SCOPED_TRACE(field);
        std::vector<JsonRepair> repairs;
        // Doubled braces are literal ones for fmt; the single pairs take the field and its value.
        const std::string text = fmt::format(R"({{"name":"kept","{}":{},"stamp":7}})", field, abyss);
        const Pile pile = fromJsonRepairing<Pile>(text, repairs).value();
        EXPECT_EQ(pile.name, "kept");
        EXPECT_EQ(pile.stamp, 7);
        EXPECT_TRUE(pile.extra.isNull());
        ASSERT_EQ(repairs.size(), 1u);
        EXPECT_EQ(repairs[0].field, field);
    }

    // A list can be the root as well. The entry with the bad factor keeps its place, so the good
    // one is still at index 1.
    std::vector<JsonRepair> repairs;
    EXPECT_EQ(
        fromJsonRepairing<std::vector<Grain>>(R"([{"factor":"x"},{"factor":2}])", repairs)->at(1).factor, 2);
    for (const char* whole : {"[]", "7", "\"x\"", "{", "[{}]"}) {
        EXPECT_THROW(fromJsonRepairing<Pile>(whole, repairs), JsonError) << whole;
    }
}

TEST(Json, AValueThatCannotBeReadCostsOnlyItsField) {
    // One byte over the budget for a string, the smallest length that must be refused.
    const std::string longText(JsonBudget{}.stringBytes + 1, 'x');
    const std::string values[] = {
        "\"\xff\"",
        "\"ab\xc3\"",
        "\"\xed\xa0\x80\"",
        "\"\xc0\xaf\"",
        "\"\\ud800\"",
        "\"\\udc00x\"",
        "\"\\u12\"",
        "\"\\q\"",
        "\"a\tb\"",
        "NaN",
        "Infinity",
        "-Infinity",
        "\"" + longText + "\"",
    };
    for (const std::string& value : values) {
        SCOPED_TRACE(value.substr(0, 12));
        // For name the key occurs twice in the text, first with a readable value; still just the
        // second is reported.
        for (const char* field : {"name", "height", "extra"}) {
            std::vector<JsonRepair> repairs;
            const std::string text = fmt::format(R"({{"name":"kept","{}":{},"stamp":7}})", field, value);
            const Pile pile = fromJsonRepairing<Pile>(text, repairs).value();
            EXPECT_EQ(pile.stamp, 7);
            ASSERT_EQ(repairs.size(), 1u);
            EXPECT_EQ(repairs[0].field, field);
            EXPECT_THROW(fromJsonOrThrow<Pile>(text), JsonError);
        }
        // In an entry of a list it costs only that field of the entry; a key that cannot be read is unknown.
        std::vector<JsonRepair> repairs;
        // A quoted value also serves as a key here, while NaN and its like cannot be one and are
        // replaced by k. One repair in total shows that the unreadable key adds none of its own.
        const Pile pile =
            fromJsonRepairing<Pile>(fmt::format(R"({{"grains":[{{"factor":{}}}],{}:1,"stamp":7}})", value,
                                                value.front() == '"' ? value : "\"k\""),
                                    repairs)
                .value();
        EXPECT_EQ(pile.stamp, 7);
        EXPECT_EQ(repairs.size(), 1u);
    }

    // Only the structure, and the size, make the text unreadable as a whole.
    const JsonBudget budget;
    // The loop writes one value more than the budget allows, each followed by a comma, and the
    // last comma then becomes the closing bracket. With a limit of 3 it would give [0,0,0,0].
    std::string crowd = "[";
    for (std::size_t i = 0; i <= budget.values; ++i) crowd += "0,";
    crowd.back() = ']';
    // In turn: a string that never ends, a trailing comma, a lower-case nan, which is not among
    // the tolerated words, a text one byte too long, and too many values.
    for (const std::string& text :
         {std::string(R"({"name":"\xff)"), std::string(R"({"name":NaN,})"), std::string(R"({"name":nan})"),
          std::string(budget.bytes + 1, ' '), "{\"extra\":" + crowd + "}"}) {
        std::vector<JsonRepair> repairs;
        EXPECT_THROW(fromJsonRepairing<Pile>(text, repairs), JsonError) << text.substr(0, 20);
    }
}

TEST(Json, WhateverIsWrittenCanBeRead) {
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end. Seven single bytes, two for the accented letter and four for the last character make
    // 13.
    const std::string awkward("\"\\\n\t\0\x1f \u00e9\U0001F3DC", 13);
    const Named named = fromJson<Named>(toJson(Named{awkward, "cut \xe2\x82"})).value();
    EXPECT_EQ(named.name, awkward);
    // The text was cut inside a three-byte character. Writing replaces the rest of it with one
    // replacement character, so that the output stays valid and can be read.
    EXPECT_EQ(named.note, "cut \uFFFD");

    for (const float factor : {0.1f, 1e-30f, 16777216.0f, std::numeric_limits<float>::max()}) {
        EXPECT_EQ(fromJson<Grain>(toJson(Grain{.factor = factor})).value().factor, factor);
    }
    // JSON has no number for NaN, so the check asks just that the written text can be read, not
    // which factor comes back.
    EXPECT_TRUE(fromJson<Grain>(toJson(Grain{.factor = std::numeric_limits<float>::quiet_NaN()})));
}

TEST(Json, DumpsFieldsAsPeopleReadThem) {
    Pile pile;
    pile.name = "a \"dune\"";
    std::string dump;
    for (const DumpedField& field : dumpFields(pile)) dump += field.key + '=' + field.text + ';';
    // A dump is not JSON: quotes are not escaped, and an empty text, a missing record and a null
    // value all show as nothing.
    EXPECT_EQ(dump,
              "name=a \"dune\";note=;height=-1;resting=false;stamp=0;made=0001-01-01T00:00:00;grains=[];"
              "counts={};top=;extra=;");
}

}  // namespace
}  // namespace pellora
