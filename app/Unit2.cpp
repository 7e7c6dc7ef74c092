/*
 * Shows where a word occurs, in a modal window built for one showing. The caller sets
 * OccurrenceWord and OccurrenceCount, then calls ShowOccurrences, which gathers the lines, fills
 * the window, marks the word and blocks until it is closed. The analysis side works in
 * Windows-1252, so text is converted on its way into the controls. Escape is caught both in the
 * window and in a filter on the text box, and both paths end in FormKeyUp.
 */
#include "app/Unit2.h"
#include "app/ErrorHandler.h"

#include "analysis/Proselyn_Funcs01.h"
#include "analysis/strtools.h"
#include "app/Proselyn01.h"
#include "app/SettingsFile.h"
#include "app/WindowFont.h"
#include "app/form_placement.h"
#include "controls/HotLabel.h"
#include "platform/core/Encoding.h"
#include "platform/core/TextFile.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>
#include <optional>
#include <stdexcept>

QPointer<TForm2> Form2;
std::string OccurrenceWord;
std::int32_t OccurrenceCount = 0;

namespace {

QString FromCp1252(std::string_view text) {
    // QString::fromLatin1 would not do: it turns bytes 128 to 159, curly quotes among them, into
    // control characters.
    return QString::fromStdString(platform::Cp1252ToUtf8(text));
}

// The lines of the occurrence text; the line break after the last line adds no line.
QString LinesOf(const std::string& text) {
    QStringList lines;
    for (const std::string& line : platform::SplitLines(text)) {
        lines << FromCp1252(line);
    }
    return lines.join(u'\n');
}

void HighlightWholeWords(QTextDocument* document, const QString& word) {
    if (word.isEmpty()) {
        return;
    }
    QTextCharFormat highlight;
    highlight.setForeground(QColor(0, 0, 255));
    highlight.setFontWeight(QFont::Bold);
    highlight.setFontItalic(false);
    highlight.setFontUnderline(false);
    highlight.setFontStrikeOut(false);
    int start = 0;
    for (;;) {
        // Without FindCaseSensitively the search ignores case. For "cat" in "cat, Cat" it finds 0
        // to 3, goes on from 3, finds 5 to 8, and then gets a null cursor, which ends the loop.
        QTextCursor found = document->find(word, start, QTextDocument::FindWholeWords);
        if (found.isNull()) {
            break;
        }
        found.mergeCharFormat(highlight);
        start = found.selectionEnd();
    }
}

} // namespace

TForm2::TForm2(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setFont(DesignFont());
    // The controls sit at fixed places with no layout, so size and places change together: the
    // text box ends at 281, the Close label at 304, within a height of 314.
    setFixedSize(603, 314);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(201, 223, 245));
    setPalette(background);
    setAutoFillBackground(true);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setGeometry(12, 44, 577, 237);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setTabChangesFocus(false);

    Label1 = new QLabel(this);
    Label1->setGeometry(12, 8, 577, 25);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    hbClose = new THotLabel(QStringLiteral("Close"), this);
    hbClose->setGeometry(288, 290, 27, 14);
    connect(hbClose, &THotLabel::clicked, this, ReportingErrors(this, &TForm2::hbCloseClick));

    // The window sees the keys before the control that has the keyboard.
    RichEdit1->installEventFilter(this);
    RichEdit1->setFocus();
}

void TForm2::hbCloseClick() {
    done(QDialog::Accepted);
}

void TForm2::FormKeyUp(int key) {
    if (key == Qt::Key_Escape) {
        done(QDialog::Accepted);
    }
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    // A dialog closes on the press of Escape; this window waits for its release.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::keyReleaseEvent(QKeyEvent* event) {
    // A held key can send repeated releases; only the real one, when the key is let go, counts.
    if (!event->isAutoRepeat()) {
        FormKeyUp(event->key());
    }
    QDialog::keyReleaseEvent(event);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) {
                FormKeyUp(key->key());
            }
            // Returning true for the press as well keeps it from the text box.
            return true; // Escape is the window's, not the text box's
        }
    }
    return QDialog::eventFilter(watched, event);
}

WordAndCount SplitWordListLine(std::string_view line) {
    std::string word;
    std::string countText;
    // "well-known - 3" gives "well-known" and 3, since a hyphen without blanks does not split. "a
    // - b - 3" splits at the first separator, leaving "b - 3", which is no number and throws.
    SplitAtFirst(line, " - ", word, countText);
    const std::optional<std::int32_t> count = ReadInt32(countText);
    if (!count) {
        throw std::invalid_argument("\"" + platform::Cp1252ToUtf8(countText) +
                                    "\" is not a valid whole number (in the word list line \"" +
                                    platform::Cp1252ToUtf8(line) + "\").");
    }
    return {word, *count};
}

void ShowOccurrences() {
    // Comes before Form2 is changed, so a throw here leaves it as it was.
    FindOccurrences(OccurrenceWord, OccurrenceCount);

    // A QPointer, so it reads null rather than dangling if that form is destroyed while this
    // window is open.
    QPointer<TForm2> startupForm = Form2;
    auto form = std::make_unique<TForm2>(Form1);
    Form2 = form.get();
    CenterFormOver(Form1, form.get());

    const QString word = FromCp1252(OccurrenceWord);
    form->Label1->setText(
        QStringLiteral("Due to wordwrap in the source document, a \"line\" may be an entire "
                       "paragraph and multiple instances of \"") +
        word + QStringLiteral("\" may occur in the same \"line\"."));
    // The number is the word list's, not a count of the lines shown: with three occurrences in one
    // paragraph, the caption says 3 though fewer lines may be listed.
    form->setWindowTitle(QString::number(OccurrenceCount) + QStringLiteral(" occurrences of \"") +
                         word + u'"');
    form->RichEdit1->setPlainText(LinesOf(OccurrenceText));
    // Has to follow setPlainText, which replaces the whole content and its formatting.
    HighlightWholeWords(form->RichEdit1->document(), word);
    QTextCursor caret(form->RichEdit1->document());
    caret.setPosition(0);
    form->RichEdit1->setTextCursor(caret);

    form->exec();
    form.reset();
    Form2 = startupForm;
}
