// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/HardSentences.h"

#include <QAbstractTableModel>
#include <QColor>

#include <cstddef>
#include <optional>
#include <vector>

// A document's sentences as the Sentences tab lists them: number, paragraph, grade, level and
// text, in the order of the document or hardest first. The list is measured once; a new target
// grade only changes the levels, a new order only the rows' order.
class SentenceTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Number, Paragraph, Grade, Level, Text, ColumnCount };

    explicit SentenceTableModel(QObject* parent = nullptr);

    void setSentences(std::vector<SentenceFigures> sentences);
    const std::vector<SentenceFigures>& sentences() const { return sentences_; }
    void setTargetGrade(double grade);
    double targetGrade() const { return targetGrade_; }
    void setHardestFirst(bool hardestFirst);
    // The sentences' indices in the order of the rows.
    const std::vector<std::size_t>& order() const { return order_; }
    // The index into sentences() of row, and the row of a sentence.
    std::size_t sentenceAt(int row) const { return order_.at(static_cast<std::size_t>(row)); }
    int rowOf(std::size_t sentence) const;
    // The background that marks a level, made from background so that it reads in light and
    // dark themes alike; none for a sentence at or under the target.
    static std::optional<QColor> levelColour(SentenceLevel level, const QColor& background);
    void setBackground(const QColor& background) { background_ = background; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void reorder();

    std::vector<SentenceFigures> sentences_;
    std::vector<std::size_t> order_;
    std::vector<int> rows_; // of each sentence
    double targetGrade_ = DefaultTargetGrade;
    bool hardestFirst_ = false;
    QColor background_ = Qt::white;
};
