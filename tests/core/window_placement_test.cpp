// Where the window opens: never larger than the screen it opens on, back
// where it was when that place still shows, and on a screen that exists.
#include <gtest/gtest.h>

#include "window_placement.h"

using namespace qc;

namespace {

const Size kPreferred{1000, 760};
const Size kMinimum{420, 480};
const Rect kFullHd{0, 0, 1920, 1040};        // 1920x1080 less a 40 px task bar
// 1920 / 1.5 is 1280, and 1040 / 1.5 is 693 after rounding down.
const Rect kFullHdAt150{0, 0, 1280, 693};    // the same screen at 150 %: logical pixels
const Rect kFullHdAt200{0, 0, 960, 520};     // and at 200 %
// Begins at x 1920, just where the first screen ends, so the two share one coordinate space.
const Rect kRightOfFullHd{1920, 0, 1280, 984};

TEST(WindowPlacement, TheFirstSizeFitsTheScreen)
{
    struct Case {
        const char *name;
        Rect screen;
        Size expected;
    };
    // The window may take the screen less 16 in width and 48 in height: 693 - 48 = 645 and 960 -
    // 16 = 944. At 200 % the height of 472 is already below the minimum of 480, so the screen wins
    // there too.
    const Case cases[] = {
        {"room for all of it", kFullHd, {1000, 760}},
        {"150 %: as tall as the screen allows", kFullHdAt150, {1000, 645}},
        {"200 %: both ways", kFullHdAt200, {944, 472}},
        {"smaller than the minimum: the screen wins", {0, 0, 400, 300}, {384, 252}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Placement placement = openingPlacement(std::nullopt, {c.screen}, kPreferred, kMinimum);
        EXPECT_FALSE(placement.positioned);
        EXPECT_FALSE(placement.maximized);
        EXPECT_EQ(placement.rect.width, c.expected.width);
        EXPECT_EQ(placement.rect.height, c.expected.height);
    }
}

TEST(WindowPlacement, AKeptPlacementComesBackOnAScreenThatStillShowsIt)
{
    struct Case {
        const char *name;
        Placement kept;
        std::vector<Rect> screens;
        Placement expected;
    };
    // Centring gives (1920 - 1000) / 2 = 460 and (1040 - 700) / 2 = 170. A window moved in stops 8
    // short of the edge: 1920 - 8 - 900 = 1012. In the last case the height is cut to 645 first,
    // and then y becomes 693 - 8 - 645 = 40.
    const Case cases[] = {
        {"as it was", {{200, 150, 900, 700}, true, false}, {kFullHd}, {{200, 150, 900, 700}, true, false}},
        {"maximised, with its size before", {{200, 150, 900, 700}, true, true}, {kFullHd},
         {{200, 150, 900, 700}, true, true}},
        {"on the second screen", {{2000, 100, 1000, 700}, true, false}, {kFullHd, kRightOfFullHd},
         {{2000, 100, 1000, 700}, true, false}},
        {"the second screen is gone: centred on the first", {{2000, 100, 1000, 700}, true, false}, {kFullHd},
         {{460, 170, 1000, 700}, true, false}},
        {"half off the screen's right edge: moved in", {{1500, 100, 900, 700}, true, false}, {kFullHd},
         {{1012, 100, 900, 700}, true, false}},
        {"kept at 100 %, opened at 150 %: smaller, and on the screen", {{200, 150, 1000, 760}, true, false},
         {kFullHdAt150}, {{200, 40, 1000, 645}, true, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(openingPlacement(c.kept, c.screens, kPreferred, kMinimum), c.expected);
    }
}

TEST(WindowPlacement, TheKeptTextReadsBackOrNotAtAll)
{
    // The negative x must survive, as a window may begin left of the origin.
    const Placement placement{{-20, 35, 900, 700}, true, true};
    EXPECT_EQ(placementText(placement), "-20,35,900,700,1");
    EXPECT_EQ(parsePlacement(placementText(placement)), placement);
    // Too few or too many fields, a size that is not positive, a flag other than 0 or 1, and
    // anything but a plain number in a field each reject the whole text.
    for (const char *bad : {"", "1,2,3,4", "1,2,3,4,1,0", "1,2,0,4,0", "1,2,3,-4,0", "1,2,3,4,2", "a,2,3,4,0",
                            "1,,3,4,0", "1 ,2,3,4,0"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parsePlacement(bad));
    }
}

} // namespace
