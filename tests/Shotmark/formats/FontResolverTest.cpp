/*
 * Checks how a font family name and a text lead to a font file. A family is looked up first, then
 * the text decides whether another family must stand in for missing characters, which didCascade
 * reports. The tests read the fonts of the machine, so DejaVu Sans and a Noto CJK family must be
 * installed.
 */
#include "Shotmark/formats/FontResolver.h"

#include <gtest/gtest.h>

using Shotmark::FontResolver;

TEST(FontResolver, rightToLeftScripts) {
    EXPECT_FALSE(FontResolver::containsRightToLeftScript(""));
    EXPECT_FALSE(FontResolver::containsRightToLeftScript("Bonjour"));
    EXPECT_TRUE(FontResolver::containsRightToLeftScript("Salut שלום"));
    EXPECT_TRUE(FontResolver::containsRightToLeftScript("مرحبا"));
    // A single Arabic presentation form, outside the basic Arabic block, must count too.
    EXPECT_TRUE(FontResolver::containsRightToLeftScript("\uFEFC"));
}

TEST(FontResolver, installedFamiliesMatchIgnoringCase) {
    const auto exact = FontResolver::resolve("DejaVu Sans", "Bonjour à tous");
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->displayFamily, "DejaVu Sans");
    EXPECT_FALSE(exact->didCascade);
    EXPECT_EQ(exact->url.filename(), "DejaVuSans.ttf");
    const auto lower = FontResolver::resolve("dejavu sans", "   ");
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->url, exact->url);
    // Unlike resolve, fontURL wants the family in its exact case.
    EXPECT_TRUE(FontResolver::fontURL("DejaVu Sans"));
    EXPECT_FALSE(FontResolver::fontURL("dejavu sans"));
}

TEST(FontResolver, aFamilyThatIsNotInstalledGivesNothing) {
    // The fallback serves missing characters, not missing families: an unknown name gives nothing.
    EXPECT_FALSE(FontResolver::resolve("Surely Not Installed Sans", "Bonjour"));
    EXPECT_FALSE(FontResolver::makeFont("Helvetica Imaginary"));
}

TEST(FontResolver, userInterfaceAliases) {
    for (const char* alias : {"system", ".AppleSystemUIFont", "SF Pro Display"}) {
        const auto resolved = FontResolver::resolve(alias, "Bonjour");
        ASSERT_TRUE(resolved) << alias;
        // An alias replaced by a real family is not reported as a cascade.
        EXPECT_FALSE(resolved->didCascade);
        EXPECT_TRUE(std::filesystem::exists(resolved->url));
    }
    EXPECT_EQ(FontResolver::displayName(".Hidden Family"), "Hidden Family");
}

TEST(FontResolver, fallbackCoversWhatThePrimaryLacks) {
    // fonts-noto-cjk (installed with the other dependencies) draws the Chinese characters.
    const auto resolved = FontResolver::resolve("DejaVu Sans", "Il a dit 你好 à la fin");
    ASSERT_TRUE(resolved);
    EXPECT_TRUE(resolved->didCascade);
    // The result names the font that stands in, not the one asked for.
    EXPECT_NE(resolved->displayFamily.find("CJK"), std::string::npos);
    EXPECT_NE(resolved->url.filename(), "DejaVuSans.ttf");
}

// fontconfig keeps a small block from its initialisation for the life of the process; sanitizer
// builds must not fail on that library's own leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
