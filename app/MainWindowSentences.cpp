// SPDX-License-Identifier: GPL-3.0-or-later
// The Sentences tab: the sentences of the standard measurement, shown once the worker has
// measured them, and their target grade, which the settings keep.
#include "app/MainWindow.h"

#include "app/CompareWindow.h"
#include "gui/SentencesView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

#include <iterator>
#include <utility>

void MainWindow::createSentencesTab() {
    sentencesView = new SentencesView;
    sentencesView->setObjectName(QStringLiteral("sentencesView"));
    sentencesView->setAccessibleName(QStringLiteral("Sentences"));
    pages->addTab(sentencesView, QStringLiteral("Sentences"));
    pages->setAccessibleName(
        QStringLiteral("Document, word frequency, readability formulas and sentences"));
    connect(sentencesView, &SentencesView::targetGradeChanged, this, [this](double grade) {
        settings_.targetGrade = grade;
        // An open comparison's shares follow the same target.
        if (compareWindow_) {
            compareWindow_->setTargetGrade(grade);
        }
    });
    // In the tab chain where the tab stands: after the formulas, before the bottom row.
    QWidget* const order[] = {formulasText,
                              sentencesView->targetGrade,
                              sentencesView->sentenceOrder,
                              sentencesView->sentenceTable,
                              sentencesView->paragraphView,
                              lineBreaksEndSentences};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void MainWindow::showSentences() {
    // The list moves into the view, which holds it for the printed report too.
    sentencesView->showSentences(std::move(standard_->sentences), std::move(standard_->text),
                                 standard_->measurement.counts.words, documentPath_);
}
