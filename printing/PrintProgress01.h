#pragma once

#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;

// The small window that shows which page is printing and can cancel the job.
class TPrintProgress : public QDialog {
    Q_OBJECT

public:
    explicit TPrintProgress(QWidget* parent = nullptr);

    QLabel* lblPrintProgress = nullptr;
    QPushButton* btnCancel = nullptr;

    // Aborts the printer's job, if one is in progress, and closes the window.
    void btnCancelClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // True when the event was the Esc key and has been dealt with.
    bool HandleEscape(QEvent* event);
};

// The progress window of the print that is running; null when none is.
extern QPointer<TPrintProgress> PrintProgress;

// Prints Lines (in the line markup of printing/LineMarkup.h) as one job on platform::Printer(),
// with Title in every page header and, when ShowPageNumbers is set, "Page N" at the foot of
// every page. BaseFont is copied onto the printer, never changed. Shows PrintProgress while it
// runs; a Cancel there ends the print quietly. Errors of the printer (platform::PrinterError,
// a job already in progress among them) propagate after the job has been discarded and the
// progress window destroyed.
void PrintMarkupText(const QString& Title, const QStringList& Lines, bool ShowPageNumbers,
                     float LineSpacing, const QFont& BaseFont);
