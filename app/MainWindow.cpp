// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"

#include "app/DocumentWatch.h"
#include "app/FileTypeFilter.h"
#include "app/ProgramFolder.h"
#include "app/SingleInstance.h"
#include "formats/DocumentKinds.h"
#include "gui/Bevel.h"
#include "gui/ErrorHandler.h"
#include "gui/FileListBox.h"
#include "gui/LinkLabel.h"
#include "gui/ProductIcon.h"
#include "gui/TextCopyMenu.h"
#include "gui/WindowFont.h"
#include "gui/printing/PrinterFont.h"
#include "system/Paths.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>

#include <utility>

namespace {

QLabel* makeLabel(const QString& text, bool bold, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// A link's text must show whole. The designed widths fit the designed font; a stand-in face
// or a scaled font can be a few pixels wider, and the link then grows evenly on both sides,
// keeping its centre.
void widenLinksToFit(const std::initializer_list<LinkLabel*>& links) {
    for (LinkLabel* link : links) {
        const int needed = link->fontMetrics().horizontalAdvance(link->text());
        const int extra = needed - link->width();
        if (extra > 0) {
            const int left = extra / 2;
            link->setGeometry(link->x() - left, link->y(), link->width() + extra, link->height());
        }
    }
}

LinkLabel* makeLink(const QString& text, QWidget* parent) {
    auto* link = new LinkLabel(text, parent);
    link->hide();
    link->setEnabled(false);
    return link;
}

} // namespace

MainWindow::MainWindow(std::string programFolder, QWidget* parent)
    : QWidget(parent), printFont(initialPrintFont()), programFolder_(std::move(programFolder)),
      workingCopyPath_(programFolder_.empty() ? std::string()
                                              : platform::withTrailingSlash(programFolder_) +
                                                    std::string(WorkingCopyName)) {
    createControls();
    documentWatch_ = new DocumentWatch(this);
    connect(documentWatch_, &DocumentWatch::changed, this,
            reportingErrors(this, &MainWindow::measureChangedDocument));
    // An error here is shown, and the window still opens with what was done before it.
    runReportingErrors([this] { initialise(); });
}

MainWindow::~MainWindow() {
    if (!destroyed_) {
        runReportingErrors([this] { shutDown(); });
    }
}

void MainWindow::createControls() {
    setWindowTitle(QStringLiteral("Proselyn"));
    setWindowIcon(productIcon());
    setFont(designFont());
    move(208, 165);
    resize(478, 280);

    createDocumentList();
    createDocumentTab();
    createWordFrequencyTab();
    createFormulasTab();
    pages->setCurrentWidget(documentTab);
    createCommandRow();
    nameControls();
    fitLinks();
    createKeyboardAccess();
    createContextMenus();
    createSentencesTab();
}

// The documents of the folder, the filter under them and "Browse".
void MainWindow::createDocumentList() {
    fileList = new FileListBox(this);
    fileList->setGeometry(8, 12, 257, 178);
    fileList->setMask(allDocumentsMask());
    connect(fileList, &FileListBox::fileClicked, this,
            reportingErrors(this, &MainWindow::scanSelectedDocument));

    fileTypeFilter = new FileTypeFilter(this);
    fileTypeFilter->setGeometry(8, 194, 257, 21);
    FileTypeFilter::Filters filters;
    for (const DocumentFilter& filter : documentFilters()) {
        filters.emplace_back(QString::fromStdString(filter.label), filter.mask);
    }
    fileTypeFilter->setFilters(filters);
    fileTypeFilter->setFileList(fileList);

    browseButton = new QPushButton(QStringLiteral("Browse"), this);
    browseButton->setGeometry(100, 220, 75, 25);
    connect(browseButton, &QPushButton::clicked, this,
            reportingErrors(this, &MainWindow::browseForFolder));
}

// The tabs, and on the first the figures of the selected document.
void MainWindow::createDocumentTab() {
    pages = new QTabWidget(this);
    pages->setGeometry(272, 12, 197, 229);

    documentTab = new QWidget;
    pages->addTab(documentTab, QStringLiteral("Document"));
    statisticsHeading = makeLabel(QStringLiteral("Statistics"), true, documentTab);
    statisticsHeading->setGeometry(8, 4, 53, 13);
    // The figure labels reach to the tab's right margin (designed 149 wide): the longest
    // lines, "Readability: Young adult fiction" and a four-digit "Characters per word", fill
    // 149 pixels exactly in the stand-in face and would lose their ends once scaled up.
    statisticsLabel = makeLabel(QString(), false, documentTab);
    statisticsLabel->setGeometry(8, 20, 177, 93);
    readabilityHeading = makeLabel(QStringLiteral("Flesch-Kincaid Readability"), true, documentTab);
    readabilityHeading->setGeometry(8, 120, 151, 13);
    readabilityLabel = makeLabel(QString(), false, documentTab);
    readabilityLabel->setGeometry(8, 136, 177, 45);
    documentNote = makeLabel(QString(), false, documentTab);
    documentNote->setGeometry(8, 182, 177, 22);
    documentNote->setWordWrap(true);
    documentNote->setAccessibleName(QStringLiteral("Note on the document"));
}

// The words used twice or more, their order, and the way to their occurrences.
void MainWindow::createWordFrequencyTab() {
    wordFrequencyTab = new QWidget;
    pages->addTab(wordFrequencyTab, QStringLiteral("Word Frequency"));
    sortAtoZ = new QRadioButton(QStringLiteral("A to Z"), wordFrequencyTab);
    sortAtoZ->setGeometry(16, 12, 57, 17);
    sortAtoZ->setChecked(true);
    connect(sortAtoZ, &QRadioButton::clicked, this,
            reportingErrors(this, &MainWindow::changeSortOrder));
    sortByFrequency = new QRadioButton(QStringLiteral("Frequency"), wordFrequencyTab);
    sortByFrequency->setGeometry(96, 12, 77, 17);
    connect(sortByFrequency, &QRadioButton::clicked, this,
            reportingErrors(this, &MainWindow::changeSortOrder));
    // Which list, under the order: the classic words used twice or more, or every word as the
    // standard measurement counts it. A group of their own, apart from the order's buttons.
    classicWords = new QRadioButton(QStringLiteral("&Classic"), wordFrequencyTab);
    classicWords->setGeometry(16, 32, 65, 17);
    standardWords = new QRadioButton(QStringLiteral("&Standard"), wordFrequencyTab);
    standardWords->setGeometry(96, 32, 77, 17);
    wordListKinds_ = new QButtonGroup(wordFrequencyTab);
    wordListKinds_->addButton(classicWords);
    wordListKinds_->addButton(standardWords);
    classicWords->setChecked(true); // in its group, so the order's choice stays
    for (QRadioButton* kind : {classicWords, standardWords}) {
        connect(kind, &QRadioButton::clicked, this,
                reportingErrors(this, &MainWindow::changeWordListKind));
    }
    wordList = new QListWidget(wordFrequencyTab);
    wordList->setGeometry(4, 54, 181, 127);
    wordList->setSelectionMode(QAbstractItemView::SingleSelection);
    viewOccurrencesLink = makeLink(QStringLiteral("View all word occurrences"), wordFrequencyTab);
    viewOccurrencesLink->setGeometry(28, 184, 133, 14);
    connect(viewOccurrencesLink, &LinkLabel::clicked, this,
            reportingErrors(this, &MainWindow::viewOccurrences));
}

// The standard measurement: its counts and the six formulas, each with what its value means.
// A read-only text box, so that the lines can be selected and copied and scroll when the tab
// is too small for them.
void MainWindow::createFormulasTab() {
    formulasTab = new QWidget;
    pages->addTab(formulasTab, QStringLiteral("Readability Formulas"));
    formulasText = new QTextEdit(formulasTab);
    formulasText->setGeometry(4, 4, 181, 195);
    formulasText->setReadOnly(true);
    formulasText->setFrameShape(QFrame::NoFrame);
    formulasText->setLineWrapMode(QTextEdit::WidgetWidth);
    formulasText->setTabChangesFocus(true);
    formulasText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The tab's own background, as behind the Document tab's figures.
    formulasText->viewport()->setAutoFillBackground(false);
    formulasText->setAutoFillBackground(false);
    addTextCopyMenu(formulasText);
    // Three tabs are wider than the pages: the tab bar scrolls with its arrow buttons, which the
    // mouse uses; the keyboard moves between the tabs with the arrow keys, so Tab skips them.
    pages->setUsesScrollButtons(true);
    for (QToolButton* arrow : pages->tabBar()->findChildren<QToolButton*>()) {
        arrow->setFocusPolicy(Qt::NoFocus);
    }
}

// Along the bottom: the line-break option and the link commands.
void MainWindow::createCommandRow() {
    linkBevel = new Bevel(this);
    linkBevel->setGeometry(4, 248, 465, 9);

    lineBreaksEndSentences = new QCheckBox(QStringLiteral("linebreaks are sentences."), this);
    lineBreaksEndSentences->setGeometry(12, 256, 169, 17);
    lineBreaksEndSentences->setToolTip(
        QStringLiteral("A line end ends a sentence in the Document tab's figures only; the "
                       "Readability Formulas tab always reads paragraphs"));
    connect(lineBreaksEndSentences, &QCheckBox::toggled, this,
            reportingErrors(this, &MainWindow::toggleLineBreaksEndSentences));

    printReportLink = makeLink(QStringLiteral("Print Proselyn"), this);
    printReportLink->setGeometry(200, 256, 71, 14);
    connect(printReportLink, &LinkLabel::clicked, this,
            reportingErrors(this, &MainWindow::printReport));

    printerFontLink = makeLink(QStringLiteral("Printer Font"), this);
    printerFontLink->setGeometry(279, 256, 55, 14);
    connect(printerFontLink, &LinkLabel::clicked, this,
            reportingErrors(this, &MainWindow::choosePrinterFont));

    aboutLink = new LinkLabel(QStringLiteral("About"), this);
    aboutLink->setGeometry(436, 256, 29, 14);
    connect(aboutLink, &LinkLabel::clicked, this, reportingErrors(this, &MainWindow::showAbout));
}

void MainWindow::nameControls() {
    // Tests and assistive technology find each control by its role.
    const std::pair<QObject*, const char*> named[] = {
        {fileList, "fileList"},
        {fileTypeFilter, "fileTypeFilter"},
        {browseButton, "browseButton"},
        {pages, "pages"},
        {documentTab, "documentTab"},
        {statisticsHeading, "statisticsHeading"},
        {statisticsLabel, "statisticsLabel"},
        {readabilityHeading, "readabilityHeading"},
        {readabilityLabel, "readabilityLabel"},
        {documentNote, "documentNote"},
        {wordFrequencyTab, "wordFrequencyTab"},
        {sortAtoZ, "sortAtoZ"},
        {sortByFrequency, "sortByFrequency"},
        {classicWords, "classicWords"},
        {standardWords, "standardWords"},
        {wordList, "wordList"},
        {viewOccurrencesLink, "viewOccurrencesLink"},
        {formulasTab, "formulasTab"},
        {formulasText, "formulasText"},
        {linkBevel, "linkBevel"},
        {lineBreaksEndSentences, "lineBreaksEndSentences"},
        {printReportLink, "printReportLink"},
        {printerFontLink, "printerFontLink"},
        {aboutLink, "aboutLink"},
    };
    for (const auto& [control, name] : named) {
        control->setObjectName(QLatin1String(name));
    }
}

void MainWindow::fitLinks() {
    widenLinksToFit({viewOccurrencesLink, printReportLink, printerFontLink, aboutLink});
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_ && windowHandle() != nullptr) {
        shown_ = true;
        awaitingFirstExpose_ = true;
        windowHandle()->installEventFilter(this);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The saved bounds are outer bounds: they can be applied only once the window manager has
    // framed the window, which it has done when the window first shows on screen.
    if (awaitingFirstExpose_ && watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        awaitingFirstExpose_ = false;
        windowHandle()->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &MainWindow::prepareFirstShow, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program; what it keeps is written while the window
    // still has its bounds on screen.
    event->accept();
    if (!destroyed_) {
        shutDown();
    }
}
