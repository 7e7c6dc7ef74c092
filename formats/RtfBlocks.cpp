// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/RtfBlocks.h"

#include <algorithm>

namespace platform {

// Walks the text once from one LF or tab to the next, appending the stretch before each and then
// cutting a block or adding a blank. Two cursors move through the noted offsets alongside it and
// never go back, so both lists must be in ascending order.
DocumentBlocks rtfBlocks(std::string_view text, const RtfBreaks& breaks) {
    BlockCollector blocks;
    auto soft = breaks.softBreaks.begin();
    auto cell = breaks.cellEnds.begin();
    std::size_t start = 0;
    // Each looked for again only once passed, so that a text without tabs is not searched
    // to its end at every line.
    std::size_t nextLineEnd = text.find('\n');
    std::size_t nextTab = text.find('\t');
    while (start < text.size()) {
        if (nextLineEnd < start) {
            nextLineEnd = text.find('\n', start);
        }
        if (nextTab < start) {
            nextTab = text.find('\t', start);
        }
        const std::size_t stop = std::min(nextLineEnd, nextTab);
        // Holds only when neither an LF nor a tab is left; the tail is appended without a cut and
        // left to finish().
        if (stop == std::string_view::npos) {
            blocks.append(text.substr(start));
            break;
        }
        blocks.append(text.substr(start, stop - start));
        if (text[stop] == '\t') {
            while (cell != breaks.cellEnds.end() && *cell < stop) {
                ++cell;
            }
            // With "a\tb" and a cell end noted at 1, the tab closes "a" as a cell; without that
            // note it is a blank.
            if (cell != breaks.cellEnds.end() && *cell == stop) {
                blocks.cut(BlockKind::TableCell);
            } else {
                blocks.append(" ");
            }
            start = stop + 1;
            continue;
        }
        while (soft != breaks.softBreaks.end() && *soft < stop) {
            ++soft;
        }
        if (soft != breaks.softBreaks.end() && *soft == stop) {
            blocks.append(" ");
        } else {
            blocks.cut(BlockKind::Paragraph);
        }
        start = stop + 1;
    }
    return blocks.finish();
}

} // namespace platform
