// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/DocumentBlocks.h"
#include "formats/RtfReader.h"

#include <string_view>

namespace platform {

// The blocks of rich text from its converted text (LF line ends) and the breaks noted while
// converting it: every line end but a \line ends a paragraph, a \line is a blank, a \cell ends
// a table cell.
DocumentBlocks rtfBlocks(std::string_view text, const RtfBreaks& breaks);

} // namespace platform
