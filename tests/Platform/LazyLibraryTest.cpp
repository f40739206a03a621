#include "Platform/LazyImport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// zlib's version string: a small function of a library the platform tests do not link.
constinit Platform::LazyLibrary zlib{"libz.so.1"};
constinit Platform::LazyImport<const char* (*)()> zlibVersion{zlib, "zlibVersion"};
constinit Platform::LazyImport<const char* (*)()> missingFunction{zlib, "shotmarkNoSuchFunction"};
constinit Platform::LazyLibrary missingLibrary{"libshotmark-no-such-library.so.7"};

TEST(LazyLibraryTest, OpensOnTheFirstCallAndCallsTheRealFunction) {
    EXPECT_FALSE(zlib.isLoaded());
    const std::string version = decltype(zlibVersion)::call<zlibVersion>();
    EXPECT_TRUE(zlib.isLoaded());
    EXPECT_EQ(version.substr(0, 2), "1.");
    // The second call goes straight to the remembered function.
    EXPECT_EQ(decltype(zlibVersion)::call<zlibVersion>(), version);
}

TEST(LazyLibraryDeathTest, AMissingLibraryOrFunctionEndsTheProcessNamingIt) {
    EXPECT_DEATH(missingLibrary.load(), "libshotmark-no-such-library.so.7");
    EXPECT_DEATH(decltype(missingFunction)::call<missingFunction>(), "shotmarkNoSuchFunction.*libz.so.1");
}

} // namespace
