#include <gtest/gtest.h>

#include "sentence.h"

namespace qc {
namespace {

TEST(Sentence, FillsEachPlaceOnceWithWhatItHolds)
{
    // A filled place is not read again: a path with "%2" in it stays as it is.
    const Sentence sentence = Sentence::text("Saved %1 to %2 at %3.",
                                             {Sentence::prayer("Fajr"), Sentence::verbatim("/tmp/100%2/a.json"),
                                              Sentence::figure("14:05")});
    EXPECT_EQ(sentence.inEnglish(), "Saved Fajr to /tmp/100%2/a.json at 14:05.");
    // Places in another order than their numbers, a place without a part, a lone %.
    EXPECT_EQ(Sentence::text("%2 before %1, %3 and 5 %", {Sentence::figure("one"), Sentence::figure("two")}).inEnglish(),
              "two before one, %3 and 5 %");
    EXPECT_TRUE(Sentence{}.empty());
    EXPECT_FALSE(Sentence::text("no history").empty());
}

TEST(Sentence, CountsTakeTheEnglishFormOfTheirNumber)
{
    const struct {
        std::int64_t count;
        const char *english;
    } cases[] = {{0, "0 prayers left"}, {1, "1 prayer left"}, {2, "2 prayers left"}, {12345, "12,345 prayers left"}};
    for (const auto &c : cases) {
        EXPECT_EQ(Sentence::counted("%Ln prayers left", "%Ln prayer left", c.count).inEnglish(), c.english);
    }
    EXPECT_EQ(Sentence::counted("%n days", "%n day", 1000).inEnglish(), "1000 days");
    // A count inside a sentence of its own keeps its own form.
    EXPECT_EQ(Sentence::text("Replace %1 with %2?", {Sentence::counted("%Ln prayers left", "%Ln prayer left", 1),
                                                     Sentence::counted("%Ln prayers left", "%Ln prayer left", 3)})
                  .inEnglish(),
              "Replace 1 prayer left with 3 prayers left?");
}

} // namespace
} // namespace qc
