// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ExportCsv.h"

#include "gui/UserDialogs.h"
#include "system/TextFile.h"

#include <filesystem>
#include <optional>

// Asks for a path, then makes the text and writes it; errors pass to the caller.
void exportCsv(QWidget* parent, const QString& title, const std::string& documentPath,
               std::string_view nameEnd, const std::function<std::string()>& csv) {
    const std::filesystem::path document(documentPath);
    // stem() drops the last extension only: "a.b.odt" with "-words.csv" suggests "a.b-words.csv"
    // in the same folder.
    const std::string suggested =
        (document.parent_path() / (document.stem().string() + std::string(nameEnd))).string();
    const std::optional<std::string> path = userDialogs().chooseSaveFile(
        parent, title, suggested, QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (path) {
        platform::writeText(*path, csv());
    }
}
