#pragma once

#include "Shotmark/timeline/BlockSpanIndex.h"

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace Shotmark {

// The subtitles of a picture gathered by pixel column: those too narrow to draw apart are summed up
// into the columns they cover, so that drawing them costs what the picture's width is, not what the
// subtitles in view number; the others are handed on to be drawn whole.
class BlockColumns {
public:
    struct Grid {
        // Column 0 starts at `firstSeconds`; each is `secondsPerColumn` wide.
        double firstSeconds = 0;
        double secondsPerColumn = 1;
        int columns = 0;
        // How many columns a subtitle drawn together covers from its start's column.
        int span = 1;
        // A subtitle is drawn together with others when it ends less than this after the left edge
        // of its start's column.
        double denseSeconds = 0;
        // Columns beyond each side of the picture whose subtitles may still show in it.
        int margin = 0;
    };
    struct Cell {
        BlockSpanIndex::RowInk ink;
        bool selected = false;
        bool empty() const { return ink.group == 0; }
        bool operator==(const Cell&) const = default;
    };

    // With `splitRows` off, the rows of the lane are gathered into one.
    BlockColumns(const Grid& grid, bool splitRows);

    // The subtitles of `spans` from index `first` on (none before it reaches the picture);
    // `selected` holds the selected indices in ascending order. Each subtitle to draw whole is
    // handed to `whole`, in order.
    void gather(const BlockSpanIndex& spans, std::size_t first, std::span<const std::size_t> selected,
                const std::function<void(std::size_t)>& whole);
    // Each run of equal, non-empty neighbouring columns of `row`, from `first` to `last` included.
    void forEachRun(std::size_t row,
                    const std::function<void(int first, int last, const Cell&)>& visit) const;

private:
    double secondsAt(int column) const { return grid_.firstSeconds + column * grid_.secondsPerColumn; }
    int columnOf(double seconds) const;
    void add(int column, const BlockSpanIndex::Summary& summary, bool selected);
    void gatherColumn(const BlockSpanIndex& spans, std::size_t begin, std::size_t end, int column,
                      std::span<const std::size_t> selected, const std::function<void(std::size_t)>& whole);

    Grid grid_;
    std::size_t rows_;
    std::vector<Cell> cells_;
};

} // namespace Shotmark
