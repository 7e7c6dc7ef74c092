// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/HardSentences.h"

#include <QWidget>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSplitter;
class QTableView;
class QTextEdit;
class SentenceTableModel;

// The Sentences tab: a document's sentences with their grades and levels, a summary of them,
// the target grade, and the paragraph of the selected sentence with its hard sentences, passive
// phrases and adverbs marked. It shows what it is given; it measures nothing.
class SentencesView : public QWidget {
    Q_OBJECT

public:
    explicit SentencesView(QWidget* parent = nullptr);

    QLabel* targetGradeLabel;
    QDoubleSpinBox* targetGrade;
    QComboBox* sentenceOrder; // the order of the document, or hardest first
    QLabel* summaryLabel;
    QSplitter* sentenceSplitter;
    QTableView* sentenceTable;
    QTextEdit* paragraphView;
    QAction* copyRowsAction;   // Ctrl+C: the selected rows as tab-separated lines
    QAction* exportListAction; // the list as shown, to a CSV file

    // The sentences of documentPath (the file system's bytes), measured on text (the spans
    // point into it), of a document of words words.
    void showSentences(std::vector<SentenceFigures> sentences, std::string text, long long words,
                       std::string documentPath);
    // "Measuring…" while the sentences are on their way; clear() shows nothing.
    void showMeasuring();
    void clear();
    // Re-levels the list without measuring again; emits targetGradeChanged when it changes.
    void setTargetGrade(double grade);
    const std::vector<SentenceFigures>& sentences() const;
    // The summary of the list at the target grade shown.
    SentenceSummary summary() const;
    // The index of the sentence selected in the list, if any; selecting one shows its
    // paragraph.
    std::optional<std::size_t> selectedSentence() const;
    void selectSentence(std::size_t index);

    void copySelectedRows();
    void exportList();

signals:
    void targetGradeChanged(double grade);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitColumns();
    void changeTargetGrade(double grade);
    void changeOrder();
    void showSummary();
    void showSelectedParagraph();
    void showContextMenu(const QPoint& position);

    SentenceTableModel* model_;
    std::string text_;
    std::string documentPath_;
    long long words_ = 0;
};
