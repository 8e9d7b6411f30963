/*
 * Builds the page shown when the database file cannot be opened: a warning icon with an
 * explanation, a panel with the file path and error message, and a grid of buttons, each beside a
 * line that explains it. The failure reason picks the buttons. A busy file offers only Try Again,
 * and any other failure offers restore from backup, open the data folder and start empty. Both
 * sets end with Quit. Each action that may change the file ends in reload, which asks AppState to
 * load companies again and shows the state's failure message if the file still does not open.
 * Errors stay in a red label under the buttons.
 */
#include "features/shell/damaged_database_screen.h"

#include "core/data_management/damaged_database.h"
#include "core/data_management/database_restore.h"
#include "core/state/app_state.h"
#include "platform/platform_services.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/page_header.h"
#include "shared/controls/panels.h"
#include "shared/controls/plain_text.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// Every text on this page gets a theme style and word wrap, so long paths and messages fit the
// 560-pixel column.
QLabel* textLabel(const QString& text, AppTheme::TextStyle style, QWidget* parent) {
    auto* label = plainLabel(text, parent);
    AppTheme::setTextStyle(label, style);
    label->setWordWrap(true);
    return label;
}

// The path and the reason, selectable so they can be copied into a support request.
QWidget* factsPanel(const DatabaseOpenError& failure) {
    // Created without a parent and handed to the SunkenPanel below as its content.
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    // Column 1 stretches, so the values take the width left over after the captions.
    grid->setColumnStretch(1, 1);
    const auto addFact = [&](int row, const QString& caption, const QString& value, const QString& name) {
        grid->addWidget(textLabel(caption, AppTheme::TextStyle::Label, content), row, 0, Qt::AlignTop);
        QLabel* label = textLabel(value, AppTheme::TextStyle::Body, content);
        label->setObjectName(name);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(label, row, 1);
    };
    addFact(0, QStringLiteral("Data file:"), failure.path(), QStringLiteral("damaged-db-path"));
    addFact(1, QStringLiteral("Problem:"), failure.message(), QStringLiteral("damaged-db-reason"));
    return new SunkenPanel(content);
}

const QString kDamagedExplanation =
    QStringLiteral("Vexlow found its data file but could not open it. The file may have been damaged, for "
                   "example by a disk fault or a file-sync tool. Vexlow has not changed or deleted it: your "
                   "data is still in that file.");
const QString kInUseExplanation =
    QStringLiteral("Another program is using Vexlow's data file and kept it locked while Vexlow waited. The "
                   "file is not damaged: once the other program has finished, Vexlow can open it.");

} // namespace

// A column of buttons, each with a line saying what it does.
class DamagedDatabaseScreen::ChoiceList {
public:
    // The grid starts without a parent and enters the page's layout when the constructor adds
    // layout().
    explicit ChoiceList(QWidget* column) : m_column(column), m_grid(new QGridLayout) {
        m_grid->setColumnStretch(1, 1);
        m_grid->setHorizontalSpacing(12);
    }
    QGridLayout* layout() const { return m_grid; }

    QPushButton* add(const QString& text, const QIcon& icon, const QString& name, const QString& explanation,
                     AppTheme::ButtonKind kind) {
        auto* button = new QPushButton(icon, text, m_column);
        button->setObjectName(name);
        button->setMinimumHeight(32);
        AppTheme::setButtonKind(button, kind);
        // Each button goes on the row after those already added, so buttons appear in the order
        // add is called.
        const int row = m_grid->rowCount();
        m_grid->addWidget(button, row, 0);
        m_grid->addWidget(textLabel(explanation, AppTheme::TextStyle::BodySmall, m_column), row, 1);
        return button;
    }

private:
    QWidget* m_column;
    QGridLayout* m_grid;
};

DamagedDatabaseScreen::DamagedDatabaseScreen(const AppContext& context, const DatabaseOpenError& failure,
                                             QWidget* parent)
    : QWidget(parent), m_context(context), m_databasePath(failure.path()) {
    setObjectName(QStringLiteral("damaged-database-screen"));
    auto* column = new QWidget(this);
    column->setFixedWidth(560);
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(8);

    // Busy means another program held the file locked; this flag picks the explanation, the header
    // title and the set of choices.
    const bool busy = failure.reason() == DatabaseOpenError::Reason::Busy;
    auto* icon = new QLabel(column);
    icon->setPixmap(icons::warning().pixmap(40, 40));
    auto* heading = new QHBoxLayout;
    heading->addWidget(icon, 0, Qt::AlignTop);
    heading->addWidget(
        textLabel(busy ? kInUseExplanation : kDamagedExplanation, AppTheme::TextStyle::Body, column), 1);
    layout->addLayout(heading);
    layout->addWidget(factsPanel(failure));
    layout->addSpacing(8);
    layout->addWidget(
        textLabel(QStringLiteral("What would you like to do?"), AppTheme::TextStyle::HeadlineSmall, column));
    // ChoiceList lives only for the constructor, while its grid and widgets remain in the layout.
    ChoiceList choices(column);
    if (busy) {
        // Try Again passes an empty notice, so reload only reopens the file and shows no notice.
        connect(choices.add(QStringLiteral("Try Again"), QIcon(), QStringLiteral("damaged-db-retry"),
                            QStringLiteral("Open the file again, once the other program has closed it."),
                            AppTheme::ButtonKind::Filled),
                &QPushButton::clicked, this, [this] { reload({}); });
    } else {
        addDamagedChoices(choices);
    }
    // Added last in both cases; it closes the top-level window this page sits in.
    connect(choices.add(QStringLiteral("Quit Vexlow"), QIcon(), QStringLiteral("damaged-db-quit"),
                        QStringLiteral("Leave everything as it is for now."), AppTheme::ButtonKind::Outlined),
            &QPushButton::clicked, this, [this] { window()->close(); });
    layout->addLayout(choices.layout());

    // Stays hidden until showError gives it a message, and each later error replaces the text.
    m_error = textLabel(QString(), AppTheme::TextStyle::Body, column);
    m_error->setObjectName(QStringLiteral("damaged-db-error"));
    m_error->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(AppTheme::kError)));
    m_error->hide();
    layout->addWidget(m_error);

    // Centred by stretches, as on the first-run screen, so the wrapped texts get their height.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(column);
    row->addStretch();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new PageHeader(busy ? QStringLiteral("Your data file is in use")
                                         : QStringLiteral("Your data file could not be opened"),
                                    PageHeader::Look::Band));
    outer->addStretch();
    outer->addLayout(row);
    outer->addStretch();
}

// Only a file SQLite cannot read is offered to be replaced or set aside; a busy one is merely waited for.
void DamagedDatabaseScreen::addDamagedChoices(ChoiceList& choices) {
    connect(
        choices.add(QStringLiteral("Restore from Backup..."), icons::backup(),
                    QStringLiteral("damaged-db-restore"),
                    QStringLiteral("Replace the file with a backup you saved earlier. The damaged file is "
                                   "kept beside it as a safety copy."),
                    AppTheme::ButtonKind::Filled),
        &QPushButton::clicked, this, &DamagedDatabaseScreen::restoreFromBackup);
    connect(choices.add(QStringLiteral("Open Data Folder"), icons::folder(),
                        QStringLiteral("damaged-db-open-folder"),
                        QStringLiteral("Look at the file yourself, for example to copy it somewhere safe or "
                                       "to have it repaired."),
                        AppTheme::ButtonKind::Outlined),
            &QPushButton::clicked, this, &DamagedDatabaseScreen::openDataFolder);
    // fileName drops the folder, so a file at /home/u/app.db appears in the text as
    // "app.db.damaged-".
    connect(
        choices.add(QStringLiteral("Start with an Empty Database"), icons::addLarge(),
                    QStringLiteral("damaged-db-start-empty"),
                    QStringLiteral("The damaged file is kept in the same folder, renamed to \"%1.damaged-\" "
                                   "followed by today's date and time, and Vexlow starts again with no "
                                   "data.")
                        .arg(QFileInfo(m_databasePath).fileName()),
                    AppTheme::ButtonKind::Outlined),
        &QPushButton::clicked, this, &DamagedDatabaseScreen::startEmpty);
}

void DamagedDatabaseScreen::restoreFromBackup() {
    // An empty path, as when no file is chosen, ends the action without any change.
    const QString path = m_chooseOpenFile(this, QStringLiteral("Choose Backup File"));
    if (path.isEmpty())
        return;
    QString safetyCopy;
    try {
        // Returns where the damaged file was kept, or an empty string, and that choice picks the
        // shorter or longer notice below.
        safetyCopy = DatabaseRestore::restoreFrom(path);
    } catch (const std::exception& error) {
        showError(QStringLiteral("Restore failed: ") + errorMessage(error));
        return;
    }
    reload(safetyCopy.isEmpty()
               ? QStringLiteral("Data restored.")
               : QStringLiteral("Data restored. The damaged file was kept as %1").arg(safetyCopy));
}

void DamagedDatabaseScreen::openDataFolder() {
    // Opens the folder that holds the file, not the file itself, and a failed open shows the
    // platform's message.
    const PlatformResult result = m_context.platform.openFile(QFileInfo(m_databasePath).absolutePath());
    if (!result.ok)
        showError(QStringLiteral("Could not open the data folder: ") + result.message);
}

void DamagedDatabaseScreen::startEmpty() {
    QString keptPath;
    try {
        // Same pattern as the restore: a thrown error stops here with a message, and success
        // reloads with a notice only when a kept path came back.
        keptPath = setAsideDamagedDatabase();
    } catch (const std::exception& error) {
        showError(QStringLiteral("Could not start a new database: ") + errorMessage(error));
        return;
    }
    reload(keptPath.isEmpty() ? QString() : QStringLiteral("The damaged file was kept as %1").arg(keptPath));
}

void DamagedDatabaseScreen::reload(const QString& notice) {
    if (!notice.isEmpty())
        NoticeBar::of(this)->show(notice, 0);
    // The root replaces this page once the file opens; until then the page stays and says why not.
    m_context.state.loadCompanies();
    // A failure still reported after loadCompanies means the file is still unusable, and its
    // message replaces any earlier error.
    if (const std::optional<DatabaseOpenError>& failure = m_context.state.databaseOpenFailure())
        showError(failure->message());
}

void DamagedDatabaseScreen::showError(const QString& text) {
    m_error->setText(text);
    m_error->show();
}

} // namespace vexlow
