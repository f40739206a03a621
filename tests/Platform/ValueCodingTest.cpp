/*
 * Checks values on their way to and from text: ids, Base64 and JSON, each with forms that are
 * accepted and malformed ones that are refused. Uuid::parse and Base64::decode refuse by returning
 * an empty result, while Json::required throws a DecodeError. Ids are also checked for being
 * distinct, even across a fork, and for hashing evenly when their bits follow a pattern.
 */
#include "Platform/Base64.h"
#include "Platform/Json.h"
#include "Platform/Uuid.h"

#include "tests/support/CraftedIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <unordered_set>
#include <sys/wait.h>
#include <unistd.h>

using namespace Platform;

TEST(UuidTest, RoundTripsItsUpperCaseTextAndReadsLowerCase) {
    const auto id = Uuid::random();
    const auto text = id.string();
    ASSERT_EQ(text.size(), 36u);
    // Eight digits, a dash, four digits and a dash come first, so index 14 is the first digit of
    // the third group, which holds the version.
    EXPECT_EQ(text[14], '4'); // version 4
    EXPECT_EQ(Uuid::parse(text), id);

    const auto parsed = Uuid::parse("0a1b2c3d-4e5f-6789-abcd-ef0123456789");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->string(), "0A1B2C3D-4E5F-6789-ABCD-EF0123456789");
    EXPECT_NE(Uuid::random(), Uuid::random());
}

// A forked child used to carry on with its parent's generator and so made the parent's next ids.
TEST(UuidTest, AForkedChildMakesIdsOfItsOwn) {
    (void)Uuid::random();
    // The id drawn above makes sure that any generator state exists before the fork; without it
    // the child might have nothing to inherit and the comparison would show little.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child only sends its id and leaves through _exit, so it neither returns into the test
    // runner nor repeats the parent's cleanup.
    if (child == 0) {
        const auto text = Uuid::random().string();
        const bool sent = ::write(pipe[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(sent ? 0 : 1);
    }
    std::string childText(36, '\0');
    EXPECT_EQ(::read(pipe[0], childText.data(), childText.size()), 36);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipe[0]);
    ::close(pipe[1]);
    // The parent draws this id after the fork, so it is the one the child would have made too if
    // both had carried on from the same state.
    EXPECT_NE(childText, Uuid::random().string());
}

TEST(UuidTest, RefusesMalformedText) {
    // In order: empty, no dashes, one digit short, one too many, an underscore for a dash, a
    // letter that is not hexadecimal, and a dash moved by one place. The last still has 36
    // characters, so checking the length and the digits is not enough.
    for (const char* text : {"", "0a1b2c3d4e5f6789abcdef0123456789", "0a1b2c3d-4e5f-6789-abcd-ef012345678",
                             "0a1b2c3d-4e5f-6789-abcd-ef01234567890", "0a1b2c3d-4e5f-6789-abcd_ef0123456789",
                             "0a1b2c3d-4e5f-6789-abcd-ef012345678g", "0a1b2c3-d4e5f-6789-abcd-ef0123456789"})
        EXPECT_FALSE(Uuid::parse(text)) << text;
}

// Ids crafted against an unkeyed hash, or that differ in a few bits of one half, spread over the
// buckets of an id map and over the slots of a power-of-two table (the selection's, which reads the
// hash's low bits) as random ones do: a file of them once put every id into one bucket.
TEST(UuidTest, CraftedIdsSpreadOverEveryKindOfTable) {
    constexpr std::size_t count = 4096;
    // Writes each half with its lowest byte first, so the top bits of low end up in the last bytes
    // of the id.
    const auto idWithHalves = [](std::uint64_t high, std::uint64_t low) {
        std::array<std::uint8_t, 16> bytes{};
        for (int byte = 0; byte < 8; ++byte) {
            bytes[byte] = static_cast<std::uint8_t>(high >> (8 * byte));
            bytes[8 + byte] = static_cast<std::uint8_t>(low >> (8 * byte));
        }
        return Uuid(bytes);
    };
    std::vector<Uuid> countingInTheLowHalf;
    std::vector<Uuid> countingInTheHighHalf;
    for (std::uint64_t i = 0; i < count; ++i) {
        // There are 4096 = 2^12 indexes, so shifting by 52 fills exactly the top 12 bits of the
        // half and leaves the rest zero. For i = 1 only byte 14 is set, to 0x10. A hash that
        // passed these bits through would leave its low bits equal for all of them.
        countingInTheLowHalf.push_back(idWithHalves(7, i << 52));
        countingInTheHighHalf.push_back(idWithHalves(i, 0));
    }
    const struct {
        const char* name;
        std::vector<Uuid> ids;
    } shapes[] = {
        {"one unkeyed hash", TestSupport::idsOfOneUnkeyedHash(count)},
        {"counting in the low half's top bits", countingInTheLowHalf},
        {"counting in the high half", countingInTheHighHalf},
    };
    for (const auto& shape : shapes) {
        const std::unordered_set<Uuid> map(shape.ids.begin(), shape.ids.end());
        // Equal ids would be merged by the set, so this first makes sure that the spread is
        // measured over 4096 distinct ones.
        ASSERT_EQ(map.size(), count) << shape.name;
        std::size_t longestBucket = 0;
        for (std::size_t bucket = 0; bucket < map.bucket_count(); ++bucket)
            longestBucket = std::max(longestBucket, map.bucket_size(bucket));
        // The standard set keeps at most one element per bucket on average by default, so 16
        // leaves room for chance, while ids that share a hash would all land in one bucket.
        EXPECT_LE(longestBucket, 16u) << shape.name;
        // Random ids fill about 3,200 of the 8,192 slots.
        std::set<std::uint64_t> slots;
        // 2 * count is 8192, a power of two, so the mask 8191 keeps the low 13 bits of the hash as
        // the slot number.
        for (const Uuid& id : shape.ids)
            slots.insert(std::hash<Uuid>{}(id) & (2 * count - 1));
        // The expected number is about 8192 * (1 - e^-0.5) = 3223; the limit lies below it to
        // allow for chance.
        EXPECT_GE(slots.size(), 2800u) << shape.name;
    }
}

TEST(Base64Test, EncodesAndDecodesWithPadding) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::encode(plain), encoded);
        EXPECT_EQ(Base64::decode(encoded), std::string(plain));
    }
    // Built byte by byte because it contains a zero, which would end a C string. 256 bytes are 85
    // groups of three and one left over, so this also covers the "==" ending.
    std::string allBytes;
    for (int i = 0; i < 256; ++i)
        allBytes += static_cast<char>(i);
    EXPECT_EQ(Base64::decode(Base64::encode(allBytes)), allBytes);
}

TEST(Base64Test, RefusesTextOutsideTheStrictForm) {
    // Covers padding that is missing, too short, too long, in front or in the middle, a character
    // outside the alphabet, and a trailing line break.
    for (const char* text : {"Zg", "Zg=", "Z===", "Zm9v!A==", "=Zm9", "Zg==Zg==", "Zm9v\n"})
        EXPECT_FALSE(Base64::decode(text)) << text;
}

TEST(JsonTest, ReadsRequiredAndOptionalValuesStrictly) {
    const auto object = nlohmann::json::parse(R"({"i": 40, "f": 40.0, "half": 40.5, "b": true, "s": "x",
        "n": null, "id": "0A1B2C3D-4E5F-6789-ABCD-EF0123456789", "list": [1, 2.5]})");
    EXPECT_EQ(Json::required<std::int64_t>(object, "i"), 40);
    // A number written with a decimal point passes as an integer if it has no fraction; 40.5 is
    // refused rather than cut to 40.
    EXPECT_EQ(Json::required<std::int64_t>(object, "f"), 40);
    EXPECT_THROW(Json::required<std::int64_t>(object, "half"), Json::DecodeError);
    EXPECT_THROW(Json::required<std::int64_t>(object, "b"), Json::DecodeError);
    EXPECT_THROW(Json::required<std::string>(object, "i"), Json::DecodeError);
    EXPECT_THROW(Json::required<double>(object, "s"), Json::DecodeError);
    EXPECT_THROW(Json::required<bool>(object, "i"), Json::DecodeError);
    EXPECT_THROW(Json::required<double>(object, "n"), Json::DecodeError);
    EXPECT_THROW(Json::required<double>(object, "missing"), Json::DecodeError);
    EXPECT_THROW(Json::required<Uuid>(object, "s"), Json::DecodeError);
    // A null counts as absent for an optional value, though the same member is an error when
    // required.
    EXPECT_FALSE(Json::optional<double>(object, "n"));
    EXPECT_EQ(Json::optional(object, "missing", 2.0), 2.0);
    EXPECT_EQ(Json::required<std::vector<double>>(object, "list"), (std::vector<double>{1, 2.5}));
    EXPECT_THROW(Json::required<std::vector<std::string>>(object, "list"), Json::DecodeError);
    // Even a value that is not an object must fail with DecodeError, so callers need not handle
    // the JSON library's own exceptions here.
    EXPECT_THROW(Json::required<double>(nlohmann::json::array(), "x"), Json::DecodeError);
}

TEST(JsonTest, FindsNonFiniteNumbersAnywhere) {
    // The braces around 1.0 and 2.0 make an array, because the elements are not pairs starting
    // with a string; the outer ones are, and make an object.
    nlohmann::ordered_json document = {{"a", 1.0}, {"list", {1.0, 2.0}}};
    EXPECT_FALSE(Json::findNonFinite(document));
    // A document in memory can hold infinity or NaN although JSON text has no number for them, and
    // the library writes them as null.
    document["list"][1] = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Json::findNonFinite(document), "list[1]");
    // Made finite again so that the next search has to get past the list and into the nested
    // object. Paths join keys with dots and give array positions in brackets, counted from zero.
    document["list"][1] = 2.0;
    document["nested"] = {{"x", std::nan("")}};
    EXPECT_EQ(Json::findNonFinite(document), "nested.x");
}
