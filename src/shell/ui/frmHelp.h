#pragma once
// The program's own help window: the help pages shipped with the program shown in a
// text browser, with their contents and index beside it, Back and Forward through the
// pages seen, and the links between the pages. Links that lead out of the help are not
// followed. Esc closes it.

#include <QString>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QUrl;

namespace tessaro {

class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);

    // Shows a page of the help by its file name ("2150.html", "index.html#a"); false,
    // with nothing changed, when the help has no such page.
    bool ShowPage(const QString& name);
    // The file name of the page shown ("" before the first).
    QString CurrentPage() const;
    // True when the help has the page (a file name, any "#" part left out).
    static bool HasPage(const QString& name);

    QPushButton* btnBack = nullptr;
    QPushButton* btnForward = nullptr;
    QPushButton* btnContents = nullptr;
    QPushButton* btnIndex = nullptr;
    QTabWidget* tabNavigation = nullptr;
    QListWidget* lstContents = nullptr;  // the topics of the contents page
    QListWidget* lstIndex = nullptr;     // the key words of the index page
    QTextBrowser* txtPage = nullptr;

private:
    void LinkClicked(const QUrl& link);
    void ListChosen(QListWidgetItem* item);
};

} // namespace tessaro
