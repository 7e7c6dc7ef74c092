// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/printing/StatisticsReport.h"

#include "gui/Cp1252Text.h"
#include "report/LabelTexts.h"
#include "report/PrintedReport.h"

#include <QByteArray>
#include <QFile>

QStringList composeReport(const TextStatistics& statistics, const WordLists& lists) {
    return composeReport(platform::fromCp1252(statsText(statistics)),
                         platform::fromCp1252(readabilityText(statistics)), lists);
}

QStringList composeReport(const QString& statsText, const QString& readabilityText,
                          const WordLists& lists) {
    QStringList lines;
    for (const std::string& line :
         printedReportLines(statsText.toStdString(), readabilityText.toStdString(), lists)) {
        lines.append(QString::fromStdString(line));
    }
    return lines;
}

QString reportTitle(const std::string& documentPath) {
    const std::size_t slash = documentPath.rfind('/');
    const std::string name =
        slash == std::string::npos ? documentPath : documentPath.substr(slash + 1);
    return QStringLiteral("Proselyn: ") + QFile::decodeName(QByteArray::fromStdString(name));
}
