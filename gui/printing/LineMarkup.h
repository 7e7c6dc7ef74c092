// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The line markup of printed reports: "<b/><i/>|text" prints text in bold italic,
// "<columns/>|one<TAB>two<TAB>three" prints three columns. A line without "|" is plain.
struct MarkupLine {
    bool marked = false; // the line holds a "|"
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool columns = false;
    QString text; // what is printed: the whole line, or what follows the first "|"
};

// Tags are found anywhere in the part before the first "|", case-sensitively; anything else
// there is ignored.
MarkupLine parseMarkupLine(const QString& line);

// A column line's three texts: before the first tab, between the first and second tab, and
// the rest (later tabs included). Missing tabs leave the later columns empty.
struct ColumnTexts {
    QString first;
    QString second;
    QString third;
};
ColumnTexts splitColumns(const QString& text);
