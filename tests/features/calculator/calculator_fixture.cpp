/*
 * Implements the Quick Calculator test fixture. Each test gets a window on top of the database
 * fixture, holding a CalculatorScreen whose estimate callback appends to `estimates`. The screen
 * is then driven by widget object names, as a user would drive it. Every lookup goes through
 * m_screen, so openScreen must run before any other helper. The reading helpers return empty text
 * when a widget is missing, and find has already recorded the failure by then.
 */
#include "calculator_fixture.h"

#include "shared/controls/notice_bar.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"
#include "support/widgets/typing.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

namespace vexlow::test {

// The base SetUp runs first so the database is ready before any window exists.
void CalculatorFixture::SetUp() {
    DatabaseFixture::SetUp();
    m_window = std::make_unique<QWidget>();
    m_window->resize(960, 620);
}

// The window is destroyed first, taking the screen with it as a child, before the database is torn
// down.
void CalculatorFixture::TearDown() {
    m_window.reset();
    DatabaseFixture::TearDown();
}

qint64 CalculatorFixture::addCompany(const QString& name, const CompanyDefaults& defaults) {
    Company company;
    company.name = name;
    state.addCompany(company, defaults);
    return *state.activeCompany()->id;
}

// The screen is created without a parent. Adding it to the layout makes it a child of m_window,
// which then owns it.
CalculatorScreen& CalculatorFixture::openScreen() {
    m_screen =
        new CalculatorScreen(context(), [this](QWidget* /*origin*/, const CalculatorEstimate& estimate) {
            estimates.append(estimate);
        });
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_screen);
    m_window->show();
    return *m_screen;
}

void CalculatorFixture::showTab(CalculatorScreen::Tab tab) {
    m_screen->showTab(tab);
    // The saved list reads its rows just after it is shown.
    QCoreApplication::processEvents();
}

QString CalculatorFixture::text(const QString& fieldName) const {
    auto* field = find<VxTextField>(fieldName);
    return field ? field->text() : QString();
}

void CalculatorFixture::type(const QString& fieldName, const QString& text) {
    auto* field = find<VxTextField>(fieldName);
    if (!field)
        return;
    retype(field->lineEdit(), text);
}

// setCurrentIndex alone does not emit activated, which Qt sends only for user choices. The signal
// is therefore emitted by hand here. A failed ASSERT ends only this helper, not the test.
void CalculatorFixture::choose(const QString& dropdownName, const QString& value) {
    auto* dropdown = find<VxDropdown>(dropdownName);
    if (!dropdown)
        return;
    const int index = dropdown->findData(value);
    ASSERT_GE(index, 0) << value.toStdString();
    dropdown->setCurrentIndex(index);
    emit dropdown->activated(index);
}

// Posted deferred deletions are processed even when the button is missing. Widgets removed with
// deleteLater during the click are then gone before the test looks again.
void CalculatorFixture::click(const QString& buttonName) {
    if (auto* button = find<QAbstractButton>(buttonName))
        QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool CalculatorFixture::isShown(const QString& name) const {
    auto* widget = find<QWidget>(name);
    // Visibility is checked relative to the screen, so a hidden ancestor inside the screen counts
    // but the window's own state does not.
    return widget && widget->isVisibleTo(m_screen);
}

// Each cost-amount label's parent widget is treated as the row. Every other label under that
// parent, including nested ones, is added, so a row with two other labels adds two entries.
QStringList CalculatorFixture::costLabels() const {
    QStringList labels;
    for (QLabel* amount : m_screen->findChildren<QLabel*>(QStringLiteral("cost-amount"))) {
        // The row's label is the other label of the row.
        for (QLabel* label : amount->parentWidget()->findChildren<QLabel*>())
            if (label != amount)
                labels.append(label->text());
    }
    return labels;
}

QStringList CalculatorFixture::costAmounts() const {
    QStringList amounts;
    for (QLabel* amount : m_screen->findChildren<QLabel*>(QStringLiteral("cost-amount")))
        amounts.append(amount->text());
    return amounts;
}

QString CalculatorFixture::costTotal() const {
    auto* total = m_screen->findChild<QLabel*>(QStringLiteral("cost-total-amount"));
    return total ? total->text() : QString();
}

QString CalculatorFixture::notice() const {
    auto* bar = m_window->findChild<NoticeBar*>();
    // Gives an empty string both when there is no bar and when the bar is hidden.
    return bar && bar->isVisible() ? bar->text() : QString();
}

void CalculatorFixture::saveAs(const QString& label, const QString& notes) {
    // The dialog handler is registered before the click that opens the dialog, so it is already in
    // place when the modal dialog appears.
    whenModal([label, notes](QWidget* dialog) {
        auto* field = dialog->findChild<VxTextField*>(QStringLiteral("calculation-label"));
        QTest::keyClicks(field->lineEdit(), label);
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("calculation-notes"))->setPlainText(notes);
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("calculation-save")),
                          Qt::LeftButton);
    });
    click(QStringLiteral("calculator-save"));
}

} // namespace vexlow::test
