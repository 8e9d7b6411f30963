/*
 * Assembles a modal dialog in steps: the constructor builds the title row and an empty body,
 * addButtons appends the button row, and errorLine makes the error label on first use. The busy
 * flag, set by setBusy, gates both reject() and the primary button's signal. The look chosen at
 * construction decides the margins and whether title and buttons sit on coloured bands.
 */
#include "shared/controls/dialog_frame.h"

#include "shared/controls/busy_button.h"
#include "shared/controls/panels.h"
#include "shared/controls/plain_text.h"
#include "shared/theme/app_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vexlow {
namespace {

constexpr int kCloseIconSize = 14;
constexpr int kTitleIconSize = 18;

} // namespace

DialogFrame::DialogFrame(const QString& title, Look look, QWidget* parent)
    : QDialog(parent), m_look(look), m_layout(new QVBoxLayout(this)), m_bodyLayout(new QVBoxLayout) {
    setWindowTitle(title);
    setModal(true);
    m_bodyLayout->setSpacing(10);
    if (m_look == Look::Banded) {
        // In the banded look the outer layout has no margins so the bands reach the edges; the
        // body gets its own 12-pixel margins instead.
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(0);
        m_layout->addWidget(colourBand("navy", titleRow(title)));
        m_bodyLayout->setContentsMargins(12, 12, 12, 12);
        m_layout->addLayout(m_bodyLayout, 1);
    } else {
        m_layout->setContentsMargins(16, 16, 16, 12);
        m_layout->setSpacing(12);
        m_layout->addLayout(titleRow(title));
        m_layout->addLayout(m_bodyLayout);
    }
}

// Stores the row and title label in members, so it must run before setTitleIcon, addCloseButton or
// setTitle, which all use them; the constructor calls it once.
QLayout* DialogFrame::titleRow(const QString& title) {
    m_titleRow = new QHBoxLayout;
    if (m_look == Look::Plain)
        m_titleRow->setSpacing(8);
    else
        m_titleRow->setContentsMargins(12, 8, 12, 8);
    m_title = plainLabel(title);
    m_title->setObjectName(QStringLiteral("dialog-title"));
    AppTheme::setTextStyle(m_title, AppTheme::TextStyle::Headline);
    m_titleRow->addWidget(m_title, 1);
    return m_titleRow;
}

void DialogFrame::setTitleIcon(const QIcon& icon) {
    auto* label = new QLabel;
    label->setPixmap(icon.pixmap(kTitleIconSize, kTitleIconSize));
    m_titleRow->insertWidget(0, label);
}

QToolButton* DialogFrame::addCloseButton() {
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("dialog-close"));
    button->setIcon(QIcon(icons::tinted(icons::close(), kCloseIconSize, QColor(AppTheme::kWhite))));
    button->setIconSize(QSize(kCloseIconSize, kCloseIconSize));
    button->setToolTip(QStringLiteral("Close"));
    button->setAccessibleName(button->toolTip());
    connect(button, &QToolButton::clicked, this, &DialogFrame::reject);
    m_titleRow->addWidget(button);
    if (m_look == Look::Banded)
        m_titleRow->setContentsMargins(12, 6, 6, 6); // the button sits close to the corner
    return button;
}

void DialogFrame::setTitle(const QString& title) {
    setWindowTitle(title);
    m_title->setText(title);
}

void DialogFrame::addButtons(const QString& primaryLabel, AppTheme::ButtonKind primaryKind,
                             DefaultButton defaultButton) {
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_cancel->setObjectName(QStringLiteral("dialog-cancel"));
    m_primary = new BusyButton(primaryLabel);
    m_primary->setObjectName(QStringLiteral("dialog-primary"));
    AppTheme::setButtonKind(m_primary, primaryKind);
    (defaultButton == DefaultButton::Primary ? m_primary : m_cancel)->setDefault(true);
    connect(m_cancel, &QPushButton::clicked, this, &DialogFrame::reject);
    // Clicks while busy are swallowed here, so a second press during busy work does not emit
    // primaryRequested again.
    connect(m_primary, &QPushButton::clicked, this, [this] {
        if (!m_busy)
            emit primaryRequested();
    });
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_cancel);
    row->addWidget(m_primary);
    if (m_look == Look::Plain) {
        m_layout->addLayout(row);
        return;
    }
    row->setContentsMargins(12, 8, 12, 8);
    m_layout->addWidget(colourBand("frame", row));
}

QLabel* DialogFrame::errorLine() {
    if (m_error)
        return m_error;
    // Parented to the dialog so it is deleted with it even if never placed in a layout.
    m_error = plainLabel({}, this);
    m_error->setObjectName(QStringLiteral("dialog-error"));
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(AppTheme::kError)));
    AppTheme::setTextStyle(m_error, AppTheme::TextStyle::Body);
    m_error->hide();
    return m_error;
}

void DialogFrame::showError(const QString& message) {
    QLabel* line = errorLine();
    // Visibility is compared before and after: a hidden line given a non-empty message becomes
    // shown, so the size changes and adjustSize may run; new text on a line already shown causes
    // no resize.
    const bool wasShown = !line->isHidden();
    line->setText(message);
    line->setVisible(!message.isEmpty());
    // A window does not grow by itself for a new line in its body; without this the wrapped texts above get
    // squeezed. A line inside a scrolled form has its room already.
    if (isVisible() && line->isHidden() == wasShown && m_bodyLayout->indexOf(line) >= 0)
        adjustSize();
}

QString DialogFrame::errorText() const {
    return m_error && !m_error->isHidden() ? m_error->text() : QString();
}

void DialogFrame::setBusy(bool busy) {
    m_busy = busy;
    // Clearing goes through showError so a shown line is also hidden and the window refitted.
    if (busy && m_error)
        showError({});
    // Requires addButtons to have run first; m_primary is null until then.
    m_primary->setBusy(busy);
    emit busyChanged(busy);
}

void DialogFrame::reject() {
    if (!m_busy)
        QDialog::reject();
}

} // namespace vexlow
