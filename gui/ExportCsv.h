// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QWidget;

// The export of a list to a CSV file: the save dialog, titled title, offers CSV files and
// suggests the file beside the document named after it with nameEnd ("notes.odt" and
// "-words.csv" suggest "notes-words.csv"); csv() makes the text once a path is chosen, which is
// then written there with CR LF line ends, replacing any file whole. Cancelling writes nothing;
// a failure raises platform::FileError naming the file.
void exportCsv(QWidget* parent, const QString& title, const std::string& documentPath,
               std::string_view nameEnd, const std::function<std::string()>& csv);
