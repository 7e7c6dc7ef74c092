// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OccurrencesWindow.h"
#include "gui/ErrorHandler.h"

#include "app/WindowPlacement.h"
#include "gui/Contrast.h"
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

// The lines of the occurrence listing; the line break after the last line adds no line. A
// paragraph separator inside a document's line would start a block of its own and move every
// highlight after it, so it shows as the line separator, which breaks the line within its block.
QString linesOf(const std::string& text) {
    QStringList lines;
    for (const std::string& line : platform::splitLines(text)) {
        lines << QString::fromStdString(line).replace(QChar::ParagraphSeparator,
                                                      QChar::LineSeparator);
    }
    return lines.join(u'\n');
}

// How many UTF-16 units the UTF-8 bytes take in the text window.
int shownLength(std::string_view utf8) {
    return static_cast<int>(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).size());
}

// The listing gives every found line three blocks: its heading, the line, an empty line. The
// word's places are byte offsets into the line's UTF-8, counted here in the window's units.
// Returns where the first occurrence starts, -1 for none.
int highlightWholeWords(QTextDocument* document, const std::vector<OccurrenceLine>& lines,
                        std::size_t wordLength, const QTextCharFormat& highlight) {
    int first = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QTextBlock block = document->findBlockByNumber(static_cast<int>(3 * i + 1));
        const OccurrenceLine& line = lines[i];
        const std::string_view text = line.text;
        for (std::size_t k = 0; k < line.wordStarts.size(); ++k) {
            const std::size_t start = line.wordStarts[k];
            const std::size_t length =
                k < line.wordLengths.size() ? line.wordLengths[k] : wordLength;
            const int from = block.position() + shownLength(text.substr(0, start));
            if (first < 0) {
                first = from;
            }
            QTextCursor word(block);
            word.setPosition(from);
            word.setPosition(from + shownLength(text.substr(start, length)),
                             QTextCursor::KeepAnchor);
            word.mergeCharFormat(highlight);
        }
    }
    return first;
}

QTextCharFormat highlightFormat(OccurrenceStyle style, const QPalette& palette) {
    QTextCharFormat highlight;
    if (style == OccurrenceStyle::WholeLines) {
        // The palette's own pair, so that the word reads under a dark theme as well.
        highlight.setBackground(palette.color(QPalette::Highlight));
        highlight.setForeground(palette.color(QPalette::HighlightedText));
    } else {
        // The link colour (blue in a light theme), where it reads on the text's background.
        highlight.setForeground(
            readableOn(palette.color(QPalette::Link), palette.color(QPalette::Base)));
    }
    highlight.setFontWeight(QFont::Bold);
    highlight.setFontItalic(false);
    highlight.setFontUnderline(false);
    highlight.setFontStrikeOut(false);
    return highlight;
}

} // namespace

OccurrencesWindow::OccurrencesWindow(const std::string& word, std::int32_t count,
                                     const std::vector<OccurrenceLine>& lines, QWidget* owner,
                                     OccurrenceStyle style)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setFont(designFont());
    setFixedSize(603, 314);
    // The window's light blue, where the theme's text reads on it; a dark theme keeps its own
    // window colour, under which its light text reads.
    const QColor lightBlue(201, 223, 245);
    if (contrastRatio(palette().color(QPalette::WindowText), lightBlue) >= ReadableContrast) {
        QPalette background = palette();
        background.setColor(QPalette::Window, lightBlue);
        setPalette(background);
    }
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

    const QString shownWord = QString::fromStdString(word);
    occurrencesHeading->setText(
        QStringLiteral("Due to wordwrap in the source document, a \"line\" may be an entire "
                       "paragraph and multiple instances of \"") +
        shownWord + QStringLiteral("\" may occur in the same \"line\"."));
    setWindowTitle(QString::number(count) + QStringLiteral(" occurrences of \"") + shownWord +
                   u'"');
    this->occurrenceText->setPlainText(linesOf(::occurrenceText(lines)));
    const int first = highlightWholeWords(this->occurrenceText->document(), lines, word.size(),
                                          highlightFormat(style, this->occurrenceText->palette()));
    // Setting the caret scrolls it into view: a standard word's lines are whole, so the first
    // occurrence may stand far into its line.
    QTextCursor caret(this->occurrenceText->document());
    caret.setPosition(style == OccurrenceStyle::WholeLines && first >= 0 ? first : 0);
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
                     const std::vector<OccurrenceLine>& lines, OccurrenceStyle style) {
    OccurrencesWindow window(word, count, lines, owner, style);
    centerFormOver(owner, &window);
    window.exec();
}
