#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QUrl;
class TShape;

// The product box: title, description, notice line and a button that opens the maker's web page.
// It holds no product texts of its own; ShowAboutBox fills it.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* owner = nullptr);

    // Back to front, as they are stacked.
    TShape* Shape2;
    TShape* Shape1;
    QLabel* Image1;
    QLabel* lblTitle;
    QLineEdit* ebDummy;
    QPushButton* btnWebpage;
    QPushButton* btnClose;
    QTextEdit* reAbout;

    void btnWebpageClick();
    void btnCloseClick();
    void reAboutMouseDown();
    void reAboutKeyDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The web address of the box on screen, opened by "Webpage".
extern std::string AboutWebAddress;
// The box while ShowAboutBox runs.
extern QPointer<TAboutBox> AboutBox;

// Shows a fresh box centred over owner, modal, and returns when it has been closed. Its text:
// the description, an empty line, the notice line, two empty lines, the licence line.
void ShowAboutBox(QWidget* owner, const QString& title, const QString& description,
                  const QString& notice, const QString& webAddress);

// How a web address reaches the user's browser; tests answer it.
using OpenUrlFn = std::function<void(const QUrl& url)>;
void OpenWebAddress(const QUrl& url);
OpenUrlFn SetOpenUrlFunction(OpenUrlFn fn); // empty: the desktop's browser; returns the previous
