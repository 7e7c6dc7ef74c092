#pragma once

#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <string>
#include <string_view>

class QLabel;
class QTextEdit;
class THotLabel;

// The occurrences window: every line of the working copy that holds a word, with each
// occurrence of the word in blue bold type. Made for one showing, modal, destroyed after it.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* owner = nullptr);

    THotLabel* hbClose;
    QLabel* Label1;
    QTextEdit* RichEdit1;

    void hbCloseClick();
    // Releasing Escape closes the window, wherever the keyboard input goes.
    void FormKeyUp(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The window made at start-up, never shown; ShowOccurrences puts its own window here while it
// is on screen.
extern QPointer<TForm2> Form2;
// The word shown, Windows-1252, and the count that stood beside it in the word list: the
// limit of listed lines and the number in the caption.
extern std::string OccurrenceWord;
extern std::int32_t OccurrenceCount;

// Lists the lines of OccurrenceWord (at most OccurrenceCount) with FindOccurrences and shows
// them in a fresh window centred over the main window until the user closes it.
void ShowOccurrences();

// A line of a word list, "word - count", taken apart at its first " - ". A line without one,
// or whose count is no 32-bit decimal integer, raises std::invalid_argument naming the line.
struct WordAndCount {
    std::string word;
    std::int32_t count = 0;
};
WordAndCount SplitWordListLine(std::string_view line);
