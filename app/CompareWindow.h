// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/ComparisonRun.h"
#include "analysis/DocumentComparison.h"
#include "analysis/HardSentences.h"
#include "gui/FrozenColumnTable.h"

#include <QElapsedTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableWidgetItem;

// "Compare Documents": the figures of every document of the main window's list side by side.
// The scans run on worker threads from the moment the window is made; rows fill in as they
// finish. Closing the window (or Escape) cancels what is left at once, whatever the workers
// are doing: they stop on their own. Every command has a key: Tab
// leaves the table for the buttons, Enter selects the row's document, and the table's context
// menu (the Menu key, Shift+F10) sorts by any column.
class CompareWindow : public QWidget {
    Q_OBJECT

public:
    enum Column {
        DocumentColumn,
        CharsColumn,
        WordsColumn,
        SentencesColumn,
        SyllablesColumn,
        WordsPerSentenceColumn,
        CharsPerWordColumn,
        SyllablesPerWordColumn,
        ReadingAgeColumn,
        GradeLevelColumn,
        ReadabilityColumn,
        // The standard measurement's formulas, in the order of formulaValues().
        FleschReadingEaseColumn,
        FleschKincaidGradeColumn,
        GunningFogColumn,
        SmogColumn,
        ColemanLiauColumn,
        AutomatedReadabilityColumn,
        // The shares of hard and very hard sentences against the target grade, and the reading
        // time.
        HardSentencesColumn,
        VeryHardSentencesColumn,
        ReadingTimeColumn,
        NoteColumn,
        ColumnCount
    };

    // folder and names: the list's folder and entries (the file system's bytes), in its order.
    // workers: the threads that scan (processorCores() for all cores); measure: how each
    // document is measured.
    CompareWindow(const std::string& folder, const std::vector<std::string>& names,
                  bool lineBreaksEndSentences, unsigned workers, QWidget* owner = nullptr,
                  ComparisonRun::MeasureFn measure = compareDocument);
    ~CompareWindow() override;

    QLabel* staleNote; // shown while the main window lists another folder
    // The Document column stays in view as the others scroll.
    FrozenColumnTable* table;
    QProgressBar* progress;
    QLabel* status;
    QPushButton* cancelButton;
    QPushButton* exportButton;

    // Stops the scans: the ones in hand are given up, their rows not scanned, without waiting
    // for them.
    void cancel();
    // Asks for a file and writes every row to it as CSV.
    void exportCsv();
    // Every document scanned, or cancelled.
    bool finished() const { return finished_; }
    // The rows in the list's order, as far as they are scanned.
    const std::vector<ComparisonRow>& rows() const { return rows_; }
    // The list entry of the document on table row tableRow, as sorted now.
    std::string nameAtRow(int tableRow) const;
    // The folder whose documents the rows are.
    const std::string& folder() const { return folder_; }
    // The main window now lists folder: when it is another one, the window says that its rows
    // are those of the folder listed before.
    void setListedFolder(const std::string& folder);
    // Sorts the rows by column as a click on its heading does: ascending, or the other way
    // round when the rows are sorted by it already.
    void sortByColumn(int column);
    // The table's context menu (and the headings'): selecting the document and sorting.
    void showTableMenu(const QPoint& globalPosition);
    // The grade above which a sentence is hard; the shares shown and exported follow it.
    void setTargetGrade(double grade);
    double targetGrade() const { return targetGrade_; }
    // Columns as wide as their contents and headings, sharing what room is left.
    void fitColumns();

signals:
    // A row was double-clicked or Enter pressed on it: folder and name are its document's.
    void documentChosen(const std::string& folder, const std::string& name);
    // The last row is in, or the rest was cancelled.
    void comparisonFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createKeyboardAccess();
    void placeOnScreen(QWidget* owner);
    void chooseCurrentRow();
    void rowArrived(std::size_t index, ComparisonRow row); // on a worker's thread
    void showArrivedRows();
    void showRow(std::size_t index, ComparisonRow row);
    void showSentenceShares(std::size_t index);
    void finish(const QString& text);

    std::string folder_;
    std::vector<std::string> names_;
    std::vector<ComparisonRow> rows_;
    std::vector<std::array<QTableWidgetItem*, ColumnCount>> items_;
    std::size_t done_ = 0;
    double targetGrade_ = DefaultTargetGrade;
    QElapsedTimer sinceFit_; // since the columns were last fitted to the rows that arrived
    bool finished_ = false;
    // Escape closes on its release, and only when its press came here too: the Escape that
    // closes a menu of this window leaves the window open.
    bool escapePressed_ = false;
    // Rows from the workers wait here until the window takes them all at once: one event per
    // batch, not per document, so that input, timers and painting keep their turn.
    std::mutex arrivedLock_;
    std::vector<std::pair<std::size_t, ComparisonRow>> arrived_;
    bool takingPosted_ = false;
    // Last: it goes first, so no worker reports to the members above once they are gone.
    std::unique_ptr<ComparisonRun> run_;
};
