#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

// The main window's unit. ProgramFolder and IsLBSentence, which the analysis reads as well,
// live in analysis/Proselyn_Funcs01.h.

// ---- settings (kept in "Proselyn.ini" in ProgramFolder) ------------------------------------
extern std::string OpenDir;    // the document folder
extern std::string PrintFont;  // printer font face
extern std::int32_t PrintSize; // printer font size in points
extern bool PrintBold;
extern bool PrintItalic;

// ProgramFolder + "Proselyn.ini".
std::string SettingsPath();

// Creates the settings file with its defaults when missing, waits for it, reads it and sets
// IsLBSentence, OpenDir, PrintBold, PrintFont, PrintItalic and PrintSize. showIsLBSentence
// receives the value read for IsLBSentence (the main window sets its check box with it).
// Raises platform::FileError when the file can be neither made nor read; the values are then
// left as they were.
void LoadSettings(const std::function<void(bool)>& showIsLBSentence = {});

// Replaces the settings file with the six settings lines; any other line goes.
void SaveSettings();

// ---- the main window ------------------------------------------------------------------------
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TBevel;
class TFileListBox;
class TFilterComboBox;
class THotLabel;

// The main window: the document list, the statistics and word lists of the selected document,
// the line-break option and the link commands. Its components keep their designed places.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // programFolder: where the settings and the working copy go; empty means the program's own
    // (LocateProgramFolder). FormCreate runs before the constructor returns.
    explicit TForm1(std::string programFolder = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    TFileListBox* lbFiles;
    TFilterComboBox* FilterComboBox1;
    QPushButton* sbBrowse;
    QTabWidget* PageControl1;
    QWidget* tsStats;
    QLabel* Label2;
    QLabel* lblStats;
    QLabel* Label1;
    QLabel* lblReadability;
    QWidget* tsFrequency;
    QRadioButton* rbAtoZ;
    QRadioButton* RadioButton1;
    QListWidget* lbWords;
    THotLabel* hbViewOccurrences;
    TBevel* Bevel1;
    QCheckBox* cbIsLBSentence;
    THotLabel* hbPrintProselyn;
    THotLabel* hbPrinterFont;
    THotLabel* HotLabel1;

    // The print font (the font dialog's font): "MS Sans Serif" 8 point until the Printer Font
    // command is first used.
    QFont printFont;

    void FormCreate();
    void FormShow();
    void FormDestroy();
    void lbFilesClick();
    void rbAtoZClick();
    void cbIsLBSentenceClick();
    void sbBrowseClick();
    void RestoreAndBringToFront();
    void RemoveAdjacentDuplicates();
    void hbViewOccurrencesClick();
    void hbPrintProselynClick();
    void hbPrinterFontClick();
    void HotLabel1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateComponents();
    void FitLinks();
    void ShowWordList();
    void SetLinks(bool visible, bool enabled);

    std::string programFolder_;
    bool awaitingFirstExpose_ = false;
    bool shown_ = false;
    bool destroyed_ = false;
};

// The main window of the running program (set while one exists).
extern QPointer<TForm1> Form1;
