// Scanning the selected document and showing its figures and word lists.
#include "app/Proselyn01.h"

#include "analysis/Proselyn_Funcs01.h"
#include "app/FileListBox.h"
#include "controls/HotLabel.h"
#include "platform/core/Encoding.h"
#include "platform/core/TextFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The hourglass for as long as a scan runs, also when it fails.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QString FromCp1252(std::string_view text) {
    return QString::fromStdString(platform::Cp1252ToUtf8(text));
}

// The labels keep the analysis's CR LF line breaks: the printed report reads them back as they
// stand, and QLabel shows CR LF as one line break.
QString LabelText(std::string_view text) {
    return FromCp1252(text);
}

const QString TooLarge = QStringLiteral("(file too large)");

} // namespace

void TForm1::SetLinks(bool visible, bool enabled) {
    for (THotLabel* link : {hbPrintProselyn, hbPrinterFont, hbViewOccurrences}) {
        link->setVisible(visible);
        link->setEnabled(enabled);
    }
}

void TForm1::ShowWordList() {
    lbWords->clear();
    const std::string& list = rbAtoZ->isChecked() ? WordListAtoZ : WordListByFrequency;
    for (const std::string& line : platform::SplitLines(list)) {
        lbWords->addItem(FromCp1252(line));
    }
}

void TForm1::lbFilesClick() {
    const WaitCursor hourglass;
    FileTooLarge = false;
    PageControl1->setCurrentWidget(tsStats);
    rbAtoZ->setChecked(true);
    lblStats->clear();
    lblReadability->clear();
    lbWords->clear();
    SetLinks(true, false);
    lblStats->repaint();
    lblReadability->repaint();
    QCoreApplication::processEvents();
    if (destroyed_) {
        return; // closed meanwhile: the working copy is gone and must stay gone
    }

    ScanDocument(lbFiles->FileName());
    lblStats->setText(LabelText(StatsText(Readibility)));
    lblReadability->setText(LabelText(ReadabilityText(Readibility)));
    if (FileTooLarge) {
        lbWords->addItem(TooLarge);
    }
    if (lbWords->count() == 0 && !FileTooLarge) {
        BuildWordFrequency();
        if (!WordListAtoZ.empty()) {
            SetLinks(true, true);
        }
        ShowWordList();
    }
}

void TForm1::rbAtoZClick() {
    if (FileTooLarge) {
        lbWords->clear();
        lbWords->addItem(TooLarge);
        return;
    }
    ShowWordList();
}

void TForm1::cbIsLBSentenceClick() {
    // Only the next scan uses it; the figures on display stay those of the last scan.
    IsLBSentence = cbIsLBSentence->isChecked();
}
