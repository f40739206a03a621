/*
 * Checks SymbolRegistry with one known name, one unknown name and then each name it lists,
 * comparing the tint of the pixels and loading the SVG behind each name from the :/symbols/
 * resource path.
 */
#include "Shotmark/look/SymbolRegistry.h"

#include <QImage>
#include <QSvgRenderer>

#include <gtest/gtest.h>

using Shotmark::SymbolRegistry;

TEST(SymbolRegistryTest, SymbolsAreTintedInTheColourAsked) {
    ASSERT_TRUE(SymbolRegistry::contains(QStringLiteral("scissors")));
    const auto image = SymbolRegistry::pixmap(QStringLiteral("scissors"), 32, QColor(200, 30, 40)).toImage();
    ASSERT_EQ(image.width(), 32);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Pixels on the edge of a stroke are partly transparent and their colour may be
            // rounded, so just the nearly opaque ones must match the tint exactly.
            if (pixel.alpha() < 250) continue;
            ++inked;
            EXPECT_EQ(pixel.rgb(), QColor(200, 30, 40).rgb());
        }
    // A blank image would otherwise pass, since the loop would have compared no pixel.
    EXPECT_GT(inked, 20);
}

TEST(SymbolRegistryTest, AMissingNameIsReported) {
    EXPECT_FALSE(SymbolRegistry::contains(QStringLiteral("no.such.symbol")));
    EXPECT_EQ(SymbolRegistry::missing({QStringLiteral("xmark"), QStringLiteral("no.such.symbol")}),
              QStringList{QStringLiteral("no.such.symbol")});
    EXPECT_TRUE(SymbolRegistry::names().contains(QStringLiteral("xmark")));
    // An unknown name still gives a pixmap, so a null check cannot reveal it.
    EXPECT_FALSE(SymbolRegistry::pixmap(QStringLiteral("no.such.symbol"), 16, Qt::black).isNull());
}

TEST(SymbolRegistryTest, EverySymbolIsAReadableDrawing) {
    // An empty list would let the loop pass without opening a drawing.
    ASSERT_FALSE(SymbolRegistry::names().isEmpty());
    for (const auto& name : SymbolRegistry::names())
        EXPECT_TRUE(QSvgRenderer(QStringLiteral(":/symbols/%1.svg").arg(name)).isValid())
            << name.toStdString();
}
