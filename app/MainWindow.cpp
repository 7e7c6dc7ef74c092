// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"

#include "app/DocumentWatch.h"
#include "app/FileTypeFilter.h"
#include "app/ProgramFolder.h"
#include "app/SingleInstance.h"
#include "app/WorkingCopyWriter.h"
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
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace {

// Which rules each tab's figures follow, since both tabs give a Flesch-Kincaid grade and the two
// rarely agree.
const QString ClassicRulesNote =
    QStringLiteral("The classic figures: words, sentences and syllables counted by the rules "
                   "the reading age, grade and readability were first made with");
const QString StandardRulesNote =
    QStringLiteral("The standard measurement: Unicode words and sentences and dictionary "
                   "syllables, as other readability tools count them, so its Flesch-Kincaid "
                   "grade can differ from the Document tab's classic one");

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

LinkLabel* makeLink(const QString& text, QWidget* parent) {
    auto* link = new LinkLabel(text, parent);
    link->hide();
    link->setEnabled(false);
    return link;
}

// A layout with the given margins (left, top, right, bottom) and spacing, in design pixels:
// the window's scaling on a wide screen scales them with everything else.
template <typename Layout> Layout* makeLayout(QWidget* owner, QMargins margins, int spacing) {
    auto* layout = new Layout(owner);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return layout;
}

template <typename Layout> Layout* makeLayout(QMargins margins, int spacing) {
    auto* layout = new Layout;
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

MainWindow::MainWindow(std::string programFolder, QWidget* parent)
    : QWidget(parent), printFont(initialPrintFont()), programFolder_(std::move(programFolder)),
      workingCopyPath_(programFolder_.empty() ? std::string()
                                              : platform::withTrailingSlash(programFolder_) +
                                                    std::string(WorkingCopyName)) {
    createControls();
    documentWatch_ = new DocumentWatch(this);
    workingCopyWriter_ = new WorkingCopyWriter(this);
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

    createDocumentList();
    createDocumentTab();
    createWordFrequencyTab();
    createFormulasTab();
    pages->setCurrentWidget(documentTab);
    createCommandRow();
    arrangeControls();
    nameControls();
    createKeyboardAccess();
    createContextMenus();
    createSentencesTab();
    // The designed size is where the window starts, and the least it can be made: the layout's
    // minimum, which is the designed places (widened where a text needs more).
    resize(minimumSizeHint());
}

// The designed places as layouts: the file list and the tabs take whatever the window has
// beyond its designed size, the list the larger share, as in the design; the filter, Browse and
// the command row keep their heights.
void MainWindow::arrangeControls() {
    auto* documents = makeLayout<QVBoxLayout>({}, 4);
    documents->addWidget(fileList, 1);
    documents->addWidget(fileTypeFilter);
    documents->addSpacing(1);
    documents->addWidget(browseButton, 0, Qt::AlignHCenter);

    auto* tabs = makeLayout<QVBoxLayout>({0, 0, 0, 4}, 0);
    tabs->addWidget(pages);

    auto* top = makeLayout<QHBoxLayout>({4, 0, 0, 0}, 7);
    top->addLayout(documents, 257);
    top->addLayout(tabs, 197);

    auto* commands = makeLayout<QHBoxLayout>({8, 0, 4, 0}, 0);
    commands->addWidget(lineBreaksEndSentences);
    commands->addSpacing(19);
    commands->addWidget(printReportLink, 0, Qt::AlignTop);
    commands->addSpacing(8);
    commands->addWidget(printerFontLink, 0, Qt::AlignTop);
    commands->addStretch(1);
    commands->addWidget(aboutLink, 0, Qt::AlignTop);

    auto* window = makeLayout<QVBoxLayout>(this, {4, 12, 9, 7}, 0);
    window->addLayout(top, 1);
    window->addSpacing(3);
    window->addWidget(linkBevel);
    window->addLayout(commands);
}

// The documents of the folder, the filter under them and "Browse".
void MainWindow::createDocumentList() {
    fileList = new FileListBox(this);
    fileList->setMinimumSize(257, 178);
    fileList->setMask(allDocumentsMask());
    connect(fileList, &FileListBox::fileClicked, this,
            reportingErrors(this, &MainWindow::scanSelectedDocument));

    fileTypeFilter = new FileTypeFilter(this);
    // As wide as the list, whatever its longest entry: the tool tip says the whole entry.
    fileTypeFilter->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    FileTypeFilter::Filters filters;
    for (const DocumentFilter& filter : documentFilters()) {
        filters.emplace_back(QString::fromStdString(filter.label), filter.mask);
    }
    fileTypeFilter->setFilters(filters);
    fileTypeFilter->setFileList(fileList);

    browseButton = new QPushButton(QStringLiteral("Browse"), this);
    browseButton->setMinimumSize(75, 25);
    connect(browseButton, &QPushButton::clicked, this,
            reportingErrors(this, &MainWindow::browseForFolder));
}

// The tabs, and on the first the figures of the selected document.
void MainWindow::createDocumentTab() {
    pages = new QTabWidget(this);
    // Every tab's title shows whole: the pages are at least as wide as their tab bar (wider
    // than the designed 197), which neither scrolls nor cuts a title short.
    pages->setMinimumHeight(229);
    pages->setUsesScrollButtons(false);
    pages->setElideMode(Qt::ElideNone);

    documentTab = new QWidget;
    pages->addTab(documentTab, QStringLiteral("Document"));
    pages->setTabToolTip(pages->indexOf(documentTab), ClassicRulesNote);
    statisticsHeading = makeLabel(QStringLiteral("Statistics"), true, documentTab);
    statisticsLabel = makeLabel(QString(), false, documentTab);
    readabilityHeading = makeLabel(QStringLiteral("Flesch-Kincaid Readability"), true, documentTab);
    readabilityLabel = makeLabel(QString(), false, documentTab);
    documentNote = makeLabel(QString(), false, documentTab);
    documentNote->setWordWrap(true);
    documentNote->setAccessibleName(QStringLiteral("Note on the document"));

    auto* figures = makeLayout<QVBoxLayout>(documentTab, {8, 4, 8, 4}, 3);
    figures->addWidget(statisticsHeading);
    figures->addWidget(statisticsLabel);
    figures->addSpacing(4);
    figures->addWidget(readabilityHeading);
    figures->addWidget(readabilityLabel);
    figures->addWidget(documentNote);
    figures->addStretch(1);
}

// The words used twice or more, their order, and the way to their occurrences.
void MainWindow::createWordFrequencyTab() {
    wordFrequencyTab = new QWidget;
    pages->addTab(wordFrequencyTab, QStringLiteral("Word Frequency"));
    sortAtoZ = new QRadioButton(QStringLiteral("A to Z"), wordFrequencyTab);
    sortAtoZ->setChecked(true);
    connect(sortAtoZ, &QRadioButton::clicked, this,
            reportingErrors(this, &MainWindow::changeSortOrder));
    sortByFrequency = new QRadioButton(QStringLiteral("Frequency"), wordFrequencyTab);
    connect(sortByFrequency, &QRadioButton::clicked, this,
            reportingErrors(this, &MainWindow::changeSortOrder));
    // Which list, under the order: the classic words used twice or more, or every word as the
    // standard measurement counts it. A group of their own, apart from the order's buttons.
    classicWords = new QRadioButton(QStringLiteral("&Classic"), wordFrequencyTab);
    standardWords = new QRadioButton(QStringLiteral("&Standard"), wordFrequencyTab);
    wordListKinds_ = new QButtonGroup(wordFrequencyTab);
    wordListKinds_->addButton(classicWords);
    wordListKinds_->addButton(standardWords);
    classicWords->setChecked(true); // in its group, so the order's choice stays
    for (QRadioButton* kind : {classicWords, standardWords}) {
        connect(kind, &QRadioButton::clicked, this,
                reportingErrors(this, &MainWindow::changeWordListKind));
    }
    wordList = new QListWidget(wordFrequencyTab);
    wordList->setSelectionMode(QAbstractItemView::SingleSelection);
    viewOccurrencesLink = makeLink(QStringLiteral("View all word occurrences"), wordFrequencyTab);
    connect(viewOccurrencesLink, &LinkLabel::clicked, this,
            reportingErrors(this, &MainWindow::viewOccurrences));

    // The order's buttons over the list's, each pair in one column.
    auto* choices = makeLayout<QGridLayout>({12, 0, 0, 0}, 3);
    choices->setHorizontalSpacing(16);
    choices->addWidget(sortAtoZ, 0, 0);
    choices->addWidget(sortByFrequency, 0, 1);
    choices->addWidget(classicWords, 1, 0);
    choices->addWidget(standardWords, 1, 1);
    choices->setColumnStretch(2, 1);
    auto* words = makeLayout<QVBoxLayout>(wordFrequencyTab, {4, 12, 4, 4}, 4);
    words->addLayout(choices);
    words->addWidget(wordList, 1);
    words->addWidget(viewOccurrencesLink, 0, Qt::AlignHCenter);
}

// The standard measurement: its counts and the six formulas, each with what its value means.
// A read-only text box, so that the lines can be selected and copied and scroll when the tab
// is too small for them.
void MainWindow::createFormulasTab() {
    formulasTab = new QWidget;
    pages->addTab(formulasTab, QStringLiteral("Formulas"));
    pages->setTabToolTip(pages->indexOf(formulasTab), StandardRulesNote);
    formulasText = new QTextEdit(formulasTab);
    auto* formulas = makeLayout<QVBoxLayout>(formulasTab, {4, 4, 4, 4}, 0);
    formulas->addWidget(formulasText);
    formulasText->setReadOnly(true);
    formulasText->setFrameShape(QFrame::NoFrame);
    formulasText->setLineWrapMode(QTextEdit::WidgetWidth);
    formulasText->setTabChangesFocus(true);
    formulasText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The tab's own background, as behind the Document tab's figures.
    formulasText->viewport()->setAutoFillBackground(false);
    formulasText->setAutoFillBackground(false);
    addTextCopyMenu(formulasText);
}

// Along the bottom: the line-break option and the link commands.
void MainWindow::createCommandRow() {
    linkBevel = new Bevel(this);
    linkBevel->setFixedHeight(8);

    lineBreaksEndSentences = new QCheckBox(QStringLiteral("linebreaks are sentences."), this);
    lineBreaksEndSentences->setMinimumWidth(169);
    lineBreaksEndSentences->setToolTip(
        QStringLiteral("A line end ends a sentence in the Document tab's figures only; the "
                       "Formulas tab always reads paragraphs"));
    connect(lineBreaksEndSentences, &QCheckBox::toggled, this,
            reportingErrors(this, &MainWindow::toggleLineBreaksEndSentences));

    printReportLink = makeLink(QStringLiteral("Print Proselyn"), this);
    connect(printReportLink, &LinkLabel::clicked, this,
            reportingErrors(this, &MainWindow::printReport));

    printerFontLink = makeLink(QStringLiteral("Printer Font"), this);
    connect(printerFontLink, &LinkLabel::clicked, this,
            reportingErrors(this, &MainWindow::choosePrinterFont));

    aboutLink = new LinkLabel(QStringLiteral("About"), this);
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
