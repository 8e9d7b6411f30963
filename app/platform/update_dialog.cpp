/*
 * Builds the update client's window from an UpdateCheckOutcome: a heading and message chosen by
 * the outcome's kind, a warning or information icon, and a button row. The release page is offered
 * only for an UpdateAvailable outcome whose page passes webLinkOnly, and the same releasePage test
 * decides both the extra message line and the download button, so the two always agree. The
 * download button hands the page to the injected UrlOpener; on success the dialog closes with
 * accept, on failure it stays open and its message shows why.
 */
#include "platform/update_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kIconSize = 32;
// A fixed message width makes long failure reasons wrap instead of widening the dialog.
constexpr int kMessageWidth = 360;

// The page a newer release may be opened at: only ever an http(s) address.
QUrl releasePage(const UpdateCheckOutcome& outcome) {
    // release is read only for UpdateAvailable, which outcomeOfFeed sets only after finding a
    // release; any other kind gives an empty address, which callers read as no page to offer.
    return outcome.kind == UpdateCheckOutcome::Kind::UpdateAvailable ? webLinkOnly(outcome.release->page)
                                                                     : QUrl();
}

struct DialogTexts {
    QString heading;
    QString message;
};

// Failed, and any kind the switch does not name, falls through to the last return, which shows the
// check's reason as the message.
DialogTexts textsFor(const UpdateCheckOutcome& outcome) {
    switch (outcome.kind) {
    case UpdateCheckOutcome::Kind::UpToDate:
        return {QStringLiteral("You're up to date"),
                QStringLiteral("Vexlow %1 is the newest version available.").arg(outcome.runningVersion)};
    case UpdateCheckOutcome::Kind::UpdateAvailable: {
        QString message = QStringLiteral("Vexlow %1 is available. You have version %2.")
                              .arg(outcome.release->displayVersion, outcome.runningVersion);
        // Without a usable page there is no download button, so the message says why.
        if (releasePage(outcome).isEmpty())
            message += QStringLiteral("\nThe update feed gives no web page to download it from.");
        return {QStringLiteral("A new version of Vexlow is available"), message};
    }
    case UpdateCheckOutcome::Kind::Failed:
        break;
    }
    return {QStringLiteral("Could not check for updates"), outcome.reason};
}

QLabel* iconLabel(UpdateCheckOutcome::Kind kind) {
    // Failed gets the warning icon; both successful kinds get the information icon.
    const QStyle::StandardPixmap pixmap = kind == UpdateCheckOutcome::Kind::Failed
                                              ? QStyle::SP_MessageBoxWarning
                                              : QStyle::SP_MessageBoxInformation;
    auto* icon = new QLabel;
    icon->setPixmap(QApplication::style()->standardIcon(pixmap).pixmap(kIconSize, kIconSize));
    // Top alignment keeps the icon level with the heading when the message wraps to several lines.
    icon->setAlignment(Qt::AlignTop);
    return icon;
}

QPushButton* button(const QString& text, const QString& name, bool primary) {
    auto* pushButton = new QPushButton(text);
    // The object name lets style sheets address each button by name.
    pushButton->setObjectName(name);
    // The application's style sheet draws primary actions filled.
    if (primary)
        pushButton->setProperty("kind", QStringLiteral("filled"));
    return pushButton;
}

} // namespace

UpdateDialog::UpdateDialog(const UpdateCheckOutcome& outcome, UrlOpener openUrl, QWidget* parent)
    : QDialog(parent), m_openUrl(std::move(openUrl)), m_message(new QLabel) {
    setObjectName(QStringLiteral("update-dialog"));
    setWindowTitle(QStringLiteral("Software Update"));
    const DialogTexts texts = textsFor(outcome);

    auto* heading = new QLabel(texts.heading);
    heading->setObjectName(QStringLiteral("update-heading"));
    // The heading stays plain text as well, so a heading can never be read as markup.
    heading->setTextFormat(Qt::PlainText);
    heading->setProperty("textStyle", QStringLiteral("headline"));
    m_message->setObjectName(QStringLiteral("update-message"));
    // The version and the failure reason come from the update feed: shown as written, never as markup.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setText(texts.message);
    m_message->setWordWrap(true);
    m_message->setFixedWidth(kMessageWidth);
    // Selectable so a failure reason or version can be copied out.
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* text = new QVBoxLayout;
    text->setSpacing(6);
    text->addWidget(heading);
    text->addWidget(m_message);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(12);
    body->addWidget(iconLabel(outcome.kind));
    body->addLayout(text, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body);
    layout->addWidget(buttonRow(outcome));
    // With a fixed size constraint the dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* UpdateDialog::buttonRow(const UpdateCheckOutcome& outcome) {
    auto* bar = new QWidget;
    bar->setProperty("band", QStringLiteral("frame"));
    bar->setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 8, 12, 8);
    row->addStretch(1);
    const QUrl page = releasePage(outcome);
    const bool offersPage = !page.isEmpty();
    if (offersPage) {
        QPushButton* download =
            button(QStringLiteral("Open Download Page"), QStringLiteral("update-download"), true);
        // The page is captured by value, so the button opens exactly the address checked when the
        // row was built.
        connect(download, &QPushButton::clicked, this, [this, page] { openReleasePage(page); });
        row->addWidget(download);
        // Enter triggers the download when it is offered, otherwise Close.
        download->setDefault(true);
    }
    QPushButton* close = button(QStringLiteral("Close"), QStringLiteral("update-close"), false);
    // Close rejects; a dialog shown by showUpdateDialog deletes itself once closed this way.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(close);
    if (!offersPage)
        close->setDefault(true);
    return bar;
}

void UpdateDialog::openReleasePage(const QUrl& page) {
    // Succeeding closes the dialog with accept; a failure keeps it open so the reason can be read.
    const PlatformResult opened = m_openUrl(page);
    if (opened.ok) {
        accept();
        return;
    }
    // Replaces the whole message with the address and the opener's reason; the label still shows
    // it as plain text.
    m_message->setText(QStringLiteral("Could not open %1. %2").arg(page.toString(), opened.message));
}

void showUpdateDialog(const UpdateCheckOutcome& outcome, UrlOpener openUrl) {
    // With no active window the dialog has no parent and stands alone.
    auto* dialog = new UpdateDialog(outcome, std::move(openUrl), QApplication::activeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open shows the dialog window-modally and returns at once, unlike exec.
    dialog->open();
}

} // namespace vexlow
