// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The small window that shows which page is printing and can cancel the job. Whoever prints
// owns it for the length of the print; Escape, released, cancels like the button.
class PrintProgressDialog : public QDialog {
    Q_OBJECT

public:
    explicit PrintProgressDialog(QWidget* parent = nullptr);

    QLabel* progressLabel = nullptr;
    QPushButton* cancelButton = nullptr;

    // Aborts the printer's job, if one is in progress, and closes the window.
    void cancelPrinting();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
