// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CompareWindow.h"

#include "gui/ErrorHandler.h"
#include "gui/ShownName.h"
#include "gui/UserDialogs.h"
#include "gui/WindowFont.h"
#include "report/ComparisonCsv.h"
#include "report/LabelTexts.h"
#include "report/StandardFormulas.h"
#include "report/StandardText.h"
#include "report/VisibleText.h"
#include "system/TextFile.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <limits>
#include <utility>

namespace {

// Shows one table row per document and fills it while a ComparisonRun measures the documents on
// worker threads. Workers call rowArrived, which queues the row under arrivedLock_ and posts
// showArrivedRows; that runs on the window's thread, takes the queue in slices, writes the cells
// through showRow and calls finish when done_ reaches the number of rows. rows_ and items_ are
// indexed by the list's order, not by the table row, which sorting changes. The cells carry their
// sort values in data roles, which ComparisonItem compares in place of the shown text.
constexpr int SortRole = Qt::UserRole;
constexpr int NameRole = Qt::UserRole + 1;
// Set on a formula's cell that has no value ("n/a").
constexpr int NoValueRole = Qt::UserRole + 2;

enum class SortKind {
    Text,    // by the user's collation
    Number,  // by value, a row without one first
    Formula, // by value, then "n/a", then a row without figures, in either order
};

// Compares stored values where the column has them, so that 9 comes before 10, which their texts
// would reverse. The cells of a column share one kind, so this cell's kind_ serves for both sides.
class ComparisonItem : public QTableWidgetItem {
public:
    explicit ComparisonItem(SortKind kind) : kind_(kind) {}

    bool operator<(const QTableWidgetItem& other) const override {
        switch (kind_) {
        case SortKind::Number:
            return valueOf(*this) < valueOf(other);
        case SortKind::Formula:
            return formulaLess(other);
        case SortKind::Text:
            break;
        }
        return QString::localeAwareCompare(text(), other.text()) < 0;
    }

private:
    // A cell without a value counts as minus infinity: it comes before every finite number, and
    // two such cells are equal.
    static double valueOf(const QTableWidgetItem& item) {
        const QVariant value = item.data(SortRole);
        return value.isValid() ? value.toDouble() : -std::numeric_limits<double>::infinity();
    }

    // 0 a value, 1 "n/a", 2 nothing measured.
    static int rankOf(const QTableWidgetItem& item) {
        if (item.data(SortRole).isValid()) {
            return 0;
        }
        // A cell that was never filled has no NoValueRole either; the invalid QVariant reads as
        // false and gives rank 2.
        return item.data(NoValueRole).toBool() ? 1 : 2;
    }

    bool formulaLess(const QTableWidgetItem& other) const {
        const int mine = rankOf(*this);
        const int theirs = rankOf(other);
        if (mine == 0 && theirs == 0) {
            return valueOf(*this) < valueOf(other);
        }
        // A descending sort asks "other < this": the ranks are turned round with it, so that
        // the rows without a value stay last either way.
        const QTableWidget* view = tableWidget();
        // A cell outside a table has no heading to ask and compares as in an ascending sort.
        const bool descending = view != nullptr && view->horizontalHeader()->sortIndicatorOrder() ==
                                                       Qt::DescendingOrder;
        // Descending, "n/a" (1) against 4.2 (0) gives 1 > 0, so "n/a" counts as the lesser one and
        // lands below 4.2. Ascending, 0 < 1 puts 4.2 first as well.
        return descending ? mine > theirs : mine < theirs;
    }

    SortKind kind_;
};

// The order has to match CompareWindow::Column, since the labels are assigned by position.
QStringList headings() {
    QStringList names = {
        QStringLiteral("Document"),
        QStringLiteral("Chars"),
        QStringLiteral("Words"),
        QStringLiteral("Sentences"),
        QStringLiteral("Syllables"),
        QStringLiteral("Words per sentence"),
        QStringLiteral("Characters per word"),
        QStringLiteral("Syllables per word"),
        QStringLiteral("Reading age"),
        QStringLiteral("Grade level"),
        QStringLiteral("Readability"),
    };
    // Default scores will do, as only the names are read. There must be as many formulas as
    // columns from FleschReadingEaseColumn to AutomatedReadabilityColumn, six, or the headings
    // after them shift.
    for (const FormulaValue& formula : formulaValues({})) {
        names.append(
            QString::fromUtf8(formula.name.data(), static_cast<qsizetype>(formula.name.size())));
    }
    names.append(QStringLiteral("Hard sentences"));
    names.append(QStringLiteral("Very hard sentences"));
    names.append(QStringLiteral("Reading time"));
    names.append(QStringLiteral("Note"));
    return names;
}

// Fitting every column looks at this many rows at most, so a long list costs no more.
constexpr int RowsMeasured = 1000;
// While rows arrive, the columns are fitted again at most this often (ms).
constexpr qint64 FitInterval = 500;

// The formulas and the shares of hard sentences: values that a document may lack.
bool isFormula(int column) {
    // A range test: it relies on these columns standing together in the enum, so a column of
    // another kind must not be put between them.
    return column >= CompareWindow::FleschReadingEaseColumn &&
           column <= CompareWindow::VeryHardSentencesColumn;
}

// Readability shows a word but sorts as a number, because showRow stores the reading age behind
// it. Document and Note are what is left for Text.
SortKind sortKindOf(int column) {
    if (isFormula(column)) {
        return SortKind::Formula;
    }
    return (column >= CompareWindow::CharsColumn && column <= CompareWindow::GradeLevelColumn) ||
                   column == CompareWindow::ReadabilityColumn ||
                   column == CompareWindow::ReadingTimeColumn
               ? SortKind::Number
               : SortKind::Text;
}

} // namespace

// Everything that showing a row touches is built before run_ is made, because workers may report
// from that moment on. The window deletes itself when closed, so it has to be created with new.
CompareWindow::CompareWindow(const std::string& folder, const std::vector<std::string>& names,
                             bool lineBreaksEndSentences, unsigned workers, QWidget* owner,
                             ComparisonRun::MeasureFn measure)
    : QWidget(owner, Qt::Window), folder_(folder), names_(names) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Compare Documents"));
    setFont(designFont());
    setObjectName(QStringLiteral("compareWindow"));

    staleNote = new QLabel(QStringLiteral("These are the documents of the folder listed before: "
                                          "the main window now lists another folder."),
                           this);
    staleNote->setObjectName(QStringLiteral("staleNote"));
    staleNote->setWordWrap(true);
    staleNote->setToolTip(QFile::decodeName(QByteArray::fromStdString(folder)));
    staleNote->hide();

    table = new FrozenColumnTable(static_cast<int>(names.size()), ColumnCount, this);
    table->setObjectName(QStringLiteral("comparisonTable"));
    table->setHorizontalHeaderLabels(headings());
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->setWordWrap(false);
    // Rows as tall as a line of text, not as the style's default heading.
    const int lineHeight = table->fontMetrics().height() + 4;
    table->verticalHeader()->setMinimumSectionSize(lineHeight);
    table->verticalHeader()->setDefaultSectionSize(lineHeight);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setResizeContentsPrecision(RowsMeasured);
    table->horizontalHeader()->setMinimumSectionSize(lineHeight);
    // Sized once and not resized afterwards, so an index reported by a worker stays valid for
    // both.
    rows_.resize(names.size());
    items_.resize(names.size());
    // For the root folder this gives "/a.txt" instead of "//a.txt".
    const std::string separator = folder.ends_with('/') ? "" : "/";
    for (std::size_t i = 0; i < names.size(); ++i) {
        rows_[i].path = folder + separator + names[i];
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new ComparisonItem(sortKindOf(column));
            if ((column >= CharsColumn && column <= GradeLevelColumn) || isFormula(column) ||
                column == ReadingTimeColumn) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            // The table owns the item; items_ only points to it. Sorting moves items between table
            // rows, yet items_[i] still leads to the cells of document i.
            items_[i][static_cast<std::size_t>(column)] = item;
            table->setItem(static_cast<int>(i), column, item);
        }
        QTableWidgetItem* nameItem = items_[i][DocumentColumn];
        nameItem->setText(shownFileName(names[i]));
        // The shown name is made for reading and may differ from the real one, so the original
        // bytes are kept for documentChosen.
        nameItem->setData(NameRole, QByteArray::fromStdString(names[i]));
    }
    // The list's order until a heading is clicked.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the heading's indicator, so the indicator has to be
    // cleared before this call.
    table->setSortingEnabled(true);
    connect(table, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { emit documentChosen(folder_, nameAtRow(row)); });
    // A column sorted by is one the user wants to read: it comes into view.
    connect(table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, table,
            [this](int column) { table->bringColumnIntoView(column); });

    progress = new QProgressBar(this);
    progress->setRange(0, static_cast<int>(names.size()));
    progress->setValue(0);
    progress->setFormat(QStringLiteral("%v of %m"));
    status = new QLabel(this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    exportButton = new QPushButton(QStringLiteral("Export as CSV..."), this);
    exportButton->setEnabled(false);
    connect(cancelButton, &QPushButton::clicked, this, &CompareWindow::cancel);
    connect(exportButton, &QPushButton::clicked, this,
            [this] { runReportingErrors([this] { exportCsv(); }); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(progress, 1);
    bottom->addWidget(status);
    bottom->addWidget(cancelButton);
    bottom->addWidget(exportButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(staleNote);
    layout->addWidget(table, 1);
    layout->addLayout(bottom);
    createKeyboardAccess();
    placeOnScreen(owner);
    fitColumns();
    sinceFit_.start();
    table->viewport()->installEventFilter(this);

    // No run is made here and run_ stays null, which cancel allows for. comparisonFinished is
    // emitted inside the constructor, before a caller can connect to it, so callers have to ask
    // finished() as well.
    if (names.empty()) {
        finish(QStringLiteral("No documents"));
        return;
    }
    status->setText(QStringLiteral("Scanning"));
    std::vector<std::string> paths;
    paths.reserve(rows_.size());
    // The paths keep the order of rows_, because the index that comes back with a result is used
    // to address rows_ and items_.
    for (const ComparisonRow& row : rows_) {
        paths.push_back(row.path);
    }
    run_ = std::make_unique<ComparisonRun>(
        std::move(paths), lineBreaksEndSentences, workers,
        [this](std::size_t index, ComparisonRow row) { rowArrived(index, std::move(row)); },
        std::move(measure));
}

CompareWindow::~CompareWindow() = default; // the run cancels, and no row arrives after that

std::string CompareWindow::nameAtRow(int tableRow) const {
    const QTableWidgetItem* item = table->item(tableRow, DocumentColumn);
    return item ? item->data(NameRole).toByteArray().toStdString() : std::string();
}

// Runs on a worker's thread, so it touches no widget. takingPosted_ tells that a showArrivedRows
// is already on its way: if 200 rows arrive before the window gets its turn, one event is posted,
// not 200.
void CompareWindow::rowArrived(std::size_t index, ComparisonRow row) {
    const std::scoped_lock hold(arrivedLock_);
    arrived_.emplace_back(index, std::move(row));
    if (!takingPosted_) {
        takingPosted_ = true;
        // Dropped with the window if it goes first.
        QMetaObject::invokeMethod(this, &CompareWindow::showArrivedRows, Qt::QueuedConnection);
    }
}

void CompareWindow::showArrivedRows() {
    std::vector<std::pair<std::size_t, ComparisonRow>> rows;
    {
        const std::scoped_lock hold(arrivedLock_);
        // Swapping empties the queue in an instant, so workers do not wait for the lock while
        // cells are being written.
        rows.swap(arrived_);
    }
    // A slice of the rows at a time, so that a long backlog never holds up the window.
    QElapsedTimer slice;
    slice.start();
    std::size_t shown = 0;
    // At least one row is shown per call, however slow it is, so the backlog shrinks each time;
    // after 15 ms the rest waits for the next call.
    while (shown < rows.size() && (shown == 0 || slice.elapsed() < 15)) {
        showRow(rows[shown].first, std::move(rows[shown].second));
        ++shown;
    }
    {
        const std::scoped_lock hold(arrivedLock_);
        // What was not shown goes back in front of newer rows. If 50 were taken, 20 shown and 5
        // came in meanwhile, the queue holds the 30 old ones and then the 5.
        arrived_.insert(arrived_.begin(), std::make_move_iterator(rows.begin() + shown),
                        std::make_move_iterator(rows.end()));
        // Rows that arrived during the slice posted nothing, since the flag was still set. Testing
        // the queue and setting the flag under one lock makes sure that such rows are either
        // picked up here or post their own event.
        takingPosted_ = !arrived_.empty();
        if (takingPosted_) {
            QMetaObject::invokeMethod(this, &CompareWindow::showArrivedRows, Qt::QueuedConnection);
        }
    }
    // Once per slice: the bar repaints at once whenever its text changes.
    progress->setValue(static_cast<int>(done_));
    // The last row forces a fit whatever the time, or columns could stay too narrow for rows that
    // came within the final interval.
    if (sinceFit_.elapsed() >= FitInterval || done_ == rows_.size()) {
        fitColumns();
        sinceFit_.restart();
    }
    // A posted call can still run after a cancel; finished_ keeps it from finishing a second time.
    if (done_ == rows_.size() && !finished_) {
        finish(QStringLiteral("Done"));
    }
}

// Must be called once per document: done_ goes up with each call, and a repeated index would end
// the comparison too early.
void CompareWindow::showRow(std::size_t index, ComparisonRow row) {
    // Cells are reached by pointer and not by table row: with sorting on, writing to the sorted
    // column can move the row between two writes.
    auto& items = items_[index];
    const auto set = [&](Column column, const QString& text, const QVariant& value = {}) {
        QTableWidgetItem* item = items[static_cast<std::size_t>(column)];
        item->setText(text);
        item->setData(SortRole, value);
    };
    const TextStatistics& s = row.statistics;
    // A document too large for word lists still has its figures. A failed one gets only its note,
    // and its other cells keep no sort value.
    const bool measured =
        row.outcome == ComparisonOutcome::Scanned || row.outcome == ComparisonOutcome::TooLarge;
    if (measured) {
        set(CharsColumn, QString::number(s.chars), s.chars);
        set(WordsColumn, QString::number(s.words), s.words);
        set(SentencesColumn, QString::number(s.sentences), s.sentences);
        set(SyllablesColumn, QString::number(s.syllables), s.syllables);
        set(WordsPerSentenceColumn, QString::fromStdString(formatAverage(s.wordsPerSentence)),
            s.wordsPerSentence);
        set(CharsPerWordColumn, QString::fromStdString(formatAverage(s.charsPerWord)),
            s.charsPerWord);
        set(SyllablesPerWordColumn, QString::fromStdString(formatAverage(s.syllablesPerWord)),
            s.syllablesPerWord);
        set(ReadingAgeColumn, QString::fromStdString(formatWholeRounded(s.readingAge)),
            s.readingAge);
        set(GradeLevelColumn, QString::fromStdString(formatWholeRounded(s.gradeLevel)),
            s.gradeLevel);
        // By level, "Primer" first: the level follows the reading age, which also orders the
        // rows within one level. A text too short to measure comes before them all.
        set(ReadabilityColumn, QString::fromStdString(s.category),
            s.category == TextStatistics().category ? std::numeric_limits<double>::lowest()
                                                    : s.readingAge);
        int column = FleschReadingEaseColumn;
        // Relies on formulaValues giving the formulas in column order. A missing value clears
        // SortRole and sets NoValueRole, which rankOf turns into rank 1, ahead of rows with
        // nothing measured.
        for (const FormulaValue& formula : formulaValues(row.standard.scores)) {
            QTableWidgetItem* item = items[static_cast<std::size_t>(column++)];
            item->setText(QString::fromStdString(formulaTextInLocale(formula.value)));
            item->setData(SortRole, formula.value ? QVariant(*formula.value) : QVariant());
            item->setData(NoValueRole, !formula.value.has_value());
        }
    }
    if (row.outcome == ComparisonOutcome::TooLarge) {
        set(NoteColumn, QStringLiteral("(file too large)"));
    } else if (row.outcome == ComparisonOutcome::Failed) {
        set(NoteColumn, QString::fromStdString(visibleText(row.error)));
    } else {
        set(NoteColumn, {});
    }
    // s refers into row, so the move has to wait until the last figure is written. It also has to
    // come before showSentenceShares, which reads rows_[index].
    rows_[index] = std::move(row);
    if (measured) {
        showSentenceShares(index);
    }
    // Failed documents count too; otherwise a run with one unreadable file would never reach its
    // end.
    ++done_;
}

// Works from the stored row and targetGrade_ alone, so a new grade can be shown without measuring
// the document again.
void CompareWindow::showSentenceShares(std::size_t index) {
    const SentenceShares shares = sentenceShares(rows_[index], targetGrade_);
    const auto setShare = [&](Column column, std::optional<double> percent) {
        QTableWidgetItem* item = items_[index][static_cast<std::size_t>(column)];
        // The percent sign goes only with a number; a missing share shows the same text as a
        // missing formula.
        item->setText(percent ? QString::fromStdString(formulaTextInLocale(percent)) + u'%'
                              : QString::fromStdString(formulaTextInLocale(std::nullopt)));
        item->setData(SortRole, percent ? QVariant(*percent) : QVariant());
        item->setData(NoValueRole, !percent.has_value());
    };
    setShare(HardSentencesColumn, shares.hardPercent);
    setShare(VeryHardSentencesColumn, shares.veryHardPercent);
    // Minutes and seconds, "3:05".
    QTableWidgetItem* time = items_[index][ReadingTimeColumn];
    // 185 seconds give 185 / 60 = 3 and 185 % 60 = 5, padded to two digits.
    time->setText(QStringLiteral("%1:%2")
                      .arg(shares.readingTimeSeconds / 60)
                      .arg(shares.readingTimeSeconds % 60, 2, 10, QLatin1Char('0')));
    // Sorted by seconds, since as text "10:00" would come before "3:05".
    time->setData(SortRole, shares.readingTimeSeconds);
}

// Only measured rows are written again. Those still waiting need nothing here, as showRow uses the
// new grade when they arrive.
void CompareWindow::setTargetGrade(double grade) {
    targetGrade_ = grade;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ComparisonOutcome outcome = rows_[i].outcome;
        if (outcome == ComparisonOutcome::Scanned || outcome == ComparisonOutcome::TooLarge) {
            showSentenceShares(i);
        }
    }
}

void CompareWindow::cancel() {
    // Makes cancel harmless to repeat: closeEvent calls it each time, also after the run has ended
    // or when there was no document to scan.
    if (finished_ || !run_) {
        return;
    }
    // No row arrives once the run is cancelled: the rows that came before it are shown, the
    // documents in hand are left to their workers, which give them up.
    run_->cancel();
    showArrivedRows();
    // Comes after showArrivedRows, so that a row it has just shown is not marked as left out.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        QTableWidgetItem* note = items_[i][NoteColumn];
        if (rows_[i].outcome == ComparisonOutcome::Waiting && note->text().isEmpty()) {
            note->setText(QStringLiteral("(not scanned)"));
        }
    }
    finish(QStringLiteral("Cancelled"));
}

// Serves every ending, so the rows scanned before a cancel can be exported too. finished_ is set
// before the signal goes out: a receiver that asks finished() gets true, and one that calls
// cancel() has it return at once.
void CompareWindow::finish(const QString& text) {
    finished_ = true;
    status->setText(text);
    cancelButton->setEnabled(false);
    exportButton->setEnabled(true);
    emit comparisonFinished();
}

// Writes rows_, so the file follows the list's order and not the sorting on screen. The shares are
// worked out with the grade set now. Without a path from the dialog nothing is written.
void CompareWindow::exportCsv() {
    const std::string separator = folder_.ends_with('/') ? "" : "/";
    const std::optional<std::string> path = userDialogs().chooseSaveFile(
        this, QStringLiteral("Export as CSV"), folder_ + separator + "comparison.csv",
        QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (path) {
        // Byte for byte: a line break in a file name is part of the path.
        platform::writeBytes(*path, comparisonCsv(rows_, targetGrade_));
    }
}

// Cancelling comes first, because closing also deletes the window. If the scan was still going,
// comparisonFinished is therefore emitted during the close.
void CompareWindow::closeEvent(QCloseEvent* event) {
    cancel();
    QWidget::closeEvent(event);
}

void CompareWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // A key held down since it closed a menu sends only repeats here, and those do not arm the
        // flag. The first half of the condition keeps a real press armed through the repeats that
        // follow it.
        escapePressed_ = escapePressed_ || !event->isAutoRepeat();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CompareWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        // Holding a key can also produce releases marked as repeats; they are passed over and
        // leave the flag alone. The real release clears it, so each close needs a new press.
        if (!event->isAutoRepeat() && std::exchange(escapePressed_, false)) {
            close();
        }
        return;
    }
    QWidget::keyReleaseEvent(event);
}

bool CompareWindow::eventFilter(QObject* watched, QEvent* event) {
    // The table's room changes with the window and with its scroll bars.
    if (watched == table->viewport() && event->type() == QEvent::Resize) {
        fitColumns();
    }
    // The event is passed on, so the viewport still handles its own resize.
    return QWidget::eventFilter(watched, event);
}
