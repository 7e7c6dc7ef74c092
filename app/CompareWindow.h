#pragma once

#include "analysis/DocumentComparison.h"

#include <QWidget>

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class ComparisonRun;

// "Compare Documents": the figures of every document of the main window's list side by side.
// The scans run on worker threads from the moment the window is made; rows fill in as they
// finish. Closing the window cancels what is left.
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
        NoteColumn,
        ColumnCount
    };

    // folder and names: the list's folder and entries (the file system's bytes), in its order.
    // workers: the threads that scan (comparisonWorkers() for all cores).
    CompareWindow(const std::string& folder, const std::vector<std::string>& names,
                  bool lineBreaksEndSentences, unsigned workers, QWidget* owner = nullptr);
    ~CompareWindow() override;

    QTableWidget* table;
    QProgressBar* progress;
    QLabel* status;
    QPushButton* cancelButton;
    QPushButton* exportButton;

    // Stops the scans not yet started; the ones in hand finish first.
    void cancel();
    // Asks for a file and writes every row to it as CSV.
    void exportCsv();
    // Every document scanned, or cancelled.
    bool finished() const { return finished_; }
    // The rows in the list's order, as far as they are scanned.
    const std::vector<ComparisonRow>& rows() const { return rows_; }
    // The list entry of the document on table row tableRow, as sorted now.
    std::string nameAtRow(int tableRow) const;

signals:
    // A row was double-clicked: name is the list entry of its document.
    void documentChosen(const std::string& name);
    // The last row is in, or the rest was cancelled.
    void comparisonFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void rowArrived(std::size_t index, ComparisonRow row); // on a worker's thread
    void showArrivedRows();
    void showRow(std::size_t index, ComparisonRow row);
    void finish(const QString& text);

    std::string folder_;
    std::vector<std::string> names_;
    std::vector<ComparisonRow> rows_;
    std::vector<std::array<QTableWidgetItem*, ColumnCount>> items_;
    std::size_t done_ = 0;
    bool finished_ = false;
    // Rows from the workers wait here until the window takes them all at once: one event per
    // batch, not per document, so that input, timers and painting keep their turn.
    std::mutex arrivedLock_;
    std::vector<std::pair<std::size_t, ComparisonRow>> arrived_;
    bool takingPosted_ = false;
    // Last: it goes first, so no worker reaches the members above once they are gone.
    std::unique_ptr<ComparisonRun> run_;
};
