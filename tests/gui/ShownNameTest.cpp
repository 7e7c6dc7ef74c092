// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ShownName.h"

#include <gtest/gtest.h>

namespace {

TEST(ShownFileName, ControlCharactersBecomeEscapesAndTheRestStays) {
    struct Case {
        std::string bytes;
        QString shown;
    };
    const Case cases[] = {
        {"plain name.txt", QStringLiteral("plain name.txt")},
        {"two\nlines\r.txt", QStringLiteral("two\\nlines\\r.txt")},
        {"tab\there", QStringLiteral("tab\\there")},
        {"esc\x1b[31mred\x7f", QStringLiteral("esc\\x1b[31mred\\x7f")},
        // UTF-8 of "é", of NEL (U+0085) and of the line separator (U+2028).
        {"caf\xc3\xa9 \xc2\x85 \xe2\x80\xa8", QStringLiteral("caf\u00e9 \\u0085 \\u2028")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownFileName(c.bytes), c.shown) << c.bytes;
    }
}

} // namespace
