#include "settings_fixture.h"

#include "shared/controls/notice_bar.h"
#include "shared/controls/vx_text_field.h"
#include "support/widgets/typing.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace vexlow::test {

// The database must exist before any page is built on the state.
void SettingsFixture::SetUp() {
    DatabaseFixture::SetUp();
    window = std::make_unique<QWidget>();
    // The stack and everything pushed onto it are children of the window, so resetting the window
    // frees them all.
    stack = new PageStack(window.get());
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack);
    shell = new QWidget;
    // Named so it can be told apart from the pages pushed above it.
    shell->setObjectName(QStringLiteral("shell-stand-in"));
    // Pushed first so it stays at the bottom. Tests check that going back makes it current again.
    stack->push(shell);
    window->resize(960, 620);
    // Shown so that isVisible() answers as it would on screen. noticeText() and checks for hidden
    // fields depend on this.
    window->show();
}

void SettingsFixture::TearDown() {
    // The window and its pages go before the database fixture is torn down.
    window.reset();
    DatabaseFixture::TearDown();
}

// An empty trading name leaves the company's own default in place rather than storing an empty
// one.
qint64 SettingsFixture::addCompany(const QString& name, const CompanyDefaults& defaults,
                                   const QString& tradingName) {
    Company company;
    company.name = name;
    if (!tradingName.isEmpty())
        company.tradingName = tradingName;
    state.addCompany(company, defaults);
    // Relies on the state making the added company active and giving it an id.
    return *state.activeCompany()->id;
}

// Runs COUNT(*) on the named table and narrows the result to int.
int SettingsFixture::count(const QString& table) {
    // Test-only: `table` is always a literal of the test.
    return int(DatabaseFixture::count(QStringLiteral("SELECT COUNT(*) FROM ") + table));
}

// The row with the highest id, or an empty map when the table has none.
QVariantMap SettingsFixture::lastRow(const QString& table) {
    const Rows rows =
        db().query(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY id DESC LIMIT 1"));
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

// The search starts at root when given, so a dialog or one screen can be searched alone. Deferred
// deletions are flushed even when no button was found.
void SettingsFixture::click(const QString& name, const QWidget* root) {
    if (auto* button = find<QAbstractButton>(name, root))
        QTest::mouseClick(button, Qt::LeftButton);
    // As the event loop would after a click: views replaced by it are gone before the next look.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// retype works on the line edit inside the field, selecting all and then typing.
void SettingsFixture::type(const QString& fieldName, const QString& text, const QWidget* root) {
    auto* field = find<VxTextField>(fieldName, root);
    if (!field)
        return;
    retype(field->lineEdit(), text);
}

// A notice bar that is missing or hidden reads as empty, so a stale, hidden message is never
// returned.
QString SettingsFixture::noticeText() const {
    auto* bar = window->findChild<NoticeBar*>();
    return bar && bar->isVisible() ? bar->text() : QString();
}

// The trigger aborts the statement with the given message, so the page sees that message as the
// write error. The trigger's name is fixed, so a second call in one test fails to create it.
void SettingsFixture::failWrites(const QString& operation, const QString& table, const QString& message) {
    db().execute(
        QStringLiteral("CREATE TRIGGER fail_writes BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, '%3'); END")
            .arg(operation, table, message));
}

} // namespace vexlow::test
