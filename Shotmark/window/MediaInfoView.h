#pragma once

#include "Shotmark/window/MediaInfoContent.h"

#include <QScrollArea>

namespace Shotmark {

// The media information as a dark, scrolling sheet 280 wide and at most 420 high: the file's name,
// its blocks of label and value rows and, with an active audio stem, the stem's own facts.
class MediaInfoView final : public QScrollArea {
public:
    static constexpr int sheetWidth = 280;
    static constexpr int largestHeight = 420;

    explicit MediaInfoView(QWidget* parent = nullptr);
    void setContent(const MediaInfoContent& content);
    static QStringList symbolNames();

private:
    QWidget* heading(const QString& text, QWidget* parent) const;
    QWidget* row(const MediaInfoContent::Row& row, QWidget* parent) const;
    QWidget* block(const MediaInfoContent::Block& block, QWidget* parent) const;
    QWidget* stem(const MediaInfoContent::Stem& stem, QWidget* parent) const;
    QWidget* fileName(const std::string& name, double points, QFont::Weight weight, QWidget* parent) const;
    QWidget* divider(QWidget* parent) const;
};

} // namespace Shotmark
