// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/MeasureDocument.h"
#include "app/Settings.h"
#include "app/StandardFigures.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class Bevel;
class CompareWindow;
class DocumentWatch;
class QAction;
class FileListBox;
class FileTypeFilter;
class LinkLabel;
class PrintProgressDialog;
class SentencesView;
class WorkingCopyWriter;

// How the window's worker reads and measures a document: measureDocument, or a test's stand-in.
using DocumentMeasureFn =
    std::function<DocumentMeasurement(const std::string& path, const MeasureOptions& options)>;

// The main window: the document list, the statistics and word lists of the selected document,
// the line-break option and the link commands. Its components keep their designed places.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // programFolder: where the settings and the working copy go; empty means the program's own
    // (locateProgramFolder). initialise runs before the constructor returns.
    explicit MainWindow(std::string programFolder = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    FileListBox* fileList;
    FileTypeFilter* fileTypeFilter;
    QPushButton* browseButton;
    QTabWidget* pages;
    QWidget* documentTab;
    QLabel* statisticsHeading;
    QLabel* statisticsLabel;
    QLabel* readabilityHeading;
    QLabel* readabilityLabel;
    // A remark on how the document was read (a NUL byte that ended its text), empty mostly.
    QLabel* documentNote;
    QWidget* wordFrequencyTab;
    QRadioButton* sortAtoZ;
    QRadioButton* sortByFrequency;
    QRadioButton* classicWords;
    QRadioButton* standardWords;
    QListWidget* wordList;
    LinkLabel* viewOccurrencesLink;
    QWidget* formulasTab;
    QTextEdit* formulasText;
    SentencesView* sentencesView;
    Bevel* linkBevel;
    QCheckBox* lineBreaksEndSentences;
    LinkLabel* printReportLink;
    LinkLabel* printerFontLink;
    LinkLabel* aboutLink;

    // The print font (the font dialog's font): "MS Sans Serif" 8 point until the Printer Font
    // command is first used.
    QFont printFont;

    // What the window keeps between runs, and the measurement of the selected document.
    const Settings& settings() const { return settings_; }
    const DocumentMeasurement& measurement() const { return *measurement_; }
    // Whether the selected document is being read and measured: its classic figures are not
    // shown yet (or, when it changed on disk, those shown are of the version before).
    bool measuringDocument() const { return pendingScan_ != 0; }
    // How the worker measures documents from the next selection on (tests hold it).
    void setDocumentMeasure(DocumentMeasureFn measure) { documentMeasure_ = std::move(measure); }
    // The standard measurement of the same document once the worker has delivered it; its
    // sentences and text have moved on to sentencesView.
    const std::optional<ShownStandardFigures>& standardFigures() const { return standard_; }
    // Whether the standard measurement of the selected document is still running.
    bool measuringStandard() const { return pendingStandard_ != 0; }
    // How the worker measures the standard way from the next selection on (tests hold it).
    void setStandardMeasure(StandardMeasureFn measure) { standardMeasure_ = std::move(measure); }
    // The document whose figures are shown (the file system's bytes).
    const std::string& documentPath() const { return documentPath_; }
    // Where the working copy is written; empty when there is no program folder.
    const std::string& workingCopyPath() const { return workingCopyPath_; }
    // Whether the working copy of the figures shown is still being written (after they show).
    bool writingWorkingCopy() const;
    // Where the settings and the working copy go; ends in "/".
    const std::string& programFolder() const { return programFolder_; }

    void initialise();
    void prepareFirstShow();
    void shutDown();
    void scanSelectedDocument();
    void changeSortOrder();
    // Classic or standard word list, kept in the settings.
    void changeWordListKind();
    void toggleLineBreaksEndSentences();
    void browseForFolder();
    void restoreAndBringToFront();
    void removeAdjacentDuplicates();
    void viewOccurrences();
    void printReport();
    void choosePrinterFont();
    void showAbout();

    // "Compare Documents" (the file list's context menu and its shortcut).
    QAction* compareAction = nullptr;
    // Opens the comparison of every document the list shows (a comparison already open
    // closes first: the list may have changed since).
    void compareDocuments();
    CompareWindow* compareWindow() const;
    // The word list's and the Document tab's context menus (Ctrl+C copies the selected line).
    QAction* copyWordAction = nullptr;
    QAction* copyListAction = nullptr;
    QAction* exportListAction = nullptr;
    QAction* copyFiguresAction = nullptr;
    // The selected line of the word list, the list as shown, and the two labels as shown, to
    // the clipboard; the list as shown to a CSV file chosen in a save dialog.
    void copySelectedWord();
    void copyWordList();
    void exportWordList();
    void copyFigures();
    // Opens a document (its folder listed, the filter set to an entry that shows it, the
    // document selected and scanned) or a folder (listed), which becomes the document folder as
    // after "Browse". A path that does not exist is said so and changes nothing.
    void openPath(const std::string& path);
    // A later start's hand-over: comes to the front and opens path, if it is not empty.
    // One that comes while an earlier one is being opened, or while the box about a failed one
    // is open, waits its turn; the failures of those that waited share one box.
    void openHandedOver(const std::string& path);
    // Selects the list entry name (the file system's bytes) of folder and scans it, and brings
    // the window to the front; a document no longer listed (another folder listed now, or the
    // name gone) is said so in a message over askedFrom (this window when null).
    void selectDocument(const std::string& folder, const std::string& name,
                        QWidget* askedFrom = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // openPath's work: the reason it could not open given, or nothing when it did.
    QString openPathOrSayWhyNot(const std::string& given);
    void createControls();
    void createDocumentList();
    void createDocumentTab();
    void createWordFrequencyTab();
    void createFormulasTab();
    void createSentencesTab(); // after the keyboard access, to join the tab chain
    void createCommandRow();
    void nameControls();
    void createKeyboardAccess();
    void nameFigures();
    void arrangeControls();
    void showWordList();
    // Whether there is a list of words to copy or export ("(file too large)" is a remark).
    bool hasWordList() const { return !measurement_->fileTooLarge && !shownWords().empty(); }
    // The list of the kind and in the order chosen now, as the word list shows it (empty for a
    // standard list not measured yet).
    const std::vector<WordCount>& shownWords() const;
    bool showsStandardWords() const { return settings_.wordList == WordListKind::Standard; }
    // Starts reading and measuring path on a worker; whatever an earlier start delivers after
    // this one is dropped. keepView: the same document measured again, whose figures stay shown
    // until the new ones come and whose tab, selected word and scroll positions stay.
    void startMeasuring(const std::string& path, bool keepView);
    struct ScanOutcome;
    void documentMeasured(std::uint64_t scan, bool keepView, ScanOutcome& outcome);
    // Clears the figures and raises error, to be shown as the error of the command.
    void clearFigures(); // nothing of the document before stays behind
    [[noreturn]] void showDocumentError(const std::string& error);
    // Stops whatever measures the selected document and shows error as showDocumentError does.
    [[noreturn]] void dropDocument(const std::string& error);
    void measureChangedDocument();
    // What a measurement of the same document keeps: the tab, the word selected in the list,
    // where the list and the formulas were scrolled to, and the sentence selected (by its
    // number in the document).
    struct KeptView {
        QWidget* tab = nullptr;
        std::optional<std::string> word;
        int wordListScroll = 0;
        int formulasScroll = 0;
        std::optional<std::size_t> sentence;
    };
    KeptView currentView() const;
    void restoreView(const KeptView& view);
    // Starts the standard measurement of measurement_'s blocks on a worker: blockText, or for a
    // plain text the blocks made there from its text; what an earlier start delivers after this
    // one is dropped.
    void startStandardMeasurement(std::string blockText);
    // Has the working copy written after the figures of the latest scan show; a failure to write
    // it takes them away again, as when the document could not be read.
    void writeWorkingCopy();
    void standardMeasured(std::uint64_t scan, ShownStandardFigures figures);
    void showSentences();
    void showFormulas();
    void setLinks(bool visible, bool enabled);
    void createContextMenus();
    // "Select a document to measure it." in each pane, before the first selection.
    void showSelectDocumentHint();
    void showFileListMenu(const QPoint& position);
    void showWordListMenu(const QPoint& position);
    void showDocumentTabMenu(const QPoint& position);

    std::string programFolder_;
    Settings settings_;
    std::string workingCopyPath_;
    std::string documentPath_;
    // Shared with the workers that read its text (the standard measurement of a plain text, the
    // working copy's writer), which then need no copy of it; never null.
    std::shared_ptr<const DocumentMeasurement> measurement_ =
        std::make_shared<const DocumentMeasurement>();
    std::optional<ShownStandardFigures> standard_;
    QButtonGroup* wordListKinds_ = nullptr;
    std::uint64_t scans_ = 0;           // the number of the latest scan
    std::uint64_t pendingScan_ = 0;     // the scan whose document is being measured, or 0
    std::uint64_t pendingStandard_ = 0; // the scan whose standard measurement runs, or 0
    DocumentMeasureFn documentMeasure_ = measureDocument;
    StandardMeasureFn standardMeasure_ = measureShownStandardFigures;
    std::stop_source measureStop_; // of the latest scan's workers
    DocumentWatch* documentWatch_ = nullptr;
    WorkingCopyWriter* workingCopyWriter_ = nullptr;
    std::string watchedPath_;          // the document selected last, watched for changes
    std::optional<KeptView> keptView_; // to restore once the standard figures come
    QPointer<PrintProgressDialog> printProgress_;
    QPointer<CompareWindow> compareWindow_;
    std::deque<std::string> handOvers_; // hand-overs waiting to be opened
    bool openingHandOvers_ = false;
    bool awaitingFirstExpose_ = false;
    bool shown_ = false;
    bool destroyed_ = false;
};
