/*
 * Implements the help window. Help pages are HTML files in the :/help/ resource folder, shown in a
 * QTextBrowser that follows no link on its own. The Contents and Index lists are filled once, at
 * construction, from the <li> links of contents.html and index.html. A list choice, a link click
 * or a button press all end in ShowPage, which checks HasPage first. The browser's own history
 * drives Back and Forward and their enabled state, and the page title becomes the window title.
 */
#include "shell/ui/frmHelp.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/MessageSeam.h"
#include "settings/Messages.h"

namespace tessaro {

namespace {

constexpr int kMsgHelpNotAvailable = 11;
const char* const kHelpFolder = ":/help/";

// The qrc URL names the same resource as kHelpFolder + name, so HasPage's check and the browser's
// load refer to one file; a "#" part stays in the URL as its fragment.
QUrl PageUrl(const QString& name) { return QUrl("qrc:/help/" + name); }

QString PageText(const QString& name) {
    QFile file(kHelpFolder + name);
    // A page that cannot be opened gives an empty text, so its list stays empty.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The text of a piece of HTML without its tags and with its entities read.
QString PlainText(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    // simplified() trims the text and collapses runs of whitespace, so line breaks inside an
    // entry's HTML do not reach the list.
    return doc.toPlainText().simplified();
}

// The links of the list entries of a page: (text, target) in order. An entry
// "Key: <a>one</a>, <a>two</a>" gives "Key, one" and "Key, two" ("Key: <a>item</a>"
// gives "Key"); an entry that is one link gives its text.
std::vector<std::pair<QString, QString>> ListLinks(const QString& page) {
    std::vector<std::pair<QString, QString>> links;
    // The patterns are static, so each is compiled once. Their non-greedy matches take each <li>
    // and each <a> separately, and DotMatchesEverything lets them span lines. Only a double-quoted
    // href directly after "<a" is matched.
    static const QRegularExpression entry(R"re(<li>(.*?)</li>)re", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression link(R"re(<a\s+href="([^"]+)"\s*>(.*?)</a>)re",
                                         QRegularExpression::DotMatchesEverythingOption);
    for (auto e = entry.globalMatch(page); e.hasNext();) {
        const QString body = e.next().captured(1);
        const qsizetype firstLink = body.indexOf("<a");
        // An entry without a link adds nothing to the list.
        if (firstLink < 0) continue;
        QString key = PlainText(body.left(firstLink));
        // The key is the plain text before the first link, with a trailing colon dropped.
        if (key.endsWith(':')) key.chop(1);
        for (auto l = link.globalMatch(body); l.hasNext();) {
            const auto m = l.next();
            const QString text = PlainText(m.captured(2));
            // For the entry "Walls: <a>inside</a>, <a>item</a>" this gives "Walls, inside" and
            // "Walls". An entry that starts with its link has an empty key, so the link text alone
            // is used.
            links.emplace_back(key.isEmpty() ? text : text == "item" ? key : key + ", " + text, m.captured(1));
        }
    }
    return links;
}

void FillList(QListWidget& list, const QString& page) {
    for (const auto& [text, target] : ListLinks(PageText(page))) {
        auto* item = new QListWidgetItem(text, &list);
        // The link target is stored in UserRole for ListChosen to read.
        item->setData(Qt::UserRole, target);
    }
}

} // namespace

frmHelp::frmHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("frmHelp");
    setWindowTitle("Tessaro Help");
    resize(820, 600);

    btnBack = new QPushButton("< Back", this);
    btnForward = new QPushButton("Forward >", this);
    btnContents = new QPushButton("Contents", this);
    btnIndex = new QPushButton("Index", this);
    btnBack->setEnabled(false);
    btnForward->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnContents, btnIndex, btnBack, btnForward}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    tabNavigation = new QTabWidget;
    lstContents = new QListWidget;
    lstIndex = new QListWidget;
    lstContents->setObjectName("lstContents");
    lstIndex->setObjectName("lstIndex");
    tabNavigation->addTab(lstContents, "Contents");
    tabNavigation->addTab(lstIndex, "Index");
    // An unreadable contents or index page leaves its list empty; the window is still built.
    FillList(*lstContents, "contents.html");
    FillList(*lstIndex, "index.html");

    txtPage = new QTextBrowser;
    txtPage->setObjectName("txtPage");
    // Links are followed here, inside the help only: nothing goes to another program.
    txtPage->setOpenLinks(false);
    txtPage->setOpenExternalLinks(false);

    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(tabNavigation);
    split->addWidget(txtPage);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({260, 560});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);

    // Esc closes the help, wherever in it the focus is.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    connect(btnBack, &QPushButton::clicked, txtPage, &QTextBrowser::backward);
    connect(btnForward, &QPushButton::clicked, txtPage, &QTextBrowser::forward);
    connect(btnContents, &QPushButton::clicked, this, [this] {
        tabNavigation->setCurrentWidget(lstContents);
        ShowPage("contents.html");
    });
    connect(btnIndex, &QPushButton::clicked, this, [this] {
        tabNavigation->setCurrentWidget(lstIndex);
        ShowPage("index.html");
    });
    // The browser reports whether its history has a step in each direction, so the buttons follow
    // every navigation without further bookkeeping.
    connect(txtPage, &QTextBrowser::backwardAvailable, btnBack, &QPushButton::setEnabled);
    connect(txtPage, &QTextBrowser::forwardAvailable, btnForward, &QPushButton::setEnabled);
    connect(txtPage, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { LinkClicked(link); });
    // This fires after each new page loads; a page without a title brings back the default
    // caption.
    connect(txtPage, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = txtPage->documentTitle();
        setWindowTitle(title.isEmpty() ? QString("Tessaro Help") : title);
    });
    // Both clicked and activated are connected, so a single gesture can call ListChosen twice;
    // ListChosen ignores the call that would reload the page already shown.
    connect(lstContents, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) { ListChosen(i); });
    connect(lstContents, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { ListChosen(i); });
    connect(lstIndex, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) { ListChosen(i); });
    connect(lstIndex, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { ListChosen(i); });
}

bool frmHelp::HasPage(const QString& name) {
    // Only the part before "#" is checked: "index.html#a" checks index.html. An empty name and any
    // name holding "/" (a subfolder or "../x.html") are refused.
    const QString file = name.section('#', 0, 0);
    return !file.isEmpty() && !file.contains('/') && QFile::exists(kHelpFolder + file);
}

bool frmHelp::ShowPage(const QString& name) {
    if (!HasPage(name)) return false;
    // setSource adds the page to the browser's history, which Back and Forward then walk.
    txtPage->setSource(PageUrl(name), QTextDocument::HtmlResource);
    // The contents and the index pages bring their list to the front beside them.
    const QString file = name.section('#', 0, 0);
    if (file == "contents.html") tabNavigation->setCurrentWidget(lstContents);
    else if (file == "index.html") tabNavigation->setCurrentWidget(lstIndex);
    return true;
}

// Before the first page the source is empty, and so is this name; the fragment is not part of the
// path, so "index.html#a" reads back as "index.html".
QString frmHelp::CurrentPage() const { return QFileInfo(txtPage->source().path()).fileName(); }

void frmHelp::LinkClicked(const QUrl& link) {
    // Relative links resolve against the page shown: "2150.html#b" clicked on qrc:/help/index.html
    // becomes qrc:/help/2150.html#b.
    const QUrl target = txtPage->source().resolved(link);
    // Only the help's own pages are shown; a link out of the help is not followed.
    if (target.scheme() != "qrc" || !target.path().startsWith("/help/")) return;
    // mid(6) drops the "/help/" prefix and leaves the file name; anything deeper still holds a "/"
    // and is refused by HasPage.
    QString name = target.path().mid(6);
    // The fragment is put back so that the new page opens at its anchor.
    if (target.hasFragment()) name += "#" + target.fragment();
    // A link to a page the help lacks gives a message, and the page shown stays.
    if (!ShowPage(name)) MsgBox(MessageText(kMsgHelpNotAvailable), MsgButtons::OK, MsgIcon::None);
}

void frmHelp::ListChosen(QListWidgetItem* item) {
    if (!item) return;
    const QString target = item->data(Qt::UserRole).toString();
    if (txtPage->source() == PageUrl(target)) return;  // a click that also activates
    // A list entry naming a missing page gets the same message as a link does.
    if (!ShowPage(target)) MsgBox(MessageText(kMsgHelpNotAvailable), MsgButtons::OK, MsgIcon::None);
}

} // namespace tessaro
