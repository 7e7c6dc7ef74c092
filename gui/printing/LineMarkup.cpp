// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/printing/LineMarkup.h"

#include "system/StringSearch.h"

#include <string>

MarkupLine parseMarkupLine(const QString& line) {
    MarkupLine result;
    const qsizetype bar = line.indexOf(QLatin1Char('|'));
    if (bar < 0) {
        result.text = line;
        return result;
    }
    const QString prefix = line.left(bar);
    result.marked = true;
    result.bold = prefix.contains(QLatin1String("<b/>"));
    result.italic = prefix.contains(QLatin1String("<i/>"));
    result.underline = prefix.contains(QLatin1String("<u/>"));
    result.columns = prefix.contains(QLatin1String("<columns/>"));
    result.text = line.mid(bar + 1);
    return result;
}

ColumnTexts splitColumns(const QString& text) {
    // A tab byte never occurs inside a multi-byte UTF-8 sequence, so cutting the UTF-8 form
    // cuts the characters exactly where the tabs are.
    const std::string whole = text.toStdString();
    std::string first = whole;
    std::string rest;
    splitAtFirst(whole, "\t", first, rest);
    std::string second = rest;
    std::string third;
    splitAtFirst(rest, "\t", second, third);
    return {QString::fromStdString(first), QString::fromStdString(second),
            QString::fromStdString(third)};
}
