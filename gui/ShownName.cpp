// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ShownName.h"

#include <QFile>

QString shownFileName(const std::string& name) {
    const QString decoded = QFile::decodeName(QByteArray::fromStdString(name));
    QString shown;
    shown.reserve(decoded.size());
    for (const QChar c : decoded) {
        const char16_t code = c.unicode();
        // Escapes in plain ASCII: every font has their glyphs, which is not true of the Unicode
        // control pictures.
        if (code == u'\n') {
            shown += QStringLiteral("\\n");
        } else if (code == u'\r') {
            shown += QStringLiteral("\\r");
        } else if (code == u'\t') {
            shown += QStringLiteral("\\t");
        } else if (code < 0x20 || code == 0x7f) {
            shown += QStringLiteral("\\x%1").arg(static_cast<unsigned>(code), 2, 16, QChar(u'0'));
        } else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                   c.category() == QChar::Separator_Paragraph) {
            shown += QStringLiteral("\\u%1").arg(static_cast<unsigned>(code), 4, 16, QChar(u'0'));
        } else {
            shown += c;
        }
    }
    return shown;
}
