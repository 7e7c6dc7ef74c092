// SPDX-License-Identifier: GPL-3.0-or-later
// The main window without a mouse: shortcuts, the order of Tab, and the names assistive
// technology reads. None of it changes what the window shows.
#include "app/MainWindow.h"

#include "app/FileTypeFilter.h"
#include "gui/FileListBox.h"
#include "gui/LinkLabel.h"
#include "report/LabelTexts.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// A tooltip that tells the key: "Prints the report (Ctrl+P)".
QString withKey(const QString& text, const QKeySequence& key) {
    return text + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + u')';
}

// The label's figures, one per line, or what it holds while it holds none.
QString figuresName(const QLabel* label, const std::vector<std::string>& lines,
                    const QString& whenEmpty) {
    return label->text().isEmpty() ? whenEmpty : QString::fromStdString(joinLines(lines, "\n"));
}

} // namespace

void MainWindow::createKeyboardAccess() {
    const QKeySequence printKey(Qt::CTRL | Qt::Key_P);
    const QKeySequence printerFontKey(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
    const QKeySequence aboutKey(Qt::Key_F1);
    const QKeySequence browseKey(Qt::CTRL | Qt::Key_O);

    printReportLink->setShortcut(printKey);
    printReportLink->setToolTip(
        withKey(QStringLiteral("Print the figures and word lists"), printKey));
    printerFontLink->setShortcut(printerFontKey);
    printerFontLink->setToolTip(
        withKey(QStringLiteral("Choose the font of the printed report"), printerFontKey));
    aboutLink->setShortcut(aboutKey);
    aboutLink->setToolTip(withKey(QStringLiteral("About Proselyn"), aboutKey));

    // A button's own shortcut clicks it only after an animation; this one clicks at once.
    auto* browse = new QShortcut(browseKey, this);
    browse->setAutoRepeat(false);
    connect(browse, &QShortcut::activated, browseButton, [this] {
        if (browseButton->isEnabled()) {
            browseButton->click();
        }
    });
    browseButton->setToolTip(withKey(QStringLiteral("Choose the folder of documents"), browseKey));

    // Enter on the selected word does what the link under the list does, and only when it can.
    auto* viewWord = new QShortcut(wordList);
    viewWord->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    viewWord->setContext(Qt::WidgetShortcut);
    viewWord->setAutoRepeat(false);
    connect(viewWord, &QShortcut::activated, viewOccurrencesLink, &LinkLabel::activate);
    viewOccurrencesLink->setToolTip(
        QStringLiteral("See every line that holds the selected word (Enter in the word list)"));

    // The figures can be selected and copied from the keyboard; the mouse finds the labels as
    // they were, and a click gives them no focus.
    for (QLabel* figures : {statisticsLabel, readabilityLabel}) {
        figures->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
        figures->setFocusPolicy(Qt::TabFocus);
    }

    // Tab follows the layout: the documents on the left, the pages, then the bottom row from
    // left to right.
    QWidget* const order[] = {
        fileList,        fileTypeFilter,         browseButton,    pages,
        statisticsLabel, readabilityLabel,       sortAtoZ,        sortByFrequency,
        classicWords,    standardWords,          wordList,        viewOccurrencesLink,
        formulasText,    lineBreaksEndSentences, printReportLink, printerFontLink,
        aboutLink};
    // The formulas' text box joins the chain after the rest is in place: placed among them, it
    // would be the pages' last child that takes the focus, and the ordering would cut the
    // Document tab's figures out of the chain.
    const Qt::FocusPolicy formulasFocus = formulasText->focusPolicy();
    formulasText->setFocusPolicy(Qt::NoFocus);
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    formulasText->setFocusPolicy(formulasFocus);
    setTabOrder(viewOccurrencesLink, formulasText);
    setTabOrder(formulasText, lineBreaksEndSentences);

    fileList->setAccessibleName(QStringLiteral("Documents"));
    fileList->setAccessibleDescription(
        QStringLiteral("The documents of the folder; selecting one measures it"));
    fileTypeFilter->setAccessibleName(QStringLiteral("Document types"));
    browseButton->setAccessibleDescription(browseButton->toolTip());
    pages->setAccessibleName(QStringLiteral("Document, word frequency and formulas"));
    documentTab->setAccessibleName(QStringLiteral("Document"));
    wordFrequencyTab->setAccessibleName(QStringLiteral("Word Frequency"));
    formulasTab->setAccessibleName(QStringLiteral("Formulas"));
    formulasText->setAccessibleName(QStringLiteral("Readability formulas"));
    formulasText->setAccessibleDescription(
        QStringLiteral("The standard counts and six readability formulas of the document"));
    statisticsLabel->setAccessibleDescription(QStringLiteral("Statistics"));
    readabilityLabel->setAccessibleDescription(QStringLiteral("Flesch-Kincaid Readability"));
    sortAtoZ->setAccessibleDescription(QStringLiteral("Sort the word list from A to Z"));
    sortByFrequency->setAccessibleDescription(
        QStringLiteral("Sort the word list by how often each word occurs"));
    classicWords->setAccessibleDescription(
        QStringLiteral("List the words used twice or more, as the figures count words"));
    standardWords->setAccessibleDescription(
        QStringLiteral("List every word as the standard measurement counts words"));
    wordList->setAccessibleName(QStringLiteral("Words used twice or more"));
    wordList->setAccessibleDescription(QStringLiteral("Each word with its count; Enter views "
                                                      "the occurrences of the selected word"));
    lineBreaksEndSentences->setAccessibleDescription(
        QStringLiteral("Count every line break as the end of a sentence in the next scan"));
    nameFigures();

    fileList->setFocus();
}

void MainWindow::nameFigures() {
    // A screen reader reads the figures themselves; before there are any it reads what they
    // will be.
    statisticsLabel->setAccessibleName(figuresName(
        statisticsLabel, statsLines(measurement_->statistics), QStringLiteral("Statistics")));
    readabilityLabel->setAccessibleName(figuresName(readabilityLabel,
                                                    readabilityLines(measurement_->statistics),
                                                    QStringLiteral("Flesch-Kincaid Readability")));
}
