/*
 * Checks how the support folder's path is made: raw names are cleaned of reserved characters and
 * trimmed, then joined into a subfolder path that the lookup puts under the user's data directory.
 * The cleaning and joining tests pass fixed text straight in. The lookup test goes through the
 * process environment instead, so it changes variables that the whole process shares while it
 * runs.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "support_folder.h"

using namespace qc::prefs;

namespace {

TEST(CleanFolderName, ReplacesReservedCharactersAndTrimsTheEnd)
{
    // An expected value without text means that nothing usable was left after trimming, which the
    // callers treat like a name that was never given.
    struct Case {
        std::optional<std::string> raw;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"Qada Counter", "Qada Counter"},
        {"Qada: Counter.", "Qada_ Counter"},
        {"a<b>c:d\"e/f\\g|h?i*j", "a_b_c_d_e_f_g_h_i_j"},
        {"Name   ", "Name"},
        {"Name...", "Name"},
        {"Name. . ", "Name. "}, // white space first, then the dots: one pass each
        {"...", std::nullopt},
        {"   ", std::nullopt},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
        {"Caf\u00e9 \u3000", "Caf\u00e9"},
        {".hidden", ".hidden"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cleanFolderName(c.raw), c.expected) << (c.raw ? *c.raw : "(missing)");
}

TEST(CleanFolderName, CutsTo255Characters)
{
    EXPECT_EQ(cleanFolderName(std::string(300, 'x'))->size(), 255u);
    // Characters, not bytes: 300 two-byte letters keep 255 letters.
    std::string accented;
    for (int i = 0; i < 300; ++i)
        accented += "\u00e9";
    // The 255 letters that are kept take two bytes each in UTF-8, hence 510.
    EXPECT_EQ(cleanFolderName(accented)->size(), 510u);
}

TEST(SubfolderPath, FallsBackFromCompanyToProductToExecutableName)
{
    EXPECT_EQ(subfolderPath("Qada Counter Project", "Qada Counter", "qada-counter"),
              std::filesystem::path("Qada Counter Project") / "Qada Counter");
    EXPECT_EQ(subfolderPath(std::nullopt, "Qada: Counter.", "qada-counter"), std::filesystem::path("Qada_ Counter"));
    // A company of dots alone cleans to nothing, so its level drops out of the path. Only the
    // product has the executable's name to fall back on.
    EXPECT_EQ(subfolderPath("...", "Product", "qada-counter"), std::filesystem::path("Product"));
    EXPECT_EQ(subfolderPath("Company", std::nullopt, "qada-counter"),
              std::filesystem::path("Company") / "qada-counter");
    EXPECT_EQ(subfolderPath(std::nullopt, "", "qada-counter"), std::filesystem::path("qada-counter"));
}

#ifndef _WIN32 // the Windows lookup has tests of its own, under tests/windows
TEST(ApplicationSupportFolder, UsesXdgDataHomeAndTheCompiledNames)
{
    const char *saved = std::getenv("XDG_DATA_HOME");
    // Copied before the first setenv, which may invalidate the text getenv points to; afterwards
    // the pointer serves only to tell unset from empty.
    const std::string savedValue = saved ? saved : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_DATA_HOME", "/tmp/qada-xdg", 1);
    const FolderLookup lookup = applicationSupportFolder();
    EXPECT_EQ(lookup.status, FolderLookup::Status::Found);
    EXPECT_EQ(lookup.path, std::filesystem::path("/tmp/qada-xdg/Qada Counter Project/Qada Counter"));

    // A relative XDG_DATA_HOME is ignored, as the base-directory rules say.
    ::setenv("XDG_DATA_HOME", "relative", 1);
    ::setenv("HOME", "/tmp/qada-home", 1);
    EXPECT_EQ(applicationSupportFolder().path,
              std::filesystem::path("/tmp/qada-home/.local/share/Qada Counter Project/Qada Counter"));
    ::setenv("HOME", savedHome.c_str(), 1);
    if (saved)
        ::setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}
#endif

TEST(PathLength, CountsCharactersNotBytes)
{
    EXPECT_EQ(pathLength("/tmp/abc"), 8u);
    // Five characters of "/tmp/" and two letters make 7, though the UTF-8 text has 9 bytes.
    EXPECT_EQ(pathLength(pathFromUtf8("/tmp/\u00e9\u00e9")), 7u);
}

} // namespace
