#include "app/Proselyn01.h"

#include "app/ErrorHandler.h"
#include "app/FileListBox.h"
#include "app/FilterComboBox.h"
#include "app/InstanceManager.h"
#include "app/ProductIcon.h"
#include "app/Shapes.h"
#include "app/WindowFont.h"
#include "controls/HotLabel.h"
#include "printing/PrinterFont.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWindow>

#include <utility>

QPointer<TForm1> Form1;

namespace {

const std::string AllDocumentsMask = "*.htm;*.html;*.rtf;*.txt";

QLabel* MakeLabel(const QString& text, bool bold, QWidget* parent) {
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
void WidenLinksToFit(const std::initializer_list<THotLabel*>& links) {
    for (THotLabel* link : links) {
        const int needed = link->fontMetrics().horizontalAdvance(link->text());
        const int extra = needed - link->width();
        if (extra > 0) {
            const int left = extra / 2;
            link->setGeometry(link->x() - left, link->y(), link->width() + extra, link->height());
        }
    }
}

THotLabel* MakeLink(const QString& text, QWidget* parent) {
    auto* link = new THotLabel(text, parent);
    link->hide();
    link->setEnabled(false);
    return link;
}

} // namespace

TForm1::TForm1(std::string programFolder, QWidget* parent)
    : QWidget(parent), printFont(InitialPrintFont()), programFolder_(std::move(programFolder)) {
    Form1 = this;
    CreateComponents();
    // An error here is shown, and the window still opens with what was done before it.
    RunReportingErrors([this] { FormCreate(); });
}

TForm1::~TForm1() {
    if (!destroyed_) {
        RunReportingErrors([this] { FormDestroy(); });
    }
    InstanceCallback = nullptr; // it calls this window
}

void TForm1::CreateComponents() {
    setWindowTitle(QStringLiteral("Proselyn"));
    setWindowIcon(ProductIcon());
    setFont(DesignFont());
    move(208, 165);
    resize(478, 280);

    lbFiles = new TFileListBox(this);
    lbFiles->setGeometry(8, 12, 257, 178);
    lbFiles->SetMask(AllDocumentsMask);
    connect(lbFiles, &TFileListBox::Click, this, ReportingErrors(this, &TForm1::lbFilesClick));

    FilterComboBox1 = new TFilterComboBox(this);
    FilterComboBox1->setGeometry(8, 194, 257, 21);
    FilterComboBox1->SetFilters({
        {QStringLiteral("All Documents (*.htm, *.html, *.rtf, *.txt)"), AllDocumentsMask},
        {QStringLiteral("HTML Documents (*.htm, *.html)"), "*.htm;*.html"},
        {QStringLiteral("Rich Text Format (*.rtf)"), "*.rtf"},
        {QStringLiteral("Text Documetns (*.txt)"), "*.txt"},
    });
    FilterComboBox1->SetFileList(lbFiles);

    sbBrowse = new QPushButton(QStringLiteral("Browse"), this);
    sbBrowse->setGeometry(100, 220, 75, 25);
    connect(sbBrowse, &QPushButton::clicked, this, ReportingErrors(this, &TForm1::sbBrowseClick));

    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(272, 12, 197, 229);

    tsStats = new QWidget;
    PageControl1->addTab(tsStats, QStringLiteral("Document"));
    Label2 = MakeLabel(QStringLiteral("Statistics"), true, tsStats);
    Label2->setGeometry(8, 4, 53, 13);
    // The figure labels reach to the tab's right margin (designed 149 wide): the longest
    // lines, "Readability: Young adult fiction" and a four-digit "Characters per word", fill
    // 149 pixels exactly in the stand-in face and would lose their ends once scaled up.
    lblStats = MakeLabel(QString(), false, tsStats);
    lblStats->setGeometry(8, 20, 177, 93);
    Label1 = MakeLabel(QStringLiteral("Flesch-Kincaid Readability"), true, tsStats);
    Label1->setGeometry(8, 120, 151, 13);
    lblReadability = MakeLabel(QString(), false, tsStats);
    lblReadability->setGeometry(8, 136, 177, 45);

    tsFrequency = new QWidget;
    PageControl1->addTab(tsFrequency, QStringLiteral("Word Frequency"));
    rbAtoZ = new QRadioButton(QStringLiteral("A to Z"), tsFrequency);
    rbAtoZ->setGeometry(16, 12, 57, 17);
    rbAtoZ->setChecked(true);
    connect(rbAtoZ, &QRadioButton::clicked, this, ReportingErrors(this, &TForm1::rbAtoZClick));
    RadioButton1 = new QRadioButton(QStringLiteral("Frequency"), tsFrequency);
    RadioButton1->setGeometry(96, 12, 77, 17);
    connect(RadioButton1, &QRadioButton::clicked, this,
            ReportingErrors(this, &TForm1::rbAtoZClick));
    lbWords = new QListWidget(tsFrequency);
    lbWords->setGeometry(4, 36, 181, 145);
    lbWords->setSelectionMode(QAbstractItemView::SingleSelection);
    hbViewOccurrences = MakeLink(QStringLiteral("View all word occurrences"), tsFrequency);
    hbViewOccurrences->setGeometry(28, 184, 133, 14);
    connect(hbViewOccurrences, &THotLabel::clicked, this,
            ReportingErrors(this, &TForm1::hbViewOccurrencesClick));

    PageControl1->setCurrentWidget(tsStats);

    Bevel1 = new TBevel(this);
    Bevel1->setGeometry(4, 248, 465, 9);

    cbIsLBSentence = new QCheckBox(QStringLiteral("linebreaks are sentences."), this);
    cbIsLBSentence->setGeometry(12, 256, 169, 17);
    connect(cbIsLBSentence, &QCheckBox::toggled, this,
            ReportingErrors(this, &TForm1::cbIsLBSentenceClick));

    hbPrintProselyn = MakeLink(QStringLiteral("Print Proselyn"), this);
    hbPrintProselyn->setGeometry(200, 256, 71, 14);
    connect(hbPrintProselyn, &THotLabel::clicked, this,
            ReportingErrors(this, &TForm1::hbPrintProselynClick));

    hbPrinterFont = MakeLink(QStringLiteral("Printer Font"), this);
    hbPrinterFont->setGeometry(279, 256, 55, 14);
    connect(hbPrinterFont, &THotLabel::clicked, this,
            ReportingErrors(this, &TForm1::hbPrinterFontClick));

    HotLabel1 = new THotLabel(QStringLiteral("About"), this);
    HotLabel1->setGeometry(436, 256, 29, 14);
    connect(HotLabel1, &THotLabel::clicked, this, ReportingErrors(this, &TForm1::HotLabel1Click));

    FitLinks();
}

void TForm1::FitLinks() {
    WidenLinksToFit({hbViewOccurrences, hbPrintProselyn, hbPrinterFont, HotLabel1});
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_ && windowHandle() != nullptr) {
        shown_ = true;
        awaitingFirstExpose_ = true;
        windowHandle()->installEventFilter(this);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The saved bounds are outer bounds: they can be applied only once the window manager has
    // framed the window, which it has done when the window first shows on screen.
    if (awaitingFirstExpose_ && watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        awaitingFirstExpose_ = false;
        windowHandle()->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &TForm1::FormShow, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program; what it keeps is written while the window
    // still has its bounds on screen.
    event->accept();
    if (!destroyed_) {
        FormDestroy();
    }
}
