/*
 * Compresses text to a headerless deflate stream and reads it back under a limit on the output
 * size. Damage and excess size must give different errors.
 */
#include "Platform/Deflate.h"

#include <gtest/gtest.h>

#include <zlib.h>

using Platform::Deflate;

TEST(Deflate, roundTripsAndWritesARawStream) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "{\"lines\":[\"Bonjour\"]," + std::to_string(i) + "}";
    const auto compressed = Deflate::compress(text);
    ASSERT_LT(compressed.size(), text.size() / 5);

    // A raw stream has no zlib header: plain inflate (window bits 15) must refuse it.
    z_stream stream{};
    inflateInit(&stream);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    // A small buffer will do, since zlib checks the header before it produces output.
    char out[64];
    stream.next_out = reinterpret_cast<Bytef*>(out);
    stream.avail_out = sizeof out;
    EXPECT_EQ(inflate(&stream, Z_NO_FLUSH), Z_DATA_ERROR);
    inflateEnd(&stream);

    EXPECT_EQ(Deflate::inflate(compressed, text.size()).value().view(), text);
    EXPECT_EQ(Deflate::inflate(Deflate::compress(""), 0).value().view(), "");
    // The third argument asks for spare room behind the text: the size stays that of the text,
    // while the capacity is at least 64 bytes more.
    const auto padded = Deflate::inflate(compressed, 1 << 30, 64);
    EXPECT_EQ(padded.value().view(), text);
    EXPECT_GE(padded.value().capacity(), text.size() + 64);
}

TEST(Deflate, refusesTruncatedCorruptAndOversizedStreams) {
    const std::string text(1 << 20, 'a');
    const auto compressed = Deflate::compress(text);
    // The limit of 2 MiB is twice the text's size, so the cut stream fails for being cut and not
    // for its length.
    EXPECT_EQ(Deflate::inflate(compressed.substr(0, compressed.size() / 2), 1 << 21).error().key, "error.corruptFile");
    EXPECT_EQ(Deflate::inflate("\xff\xff\xff garbage", 1 << 21).error().key, "error.corruptFile");
    EXPECT_EQ(Deflate::inflate(compressed, text.size() - 1).error().key, "error.fileTooLarge");
    EXPECT_EQ(Deflate::inflate(compressed, text.size()).value().size(), text.size());
}
