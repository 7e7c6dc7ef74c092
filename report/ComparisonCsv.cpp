#include "report/ComparisonCsv.h"

#include "report/CsvText.h"
#include "system/Encoding.h"

namespace {

// Paths and messages carry the file system's bytes: mostly UTF-8, else read as Windows-1252 so
// that the CSV stays valid UTF-8.
std::string asUtf8(const std::string& bytes) {
    return platform::isValidUtf8(bytes) ? bytes : platform::cp1252ToUtf8(bytes);
}

} // namespace

std::string comparisonCsv(const std::vector<ComparisonRow>& rows) {
    std::vector<std::string> names = {"path", "file_too_large"};
    for (const std::string_view name : FigureColumns) {
        names.emplace_back(name);
    }
    names.emplace_back("error");
    std::string out = csvRecord(names);
    for (const ComparisonRow& row : rows) {
        const bool measured =
            row.outcome == ComparisonOutcome::Scanned || row.outcome == ComparisonOutcome::TooLarge;
        std::vector<std::string> fields{
            asUtf8(row.path), row.outcome == ComparisonOutcome::TooLarge ? "true" : "false"};
        if (measured) {
            for (std::string& field : figureFields(row.statistics)) {
                fields.push_back(std::move(field));
            }
        } else {
            fields.resize(fields.size() + FigureColumns.size());
        }
        fields.push_back(row.outcome == ComparisonOutcome::Waiting ? "not scanned" : row.error);
        out += csvRecord(fields);
    }
    return out;
}
