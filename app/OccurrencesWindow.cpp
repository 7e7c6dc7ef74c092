// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OccurrencesWindow.h"
#include "gui/ErrorHandler.h"

#include "app/WindowPlacement.h"
#include "gui/Cp1252Text.h"
#include "gui/EscapeKey.h"
#include "gui/LinkLabel.h"
#include "gui/TextCopyMenu.h"
#include "gui/WindowFont.h"
#include "report/OccurrenceText.h"
#include "system/TextFile.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

QString decoded(std::string_view text, LineEncoding encoding) {
    return encoding == LineEncoding::Utf8
               ? QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
               : platform::fromCp1252(text);
}

// The lines of the occurrence listing; the line break after the last line adds no line.
QString linesOf(const std::string& text, LineEncoding encoding) {
    QStringList lines;
    for (const std::string& line : platform::splitLines(text)) {
        lines << decoded(line, encoding);
    }
    return lines.join(u'\n');
}

// Where a byte offset of a line falls in the line as shown. Each Windows-1252 character is one
// character of the document; UTF-8 takes the characters before it.
int shownPosition(const std::string& line, std::size_t offset, LineEncoding encoding) {
    if (encoding == LineEncoding::Cp1252) {
        return static_cast<int>(offset);
    }
    return static_cast<int>(decoded(std::string_view(line).substr(0, offset), encoding).size());
}

// The listing gives every found line three blocks: its heading, the line, an empty line.
void highlightWholeWords(QTextDocument* document, const std::vector<OccurrenceLine>& lines,
                         std::size_t wordLength, LineEncoding encoding) {
    QTextCharFormat highlight;
    highlight.setForeground(QColor(0, 0, 255));
    highlight.setFontWeight(QFont::Bold);
    highlight.setFontItalic(false);
    highlight.setFontUnderline(false);
    highlight.setFontStrikeOut(false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QTextBlock block = document->findBlockByNumber(static_cast<int>(3 * i + 1));
        const OccurrenceLine& line = lines[i];
        for (std::size_t k = 0; k < line.wordStarts.size(); ++k) {
            const std::size_t start = line.wordStarts[k];
            const std::size_t length =
                k < line.wordLengths.size() ? line.wordLengths[k] : wordLength;
            QTextCursor word(block);
            word.setPosition(block.position() + shownPosition(line.text, start, encoding));
            word.setPosition(block.position() + shownPosition(line.text, start + length, encoding),
                             QTextCursor::KeepAnchor);
            word.mergeCharFormat(highlight);
        }
    }
}

} // namespace

OccurrencesWindow::OccurrencesWindow(const std::string& word, std::int32_t count,
                                     const std::vector<OccurrenceLine>& lines, QWidget* owner,
                                     LineEncoding encoding)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setFont(designFont());
    setFixedSize(603, 314);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(201, 223, 245));
    setPalette(background);
    setAutoFillBackground(true);

    this->occurrenceText = new QTextEdit(this);
    this->occurrenceText->setGeometry(12, 44, 577, 237);
    this->occurrenceText->setLineWrapMode(QTextEdit::WidgetWidth);
    this->occurrenceText->setAcceptRichText(false);
    this->occurrenceText->setTabChangesFocus(false);
    addTextCopyMenu(this->occurrenceText);

    occurrencesHeading = new QLabel(this);
    occurrencesHeading->setGeometry(12, 8, 577, 25);
    occurrencesHeading->setWordWrap(true);
    occurrencesHeading->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    closeLink = new LinkLabel(QStringLiteral("Close"), this);
    closeLink->setGeometry(288, 290, 27, 14);
    connect(closeLink, &LinkLabel::clicked, this,
            reportingErrors(this, &OccurrencesWindow::closeWindow));

    // The window sees the keys before the control that has the keyboard.
    closeLink->setObjectName(QStringLiteral("closeLink"));
    occurrencesHeading->setObjectName(QStringLiteral("occurrencesHeading"));
    this->occurrenceText->setObjectName(QStringLiteral("occurrenceText"));
    this->occurrenceText->installEventFilter(this);
    this->occurrenceText->setFocus();

    // The text, then Close; Escape closes from anywhere.
    setTabOrder(this->occurrenceText, closeLink);
    this->occurrenceText->setAccessibleName(QStringLiteral("Occurrences"));
    this->occurrenceText->setAccessibleDescription(
        QStringLiteral("Every line of the document that holds the word"));
    closeLink->setToolTip(QStringLiteral("Close (Esc)"));

    const QString shownWord = decoded(word, encoding);
    occurrencesHeading->setText(
        QStringLiteral("Due to wordwrap in the source document, a \"line\" may be an entire "
                       "paragraph and multiple instances of \"") +
        shownWord + QStringLiteral("\" may occur in the same \"line\"."));
    setWindowTitle(QString::number(count) + QStringLiteral(" occurrences of \"") + shownWord +
                   u'"');
    this->occurrenceText->setPlainText(linesOf(::occurrenceText(lines), encoding));
    highlightWholeWords(this->occurrenceText->document(), lines, word.size(), encoding);
    QTextCursor caret(this->occurrenceText->document());
    caret.setPosition(0);
    this->occurrenceText->setTextCursor(caret);
}

void OccurrencesWindow::closeWindow() {
    done(QDialog::Accepted);
}

void OccurrencesWindow::keyReleased(int key) {
    if (key == Qt::Key_Escape) {
        done(QDialog::Accepted);
    }
}

void OccurrencesWindow::keyPressEvent(QKeyEvent* event) {
    // A dialog closes on the press of Escape; this window waits for its release.
    if (!handleEscapeRelease(event, [this] { keyReleased(Qt::Key_Escape); })) {
        QDialog::keyPressEvent(event);
    }
}

void OccurrencesWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!handleEscapeRelease(event, [this] { keyReleased(Qt::Key_Escape); })) {
        QDialog::keyReleaseEvent(event);
    }
}

bool OccurrencesWindow::eventFilter(QObject* watched, QEvent* event) {
    // Escape is the window's, not the text box's.
    if (handleEscapeRelease(event, [this] { keyReleased(Qt::Key_Escape); })) {
        return true;
    }
    // Tab types into the text; Ctrl+Tab leaves it, as in other text editors.
    if (watched == occurrenceText && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            (key->modifiers() & Qt::ControlModifier)) {
            const bool back =
                key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            focusNextPrevChild(!back);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void showOccurrences(QWidget* owner, const std::string& word, std::int32_t count,
                     const std::vector<OccurrenceLine>& lines, LineEncoding encoding) {
    OccurrencesWindow window(word, count, lines, owner, encoding);
    centerFormOver(owner, &window);
    window.exec();
}
