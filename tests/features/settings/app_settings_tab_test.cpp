/*
 * Tests the application settings tab. Its dropdowns and checkbox are driven the way a user would
 * drive them, and the results are read from the app state, from the newest app_settings row and
 * from the notice. A preferences store that refuses every write shows that the tab keeps the
 * previous privacy timeout. A failing-write trigger shows that the displayed values stay as last
 * read. With the settings row deleted, only the loading indicator shows.
 */
#include "core/database/database_helper.h"
#include "core/state/preferences_store.h"
#include "core/utils/date_time.h"
#include "features/settings/app_settings_tab.h"
#include "settings_fixture.h"
#include "shared/controls/vx_checkbox.h"
#include "shared/controls/vx_dropdown.h"

#include <QProgressBar>
#include <QTest>

namespace vexlow::test {
namespace {

// A preferences store whose writes never reach their storage.
class RefusingPreferences final : public PreferencesStore {
public:
    // Reports nothing stored, so a state built on this store starts from its own default timeout,
    // which the tests expect to be 5 minutes.
    std::optional<QVariant> value(const QString&) const override { return std::nullopt; }
    // Every write reports failure.
    bool setValue(const QString&, const QVariant&) override { return false; }
};

class AppSettingsTabTest : public SettingsFixture {
protected:
    // This overload builds the tab on a state other than the fixture's while still using the
    // fixture's platform.
    AppSettingsTab* showTab(AppState& appState) { return push(new AppSettingsTab({appState, platform})); }
    AppSettingsTab* showTab() { return showTab(state); }

    // Picks the item holding `value` as a user would.
    void pick(const QString& name, const QVariant& value) {
        auto* dropdown = find<VxDropdown>(name);
        const int index = dropdown->findData(value);
        // Fails here, naming the value, when no item carries it.
        ASSERT_GE(index, 0) << value.toString().toStdString();
        dropdown->setCurrentIndex(index);
        // Setting the index alone does not emit activated, because that signal fires only for user
        // interaction, so it is emitted by hand.
        emit dropdown->activated(index);
    }
    QString shown(const QString& name) { return find<VxDropdown>(name)->currentText(); }
    QVariantMap settingsRow() { return lastRow(QStringLiteral("app_settings")); }
};

TEST_F(AppSettingsTabTest, ThePrivacyTimeoutOffersTheEightAllowedValuesAndFollowsTheState) {
    showTab();
    auto* timeout = find<VxDropdown>(QStringLiteral("field-privacy-timeout"));
    QStringList labels;
    QList<int> values;
    for (int index = 0; index < timeout->count(); ++index) {
        labels.append(timeout->itemText(index));
        values.append(timeout->itemData(index).toInt());
    }
    // The data are minutes, and 0 is the value labelled Off.
    EXPECT_EQ(values, (QList<int>{0, 1, 2, 5, 10, 15, 30, 60}));
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Off"), QStringLiteral("1 minute"),
                                   QStringLiteral("2 minutes"), QStringLiteral("5 minutes"),
                                   QStringLiteral("10 minutes"), QStringLiteral("15 minutes"),
                                   QStringLiteral("30 minutes"), QStringLiteral("60 minutes")}));
    EXPECT_EQ(timeout->currentText(), QStringLiteral("5 minutes"));

    // Picking writes through to the state, and the next step checks that a change in the state
    // updates the dropdown in turn.
    pick(QStringLiteral("field-privacy-timeout"), 0);
    EXPECT_EQ(state.privacyTimeoutMinutes(), 0);
    state.setPrivacyTimeoutMinutes(30);
    EXPECT_EQ(timeout->currentText(), QStringLiteral("30 minutes"));
}

TEST_F(AppSettingsTabTest, ATimeoutThatCannotBeStoredKeepsThePreviousValue) {
    RefusingPreferences preferences;
    AppState refusing(&preferences);
    showTab(refusing);
    // The refused write leaves 5 minutes in both the state and the dropdown, and a notice asks the
    // user to retry.
    pick(QStringLiteral("field-privacy-timeout"), 10);
    EXPECT_EQ(refusing.privacyTimeoutMinutes(), 5);
    EXPECT_EQ(shown(QStringLiteral("field-privacy-timeout")), QStringLiteral("5 minutes"));
    EXPECT_EQ(noticeText(), QStringLiteral("Could not save privacy timeout. Please try again."));
}

TEST_F(AppSettingsTabTest, ChoosingADisplayValueStoresItAndStampsTheRow) {
    showTab();
    EXPECT_EQ(shown(QStringLiteral("field-default-pay-period")), QStringLiteral("Monthly"));
    EXPECT_EQ(shown(QStringLiteral("field-date-format")), QStringLiteral("DD/MM/YYYY (UK)"));
    EXPECT_EQ(shown(QStringLiteral("field-currency-symbol")), QStringLiteral("£ (GBP)"));
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);

    // The stored value is the lower-case key "annual", while the dropdown shows the label
    // "Annual".
    pick(QStringLiteral("field-default-pay-period"), QStringLiteral("annual"));
    const QVariantMap row = settingsRow();
    EXPECT_EQ(row.value(QStringLiteral("default_pay_period")).toString(), QStringLiteral("annual"));
    // updated_at is stored as ISO text and must parse to a time no earlier than just before the
    // pick.
    const std::optional<QDateTime> stamped =
        parseIsoDateTime(row.value(QStringLiteral("updated_at")).toString());
    ASSERT_TRUE(stamped);
    EXPECT_GE(*stamped, before);
    EXPECT_EQ(shown(QStringLiteral("field-default-pay-period")), QStringLiteral("Annual"));
}

TEST_F(AppSettingsTabTest, MaskingIsWrittenAndHandedToTheState) {
    showTab();
    auto* mask = find<VxCheckbox>(QStringLiteral("field-mask-sensitive-data"));
    ASSERT_TRUE(mask->isChecked());
    // Each pass toggles the box, first off and then back on, and the row stores 1 or 0 while the
    // state and the box follow.
    for (const bool masked : {false, true}) {
        QTest::mouseClick(mask, Qt::LeftButton, {}, QPoint(8, mask->height() / 2));
        EXPECT_EQ(settingsRow().value(QStringLiteral("mask_sensitive_data")).toInt(), masked ? 1 : 0);
        EXPECT_EQ(state.maskSensitiveData(), masked);
        EXPECT_EQ(mask->isChecked(), masked);
    }
}

TEST_F(AppSettingsTabTest, AFailedWriteKeepsShowingTheLastRowRead) {
    showTab();
    // From here on, every UPDATE of app_settings fails with the given message.
    failWrites(QStringLiteral("UPDATE"), QStringLiteral("app_settings"), QStringLiteral("disk full"));
    pick(QStringLiteral("field-default-pay-period"), QStringLiteral("weekly"));
    EXPECT_EQ(shown(QStringLiteral("field-default-pay-period")), QStringLiteral("Monthly"));

    auto* mask = find<VxCheckbox>(QStringLiteral("field-mask-sensitive-data"));
    // The failed mask write also leaves the box checked and the state masked, and the row still
    // holds "monthly".
    QTest::mouseClick(mask, Qt::LeftButton, {}, QPoint(8, mask->height() / 2));
    EXPECT_TRUE(mask->isChecked());
    EXPECT_TRUE(state.maskSensitiveData());
    EXPECT_EQ(settingsRow().value(QStringLiteral("default_pay_period")).toString(),
              QStringLiteral("monthly"));
}

TEST_F(AppSettingsTabTest, WithoutASettingsRowOnlyTheProgressIndicatorShows) {
    // With no row to read, the tab builds no dropdown at all.
    DatabaseHelper::instance().database().execute(QStringLiteral("DELETE FROM app_settings"));
    AppSettingsTab* tab = showTab();
    EXPECT_TRUE(find<QProgressBar>(QStringLiteral("app-settings-loading"), tab)->isVisible());
    EXPECT_EQ(tab->findChild<VxDropdown*>(), nullptr);
}

} // namespace
} // namespace vexlow::test
