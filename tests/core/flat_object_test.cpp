#include <random>
#include <string>

#include <gtest/gtest.h>

#include "flat_object.h"

using qc::prefs::parseFlatObject;
using Json = nlohmann::ordered_json;

namespace {

// The general parser's reading of a text, as the store makes it.
Json general(std::string_view text)
{
    return Json::parse(text, nullptr, false);
}

// Same members, in the same order, each of the same type and value: the
// general parser keeps 5 and -5 as different number types that == would not tell apart.
::testing::AssertionResult readsAsTheGeneralParser(std::string_view text, const Json &flat)
{
    const Json expected = general(text);
    if (expected.is_discarded())
        return ::testing::AssertionFailure() << "read a text the general parser rejects";
    if (flat.dump() != expected.dump())
        return ::testing::AssertionFailure() << flat.dump() << " instead of " << expected.dump();
    auto it = expected.begin();
    for (const auto &[name, value] : flat.items()) {
        if (value.type() != it->type())
            return ::testing::AssertionFailure() << name << " is a " << value.type_name() << ", not a "
                                                 << it->type_name();
        ++it;
    }
    return ::testing::AssertionSuccess();
}

TEST(FlatObject, ReadsTheShapeTheApplicationWritesAsTheGeneralParserDoes)
{
    const char *texts[] = {
        R"({"qada_counter.daysRemaining":1000,"qada_counter.prayer_Fajr":3650,)"
        R"("qada_counter.analytics_Fajr":"202401:31,202402:29","qada_counter.analytics_daily_totals":"2024-01-01:5"})",
        "{}",
        " \t\r\n{ \n} \n",
        R"({ "a" : "" , "b":0 ,"c":-10,"d":-1,"e":999999999999999999,"f":-999999999999999999 })",
        // Every printable ASCII character but the quote and the backslash.
        R"({"x":" !#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{|}~"})",
        // A repeated name keeps its first place and its last value.
        R"({"a":1,"b":2,"a":"three"})",
        R"({"":1})",
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        const auto flat = parseFlatObject(text);
        ASSERT_TRUE(flat);
        EXPECT_TRUE(readsAsTheGeneralParser(text, *flat));
    }
    EXPECT_EQ(parseFlatObject(R"({"a":1,"b":2,"a":3})")->dump(), R"({"a":3,"b":2})");
}

TEST(FlatObject, LeavesEveryOtherTextToTheGeneralParser)
{
    const char *texts[] = {
        // Valid, but not the shape: the general parser reads these.
        R"({"a":"line\nbreak"})", R"({"a\"b":1})", R"({"a":"\u0041"})", "{\"a\":\"caf\xc3\xa9\"}",
        "{\"a\":\"\x7f\"}", R"({"a":1.5})", R"({"a":1e3})", R"({"a":1E3})", R"({"a":1234567890123456789})",
        // -0 is kept as written, which only the general path does.
        R"({"a":-0})",
        R"({"a":true})", R"({"a":null})", R"({"a":[1]})", R"({"a":{"b":1}})", "[1,2]", "42", "\"text\"",
        "\xef\xbb\xbf{\"a\":1}",
        // Invalid, which the general parser rejects.
        "", "   ", "{", R"({"a":1,})", R"({"a" 1})", R"({"a":01})", R"({"a":-})", R"({"a":+1})", R"({"a":"open})",
        R"({"a":1} x)", R"({"a":1}})", R"({a:1})", "{\"a\":\"tab\there\"}"};
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseFlatObject(text), std::nullopt);
    }
    // A zero byte inside or after the object.
    EXPECT_EQ(parseFlatObject(std::string_view("{\"a\":\"x\0y\"}", 11)), std::nullopt);
    EXPECT_EQ(parseFlatObject(std::string_view("{\"a\":1}\0", 8)), std::nullopt);
}

// Texts one edit away from a valid one, most of them invalid or of another
// shape: whatever the reader takes, the general parser reads the same way.
TEST(FlatObject, NeverReadsATextDifferentlyFromTheGeneralParser)
{
    const std::string seed = R"({"qada_counter.x":5, "y":"2024-01-01:5,2024-01-02:3","z":-12,"w":""})";
    const std::string alphabet = std::string("{}[]\":,-+.0123456789eE \t\n\\/uaxtrnl") + "\x7f\x80\xc3\xa9\x01";
    std::mt19937 random(20261215);
    int read = 0;
    int left = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text = seed;
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = random() % (text.size() + 1);
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
            case 0:
                if (at < text.size())
                    text[at] = c;
                break;
            case 1:
                text.insert(at, 1, c);
                break;
            default:
                if (at < text.size())
                    text.erase(at, 1);
                break;
            }
        }
        if (const auto flat = parseFlatObject(text)) {
            ++read;
            ASSERT_TRUE(readsAsTheGeneralParser(text, *flat)) << text;
        } else {
            ++left;
        }
    }
    // Both ways were taken, many times.
    EXPECT_GT(read, 1000);
    EXPECT_GT(left, 1000);
}

} // namespace
