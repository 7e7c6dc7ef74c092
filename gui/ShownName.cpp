#include "gui/ShownName.h"

#include <QFile>

QString shownFileName(const std::string& name) {
    const QString decoded = QFile::decodeName(QByteArray::fromStdString(name));
    QString shown;
    shown.reserve(decoded.size());
    for (const QChar c : decoded) {
        const char16_t code = c.unicode();
        if (code < 0x20) {
            shown += QChar(static_cast<char16_t>(0x2400 + code));
        } else if (code == 0x7f) {
            shown += QChar(u'\u2421');
        } else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                   c.category() == QChar::Separator_Paragraph) {
            shown += QStringLiteral("\\u%1").arg(static_cast<unsigned>(code), 4, 16, QChar(u'0'));
        } else {
            shown += c;
        }
    }
    return shown;
}
