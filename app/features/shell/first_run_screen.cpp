/*
 * Builds the welcome page: a centred 400-pixel column with an icon, titles, an explanatory panel
 * and three choice buttons. Add Company pushes the add-company page onto the enclosing PageStack,
 * and Skip calls the onComplete callback. Demo Data runs the installer away from the UI thread
 * and, on success, reloads companies in AppState. setLoading keeps the three buttons and the demo
 * label in step for as long as an install runs.
 */
#include "features/shell/first_run_screen.h"

#include "core/state/app_state.h"
#include "features/settings/settings_pages.h"
#include "shared/controls/background_task.h"
#include "shared/controls/busy_button.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/panels.h"
#include "shared/controls/plain_text.h"
#include "shared/navigation/page_stack.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// Every text here is centred and wrapped, and its colour comes from a style sheet built from the
// theme colour.
QLabel* textLabel(const QString& text, int pixelSize, bool bold, QRgb colour, QWidget* parent) {
    auto* label = plainLabel(text, parent);
    label->setFont(AppTheme::uiFont(pixelSize, bold));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(colour)));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// A template so it returns the type it was given, which keeps the demo button a BusyButton* for
// setBusy.
template <typename Button> Button* choiceButton(Button* button, const QIcon& icon, const QString& name) {
    button->setIcon(icon);
    button->setObjectName(name);
    button->setMinimumHeight(36);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Builds a rule, the word "or" and another rule, and both rules stretch equally so the word stays
// in the middle.
QWidget* orDivider(QWidget* parent) {
    auto* divider = new QWidget(parent);
    auto* layout = new QHBoxLayout(divider);
    layout->setContentsMargins(0, 4, 0, 4);
    // Makes a fresh frame on each call, because one widget can sit in a layout only once and two
    // lines are needed.
    const auto line = [divider] {
        auto* frame = new QFrame(divider);
        frame->setFrameShape(QFrame::HLine);
        frame->setFrameShadow(QFrame::Sunken);
        return frame;
    };
    layout->addWidget(line(), 1);
    layout->addWidget(textLabel(QStringLiteral("or"), 11, false, AppTheme::kSecondaryText, divider));
    layout->addWidget(line(), 1);
    return divider;
}

} // namespace

FirstRunScreen::FirstRunScreen(const AppContext& context, std::function<void()> onComplete,
                               DemoDataInstaller installDemoData, QWidget* parent)
    : QWidget(parent), m_context(context), m_onComplete(std::move(onComplete)),
      m_installDemoData(std::move(installDemoData)) {
    setObjectName(QStringLiteral("first-run-screen"));
    auto* column = new QWidget(this);
    column->setFixedWidth(400);

    auto* icon = new QLabel(column);
    icon->setPixmap(icons::tinted(icons::calculator(), 56, QColor(AppTheme::kBrandBlue)));
    icon->setAlignment(Qt::AlignCenter);

    // Has no parent here; the SunkenPanel built below receives it as content.
    auto* panelContent = new QWidget;
    auto* panelLayout = new QVBoxLayout(panelContent);
    panelLayout->addWidget(textLabel(QStringLiteral("To get started, add your first company."), 13, false,
                                     AppTheme::kBlack, panelContent));
    panelLayout->addWidget(
        textLabel(QStringLiteral("You can manage multiple companies and switch between them at "
                                 "any time."),
                  11, false, AppTheme::kSecondaryText, panelContent));

    m_addCompany = choiceButton(new QPushButton(QStringLiteral("Add Your First Company"), column),
                                QIcon(icons::tinted(icons::addBusiness(), 16, QColor(AppTheme::kWhite))),
                                QStringLiteral("first-run-add-company"));
    AppTheme::setButtonKind(m_addCompany, AppTheme::ButtonKind::Filled);
    m_skip = choiceButton(new QPushButton(QStringLiteral("Skip to Quick Calculator"), column),
                          icons::calculator(), QStringLiteral("first-run-skip"));
    m_demo = choiceButton(
        new BusyButton(QStringLiteral("Explore with Demo Data"), BusyButton::SpinnerPlace::Icon, column),
        icons::dataset(), QStringLiteral("first-run-demo"));

    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(8);
    layout->addWidget(icon);
    layout->addWidget(textLabel(QStringLiteral("Welcome to Vexlow"), 22, true, AppTheme::kBlack, column));
    layout->addWidget(textLabel(QStringLiteral("by Orvane"), 13, false, AppTheme::kSecondaryText, column));
    layout->addSpacing(8);
    auto* panel = new SunkenPanel(panelContent, 12, column);
    panel->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::cssColor(AppTheme::kFrameGrey)));
    layout->addWidget(panel);
    layout->addSpacing(8);
    layout->addWidget(m_addCompany);
    layout->addWidget(m_skip);
    layout->addWidget(orDivider(column));
    layout->addWidget(m_demo);
    layout->addWidget(
        textLabel(QStringLiteral("10 demo companies, 100 employees, projects & subcontractors.\n"
                                 "Removable any time via Settings > About."),
                  10, false, AppTheme::kSecondaryText, column));

    // Centred by stretches rather than an alignment flag: an aligned widget only gets its size hint, and
    // the wrapped texts need the height that goes with the column's width.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(column);
    row->addStretch();
    auto* outer = new QVBoxLayout(this);
    outer->addStretch();
    outer->addLayout(row);
    outer->addStretch();

    connect(m_addCompany, &QPushButton::clicked, this, &FirstRunScreen::openAddCompany);
    // Skip ends the first run through the callback without adding a company.
    connect(m_skip, &QPushButton::clicked, this, [this] { m_onComplete(); });
    connect(m_demo, &QPushButton::clicked, this, &FirstRunScreen::loadDemoData);
    // Applies the idle state once, which also disables the demo button when no installer was
    // given.
    setLoading(false);
}

void FirstRunScreen::setLoading(bool loading) {
    m_loading = loading;
    m_addCompany->setEnabled(!loading);
    m_skip->setEnabled(!loading);
    // The demo button needs both an idle screen and an installer, and an empty std::function tests
    // false.
    m_demo->setEnabled(!loading && m_installDemoData);
    m_demo->setText(loading ? QStringLiteral("Loading demo data...")
                            : QStringLiteral("Explore with Demo Data"));
    m_demo->setBusy(loading);
}

void FirstRunScreen::loadDemoData() {
    // Ignores clicks while an install runs, and also calls made without an installer, since
    // loadDemoData is public.
    if (m_loading || !m_installDemoData)
        return;
    setLoading(true);
    // The installer gets the context's database and runs off the UI thread; the callback receives
    // an error message, or nothing on success.
    runDatabaseWorkOffUiThread(
        this, m_context.database(), m_installDemoData, [this](const std::optional<QString>& error) {
            if (!error) {
                m_context.state.loadCompanies(); // the root then shows the shell
                return;
            }
            // On failure the buttons come back and the message stays up for the standard notice
            // time.
            setLoading(false);
            NoticeBar::of(this)->show(QStringLiteral("Failed to load demo data: ") + *error,
                                      NoticeBar::kStandardMs);
        });
}

void FirstRunScreen::openAddCompany() {
    // Without a PageStack above this screen, the click does nothing.
    if (PageStack* stack = PageStack::of(this))
        stack->push(settings_pages::createAddCompany(m_context));
}

} // namespace vexlow
