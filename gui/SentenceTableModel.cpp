// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/SentenceTableModel.h"

#include "report/SentenceTexts.h"
#include "report/StandardText.h"

#include <numeric>

namespace {

// Presents the measured sentences as a table, in document order or hardest first. sentences_ keeps
// its order; reorder() rebuilds order_, which leads from row to sentence, and rows_, which leads
// back. Both must match sentences_, so the setters that affect them rebuild them inside a model
// reset. The level is not stored: data() derives it from the grade, the word count and the target
// grade at each call.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor mixed(const QColor& background, const QColor& tint, double share) {
    // Adding 0.5 before the cast rounds to the nearest integer, which works because a mix of two
    // colour channels is never negative.
    auto mix = [&](int from, int to) { return static_cast<int>(from + (to - from) * share + 0.5); };
    return QColor(mix(background.red(), tint.red()), mix(background.green(), tint.green()),
                  mix(background.blue(), tint.blue()));
}

} // namespace

SentenceTableModel::SentenceTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void SentenceTableModel::setSentences(std::vector<SentenceFigures> sentences) {
    beginResetModel();
    sentences_ = std::move(sentences);
    reorder();
    endResetModel();
}

void SentenceTableModel::setTargetGrade(double grade) {
    targetGrade_ = grade;
    // An empty table has no last row, and rowCount() - 1 would be -1.
    if (!sentences_.empty()) {
        // Only the Level column depends on the target grade, in its text and its background, so
        // the rows keep their order and no reset is needed.
        emit dataChanged(index(0, Level), index(rowCount() - 1, Level));
    }
}

void SentenceTableModel::setHardestFirst(bool hardestFirst) {
    // A reset makes views drop their selection, so an unchanged setting does not cause one.
    if (hardestFirst == hardestFirst_) {
        return;
    }
    beginResetModel();
    hardestFirst_ = hardestFirst;
    reorder();
    endResetModel();
}

void SentenceTableModel::reorder() {
    if (hardestFirst_) {
        order_ = hardestFirst(sentences_, sentences_.size());
    } else {
        order_.resize(sentences_.size());
        std::iota(order_.begin(), order_.end(), std::size_t{0});
    }
    // rows_ is the inverse of order_: if order_ is 2, 0, 1, then rows_ is 1, 2, 0, since sentence
    // 2 stands in row 0.
    rows_.assign(order_.size(), 0);
    for (std::size_t row = 0; row < order_.size(); ++row) {
        rows_[order_[row]] = static_cast<int>(row);
    }
}

int SentenceTableModel::rowOf(std::size_t sentence) const {
    // An index beyond the sentences gives -1, which is no row.
    return sentence < rows_.size() ? rows_[sentence] : -1;
}

std::optional<QColor> SentenceTableModel::levelColour(SentenceLevel level,
                                                      const QColor& background) {
    // A third of a warm tint over the theme's own background: pale on a light one, dark on a
    // dark one, so the theme's text colour reads on it either way.
    switch (level) {
    case SentenceLevel::Hard:
        // On white this gives (255, 236, 166), on black (89, 70, 0).
        return mixed(background, QColor(255, 200, 0), 0.35);
    case SentenceLevel::VeryHard:
        return mixed(background, QColor(255, 60, 60), 0.35);
    case SentenceLevel::None:
        break;
    }
    return std::nullopt;
}

int SentenceTableModel::rowCount(const QModelIndex& parent) const {
    // In a table the cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int SentenceTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SentenceTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const std::size_t at = sentenceAt(index.row());
    const SentenceFigures& sentence = sentences_[at];
    const SentenceLevel level = sentenceLevel(sentence.grade, sentence.words, targetGrade_);
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Number:
            // The number is the sentence's place in the document, counted from 1, not its row, so
            // it stays with the sentence when the hardest come first.
            return static_cast<qulonglong>(at + 1);
        case Paragraph:
            return sentence.paragraph;
        case Grade:
            return fromUtf8(formulaTextInLocale(sentence.grade));
        case Level:
            return fromUtf8(levelText(level));
        case Text:
            return fromUtf8(sentence.text);
        default:
            return {};
        }
    case Qt::ToolTipRole:
        // The tooltip gives the whole sentence, which the column may be too narrow to show.
        return index.column() == Text ? fromUtf8(sentence.text) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == Level || index.column() == Text
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (index.column() == Level) {
            // A sentence without a level has no colour; the empty value returned below leaves the
            // view's own background.
            if (const std::optional<QColor> colour = levelColour(level, background_)) {
                return *colour;
            }
        }
        return {};
    default:
        return {};
    }
}

QVariant SentenceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        // The base class numbers the rows in the vertical header and answers the other roles.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case Number:
        return QStringLiteral("No.");
    case Paragraph:
        return QStringLiteral("Para.");
    case Grade:
        return QStringLiteral("Grade");
    case Level:
        return QStringLiteral("Level");
    case Text:
        return QStringLiteral("Sentence");
    default:
        return {};
    }
}
