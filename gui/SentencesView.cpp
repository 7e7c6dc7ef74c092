// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/SentencesView.h"

#include "gui/ErrorHandler.h"
#include "gui/ExportCsv.h"
#include "gui/SentenceParagraph.h"
#include "gui/SentenceTableModel.h"
#include "gui/TextCopyMenu.h"
#include "gui/UserDialogs.h"
#include "report/SentenceTexts.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Lays out a sentence list above a paragraph pane and keeps the list, the pane, the summary and
// the target grade in step. showSentences stores the text, word count and path beside the model's
// list; the paragraph, summary and export are made from these together, so they must describe the
// same document. The user's changes arrive through signals connected in the constructor: a new
// grade goes to changeTargetGrade, a new order to changeOrder and a new current row to
// showSelectedParagraph. Rows and sentence indices differ once the list is sorted, so the model
// translates between them.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A widget shortcut fires only while a widget that holds the action has the focus, so the action
// has to be added to its owner as well as parented to it. Ctrl+C in the paragraph pane therefore
// does not reach the table's copy action.
QAction* makeAction(const QString& text, QWidget* owner) {
    auto* action = new QAction(text, owner);
    action->setShortcutContext(Qt::WidgetShortcut);
    owner->addAction(action);
    return action;
}

} // namespace

SentencesView::SentencesView(QWidget* parent)
    : QWidget(parent), model_(new SentenceTableModel(this)) {
    targetGradeLabel = new QLabel(QStringLiteral("&Target grade"), this);
    targetGrade = new QDoubleSpinBox(this);
    targetGrade->setRange(MinTargetGrade, MaxTargetGrade);
    targetGrade->setDecimals(1);
    targetGrade->setSingleStep(0.5);
    // Set after the range, which limits it, and before valueChanged is connected, so the starting
    // grade emits no targetGradeChanged.
    targetGrade->setValue(DefaultTargetGrade);
    targetGrade->setAccelerated(true);
    targetGradeLabel->setBuddy(targetGrade);
    sentenceOrder = new QComboBox(this);
    // changeOrder goes by position: index 1 must stay the hardest-first entry.
    sentenceOrder->addItems({QStringLiteral("Document order"), QStringLiteral("Hardest first")});
    // The box asks for room for six characters rather than for its longest entry, so it does not
    // force the tab to be wide.
    sentenceOrder->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sentenceOrder->setMinimumContentsLength(6);
    summaryLabel = new QLabel(this);
    summaryLabel->setWordWrap(true);
    summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    sentenceTable = new QTableView(this);
    // setModel gives the table a new selection model, so it has to come before the connection to
    // selectionModel() below. Setting a model again later would leave that connection on the old
    // one.
    sentenceTable->setModel(model_);
    sentenceTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    sentenceTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    sentenceTable->setWordWrap(false);
    // Tab moves on to the next control instead of walking through the cells.
    sentenceTable->setTabKeyNavigation(false);
    sentenceTable->setTextElideMode(Qt::ElideRight);
    sentenceTable->verticalHeader()->hide();
    // A long book has tens of thousands of rows: fixed heights and widths keep the view from
    // measuring each one.
    sentenceTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sentenceTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    QHeaderView* columns = sentenceTable->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    // The last column is Text; it takes the width left over, which is why fitColumns sets none for
    // it.
    columns->setStretchLastSection(true);
    columns->setHighlightSections(false);
    // Needs the model in place, since the table has no columns to size before that.
    fitColumns();

    paragraphView = new QTextEdit(this);
    paragraphView->setReadOnly(true);
    paragraphView->setTabChangesFocus(true);
    paragraphView->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    addTextCopyMenu(paragraphView);

    sentenceSplitter = new QSplitter(Qt::Vertical, this);
    sentenceSplitter->addWidget(sentenceTable);
    sentenceSplitter->addWidget(paragraphView);
    sentenceSplitter->setChildrenCollapsible(false);
    sentenceSplitter->setStretchFactor(0, 3);
    sentenceSplitter->setStretchFactor(1, 2);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(4);
    controls->addWidget(targetGradeLabel);
    controls->addWidget(targetGrade);
    // The order's box takes the room there is, so that a wider window shows its whole text.
    controls->addSpacing(8);
    controls->addWidget(sentenceOrder, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(controls);
    layout->addWidget(summaryLabel);
    layout->addWidget(sentenceSplitter, 1);

    copyRowsAction = makeAction(QStringLiteral("Copy"), sentenceTable);
    copyRowsAction->setShortcut(QKeySequence::Copy);
    exportListAction = makeAction(QStringLiteral("Export CSV\u2026"), sentenceTable);
    connect(copyRowsAction, &QAction::triggered, this,
            reportingErrors(this, &SentencesView::copySelectedRows));
    connect(exportListAction, &QAction::triggered, this,
            reportingErrors(this, &SentencesView::exportList));
    sentenceTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sentenceTable, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { showContextMenu(position); });

    connect(targetGrade, &QDoubleSpinBox::valueChanged, this,
            [this](double grade) { runReportingErrors([&] { changeTargetGrade(grade); }); });
    connect(sentenceOrder, &QComboBox::currentIndexChanged, this,
            reportingErrors(this, &SentencesView::changeOrder));
    // The pane follows the current row, not the selection: moving between cells of one row does
    // not rewrite it, and with several rows selected it shows the current one.
    connect(sentenceTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            reportingErrors(this, &SentencesView::showSelectedParagraph));

    // Tests and assistive technology find each control by its role.
    const std::pair<QObject*, const char*> named[] = {
        {targetGradeLabel, "targetGradeLabel"}, {targetGrade, "targetGrade"},
        {sentenceOrder, "sentenceOrder"},       {summaryLabel, "summaryLabel"},
        {sentenceSplitter, "sentenceSplitter"}, {sentenceTable, "sentenceTable"},
        {paragraphView, "paragraphView"},
    };
    for (const auto& [control, name] : named) {
        control->setObjectName(QLatin1String(name));
    }
    targetGrade->setAccessibleName(QStringLiteral("Target grade"));
    targetGrade->setToolTip(QStringLiteral("A sentence above this grade is hard; more than 4 "
                                           "above it, very hard"));
    targetGrade->setAccessibleDescription(targetGrade->toolTip());
    sentenceOrder->setAccessibleName(QStringLiteral("Order of the sentences"));
    summaryLabel->setAccessibleName(QStringLiteral("Summary of the sentences"));
    sentenceSplitter->setAccessibleName(
        QStringLiteral("Sentences and the paragraph of the selected one"));
    sentenceTable->setAccessibleName(QStringLiteral("Sentences"));
    sentenceTable->setAccessibleDescription(
        QStringLiteral("Each sentence with its paragraph, grade and level; selecting one shows "
                       "its paragraph. Ctrl+C copies the selected rows"));
    paragraphView->setAccessibleName(QStringLiteral("Paragraph of the selected sentence"));
    paragraphView->setAccessibleDescription(
        QStringLiteral("Hard sentences are marked [hard] or [very hard], passive phrases "
                       "underlined, adverbs in italics"));
}

void SentencesView::fitColumns() {
    // Wide enough for the widest value and for the header's title as the style draws it, in
    // the fonts the table shows now: "very hard" is never cut to "very ...".
    const QHeaderView* columns = sentenceTable->horizontalHeader();
    // Room on both sides of the text plus 8 pixels of slack: a focus margin of 2 gives 2 * 2 + 8 =
    // 12.
    const int margins = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
    for (const auto& [column, sample] : {std::pair{SentenceTableModel::Number, "99999"},
                                         std::pair{SentenceTableModel::Paragraph, "9999"},
                                         std::pair{SentenceTableModel::Grade, "99.9"},
                                         std::pair{SentenceTableModel::Level, "very hard"}}) {
        const int value =
            sentenceTable->fontMetrics().horizontalAdvance(QLatin1String(sample)) + margins;
        // The wider of value and header wins: a sample 40 pixels wide with margins of 12 needs 52,
        // but a header that asks for 60 makes the column 60.
        sentenceTable->setColumnWidth(column, std::max(value, columns->sectionSizeHint(column)));
    }
}

// A new font or style changes the text widths and margins that fitColumns measured, so the columns
// are fitted again. This also replaces widths the user has dragged.
void SentencesView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitColumns();
    }
}

// The text and word count are stored before the list is filled, because the paragraph and the
// summary are made from them and the list together.
void SentencesView::showSentences(std::vector<SentenceFigures> sentences, std::string text,
                                  long long words, std::string documentPath) {
    text_ = std::move(text);
    words_ = words;
    documentPath_ = std::move(documentPath);
    // Taken from the palette anew with each list. The paragraph is written with the same base
    // colour, so both mark levels against one background.
    model_->setBackground(paragraphView->palette().color(QPalette::Base));
    model_->setSentences(std::move(sentences));
    // Called directly so that the pane is right even if refilling the list signals no change of
    // row; with nothing selected it shows the prompt.
    showSelectedParagraph();
    showSummary();
}

// clear() also empties the label, so the message has to be set after it.
void SentencesView::showMeasuring() {
    clear();
    summaryLabel->setText(QStringLiteral("Measuring\u2026"));
}

// The list goes before the text that its sentences point into, so it never refers to text already
// gone. The target grade and the order are kept for the next document.
void SentencesView::clear() {
    model_->setSentences({});
    text_.clear();
    documentPath_.clear();
    words_ = 0;
    paragraphView->clear();
    summaryLabel->clear();
}

// This refers to the model's own list, whose contents change with the next showSentences or clear;
// copy it to keep it longer.
const std::vector<SentenceFigures>& SentencesView::sentences() const {
    return model_->sentences();
}

void SentencesView::setTargetGrade(double grade) {
    targetGrade->setValue(grade); // changeTargetGrade follows when it differs
}

// The model takes the grade first, since the summary and the paragraph read it from there.
void SentencesView::changeTargetGrade(double grade) {
    model_->setTargetGrade(grade);
    // With an empty list the label is left alone; otherwise "Measuring…" would turn into "No
    // sentences." while the list is on its way. The signal below goes out in either case.
    if (!model_->sentences().empty()) {
        showSummary();
        showSelectedParagraph();
    }
    emit targetGradeChanged(grade);
}

// A row number would not survive the sorting, so the selection is carried across as a sentence
// index: if sentence 7 moves from row 7 to row 0, rowOf finds it there.
void SentencesView::changeOrder() {
    const std::optional<std::size_t> selected = selectedSentence();
    model_->setHardestFirst(sentenceOrder->currentIndex() == 1);
    if (selected) {
        selectSentence(*selected); // the same sentence stays selected in its new row
    }
}

void SentencesView::showSummary() {
    if (model_->sentences().empty()) {
        summaryLabel->setText(QStringLiteral("No sentences."));
        return;
    }
    summaryLabel->setText(fromUtf8(sentenceSummaryText(summary())));
}

// Worked out afresh at each call, with the grade from the model and not from the box, so it agrees
// with the levels in the list.
SentenceSummary SentencesView::summary() const {
    return summariseSentences(model_->sentences(), model_->targetGrade(), words_);
}

// Goes by the table's current index, so it names one sentence even when several rows are selected,
// and turns its row into an index through the present order.
std::optional<std::size_t> SentencesView::selectedSentence() const {
    const QModelIndex current = sentenceTable->currentIndex();
    if (!current.isValid()) {
        return std::nullopt;
    }
    return model_->sentenceAt(current.row());
}

void SentencesView::selectSentence(std::size_t index) {
    const int row = model_->rowOf(index);
    // A negative row means the sentence is not in the list; the selection then stays as it is.
    if (row < 0) {
        return;
    }
    // A change of the current row fires currentRowChanged, which is what fills the paragraph pane.
    sentenceTable->setCurrentIndex(model_->index(row, SentenceTableModel::Text));
    sentenceTable->scrollTo(sentenceTable->currentIndex());
}

void SentencesView::showSelectedParagraph() {
    const std::optional<std::size_t> selected = selectedSentence();
    if (!selected) {
        // Until a sentence is chosen, the pane says what fills it.
        if (model_->sentences().empty()) {
            paragraphView->clear();
        } else {
            paragraphView->setPlainText(
                QStringLiteral("Select a sentence to see it in its paragraph."));
        }
        return;
    }
    // The start and end returned are positions in the pane's document, not in text_, so they can
    // go to the cursor as they are.
    const ShownSentence shown = writeSentenceParagraph(
        *paragraphView->document(), text_, model_->sentences(), *selected, model_->targetGrade(),
        paragraphView->palette().color(QPalette::Base));
    // Selected from its end back to its start, so that scrolling it into view shows where it
    // begins.
    QTextCursor cursor(paragraphView->document());
    cursor.setPosition(shown.end);
    cursor.setPosition(shown.start, QTextCursor::KeepAnchor);
    paragraphView->setTextCursor(cursor);
    paragraphView->ensureCursorVisible();
}

void SentencesView::copySelectedRows() {
    QModelIndexList rows = sentenceTable->selectionModel()->selectedRows();
    // selectedRows promises no order, so the rows are sorted to be copied from top to bottom as
    // shown.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QString copied;
    for (const QModelIndex& row : rows) {
        for (int column = 0; column < SentenceTableModel::ColumnCount; ++column) {
            copied += model_->index(row.row(), column).data().toString();
            // Columns 0 to 3 are followed by a tab and column 4, the last, by a line break.
            copied += column + 1 < SentenceTableModel::ColumnCount ? u'\t' : u'\n';
        }
    }
    // With no row selected, the clipboard keeps what it holds.
    if (!copied.isEmpty()) {
        QGuiApplication::clipboard()->setText(copied);
    }
}

// An empty list returns before exportCsv is called. The callback hands over the sentences in their
// stored order with the row order beside them, so the file can follow the table without a sorted
// copy.
void SentencesView::exportList() {
    if (model_->sentences().empty()) {
        return;
    }
    exportCsv(this, QStringLiteral("Export CSV"), documentPath_, "-sentences.csv", [this] {
        // The list as shown: in the order chosen now, levelled at the target chosen now.
        const SentenceListing listing{.targetGrade = model_->targetGrade(),
                                      .hardestOnly = false,
                                      .sentences = model_->sentences(),
                                      .listed = model_->order(),
                                      .summary = summary()};
        return sentenceCsvHeader() + sentenceCsvRows(documentPath_, listing);
    });
}

void SentencesView::showContextMenu(const QPoint& position) {
    const bool hasSentences = !model_->sentences().empty();
    copyRowsAction->setEnabled(hasSentences && sentenceTable->selectionModel()->hasSelection());
    exportListAction->setEnabled(hasSentences);
    // The menu lasts only for this call; the actions belong to the table and outlive it.
    QMenu menu(this);
    menu.addActions({copyRowsAction, exportListAction});
    // A table reports the position in its viewport's coordinates; mapping it from the table itself
    // would shift the menu by the height of the header.
    userDialogs().popUpMenu(menu, sentenceTable->viewport()->mapToGlobal(position));
    // A disabled action ignores its shortcut, so without this Ctrl+C would stay dead after a menu
    // opened with nothing selected.
    for (QAction* action : {copyRowsAction, exportListAction}) {
        action->setEnabled(true);
    }
}
