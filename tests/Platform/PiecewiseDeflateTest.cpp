#include "Platform/PiecewiseDeflate.h"
#include "Platform/Deflate.h"

#include <gtest/gtest.h>

#include <random>

using Platform::PiecewiseDeflate;

namespace {

std::string noise(std::size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

} // namespace

// Pieces compressed apart, back to front and by two compressors in turn, each given in two parts,
// join by concatenation into one raw stream that the project file's reader reads as the concatenation
// of their texts.
TEST(PiecewiseDeflate, piecesJoinIntoOneStream) {
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "{\"lines\":[\"Bonjour\"]," + std::to_string(i) + "},";
    // Beyond what one round of output holds.
    const std::string incompressible = noise(std::size_t(1) << 20);
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases{
        {"one piece", {text}},
        {"nothing", {""}},
        {"empty pieces", {"", text, "", ""}},
        {"the same text again", {text, text, text}},
        {"large pieces", {incompressible, text, incompressible}},
    };
    for (const auto& [what, pieces] : cases) {
        PiecewiseDeflate deflates[2];
        std::vector<std::string> compressed(pieces.size());
        for (std::size_t i = pieces.size(); i-- > 0;) {
            auto& deflate = deflates[i % 2];
            const std::string_view piece = pieces[i];
            deflate.add(piece.substr(0, piece.size() / 3));
            deflate.add(piece.substr(piece.size() / 3));
            compressed[i] = i + 1 == pieces.size() ? deflate.endLastPiece() : deflate.endPiece();
        }
        std::string joined, expected;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            joined += compressed[i];
            expected += pieces[i];
        }
        const auto inflated = Platform::Deflate::inflate(joined, expected.size());
        ASSERT_TRUE(inflated.ok()) << what;
        EXPECT_EQ(inflated.value().view(), expected) << what;
    }
}
