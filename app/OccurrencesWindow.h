// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/Occurrences.h"

class QLabel;
class QTextEdit;
class LinkLabel;

// How the occurrences window shows its lines.
enum class OccurrenceStyle {
    // A classic word's: each line from the word on, every occurrence in blue bold type.
    FromTheWord,
    // A standard word's: each line whole, every occurrence bold in the palette's highlight
    // colours, the first one scrolled into view.
    WholeLines,
};

// The occurrences window: every line of the document that holds a word, with each whole-word
// occurrence of the word marked. Made for one showing, modal, destroyed after it.
class OccurrencesWindow : public QDialog {
    Q_OBJECT

public:
    // word: the word looked for; count: the number that stood beside it in the word list;
    // lines: the lines found, their word starts (and lengths, when given) in bytes of their
    // UTF-8.
    OccurrencesWindow(const std::string& word, std::int32_t count,
                      const std::vector<OccurrenceLine>& lines, QWidget* owner = nullptr,
                      OccurrenceStyle style = OccurrenceStyle::FromTheWord);

    LinkLabel* closeLink;
    QLabel* occurrencesHeading;
    QTextEdit* occurrenceText;

    void closeWindow();
    // Releasing Escape closes the window, wherever the keyboard input goes.
    void keyReleased(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Shows the lines of word in a fresh window centred over owner until the user closes it.
void showOccurrences(QWidget* owner, const std::string& word, std::int32_t count,
                     const std::vector<OccurrenceLine>& lines,
                     OccurrenceStyle style = OccurrenceStyle::FromTheWord);
