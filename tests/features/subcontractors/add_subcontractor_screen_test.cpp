/*
 * Drives the add-subcontractor wizard through its real widgets and then checks what reached the
 * database. The fixture owns one screen in m_screen, built by open() either empty or around a
 * stored subcontractor and its current company link. The helpers find(), type() and choose() reach
 * fields by the "subcontractor-" object-name prefix and change them the way a user would. Each
 * test fills fields, moves between steps with goToStep(), saves, and then reads the notice bar,
 * the wizard state or the stored rows.
 */
#include "subcontractor_fixture.h"

#include "features/subcontractors/add_subcontractor_screen.h"
#include "shared/controls/notice_bar.h"
#include "shared/controls/vx_checkbox.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vexlow::test {
namespace {

class AddSubcontractorScreenTest : public SubcontractorFixture {
protected:
    // The screen is reset before the base teardown, so it is destroyed while the state and
    // database it was built over still exist.
    void TearDown() override {
        m_screen.reset();
        SubcontractorFixture::TearDown();
    }
    // Any earlier screen is replaced. Both optionals stay empty for a new subcontractor; an edit
    // passes the stored record and its current link. A fixed size and show() give the widgets a
    // real layout, so that visibility checks and mouse clicks behave as they would on screen.
    AddSubcontractorScreen& open(std::optional<Subcontractor> subcontractor = std::nullopt,
                                 std::optional<SubcontractorCompanyLink> current = std::nullopt) {
        m_screen =
            std::make_unique<AddSubcontractorScreen>(context(), std::move(subcontractor), std::move(current));
        m_screen->resize(960, 620);
        m_screen->show();
        return *m_screen;
    }
    // Returns null when no child is named "subcontractor-" plus the given name. The callers
    // dereference the result directly.
    template <typename T> T* find(const char* name) const {
        return m_screen->findChild<T*>(QStringLiteral("subcontractor-") + QLatin1String(name));
    }
    // selectAll() first makes the typed keys replace the whole text. For example, typing "120"
    // over the default "20" leaves "120", not "20120".
    void type(const char* field, const QString& text) {
        QLineEdit* edit = find<VxTextField>(field)->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // In Qt, setCurrentIndex() does not emit activated, which is sent only for user choices. The
    // signal is emitted by hand so that the screen handles the change as if it had been picked.
    void choose(const char* dropdown, const QString& value) {
        auto* box = find<VxDropdown>(dropdown);
        const int index = box->findData(value);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // Reads the notice bar attached to the screen, which is where the wizard reports a refused
    // step or save.
    QString notice() const { return NoticeBar::of(m_screen.get())->text(); }

    std::unique_ptr<AddSubcontractorScreen> m_screen;
};

// Save stays disabled until both names are filled in. Ticking VAT-registered gives vat_rate an
// editable default of 20. A rate of 120 falls outside 0–100, so saving from the review step posts
// the notice, sends the wizard back to the engagement step, leaves it not saving, and writes no
// row.
TEST_F(AddSubcontractorScreenTest, VatOverOneHundredIsRefusedAndNothingIsWritten) {
    open();
    EXPECT_FALSE(m_screen->saveButton()->isEnabled());
    type("first_name", QStringLiteral("Tom"));
    type("last_name", QStringLiteral("Hale"));
    EXPECT_TRUE(m_screen->saveButton()->isEnabled());
    // A real mouse click inside the checkbox toggles it as a user would, and this happens while
    // the wizard is still on its first step.
    QTest::mouseClick(find<VxCheckbox>("vat_registered"), Qt::LeftButton, {}, QPoint(6, 6));
    m_screen->goToStep(AddSubcontractorForm::EngagementStep);
    VxTextField* vat = find<VxTextField>("vat_rate");
    EXPECT_EQ(vat->text(), QStringLiteral("20"));
    EXPECT_FALSE(vat->lineEdit()->isReadOnly());
    type("rate_amount", QStringLiteral("25"));
    type("vat_rate", QStringLiteral("120"));
    // Saving from ReviewStep shows that a refused save moves the wizard back to the step that
    // holds the bad value.
    m_screen->goToStep(AddSubcontractorForm::ReviewStep);

    QTest::mouseClick(m_screen->saveButton(), Qt::LeftButton);

    EXPECT_EQ(notice(), QStringLiteral("Enter a positive rate and a VAT percentage between 0 and 100."));
    EXPECT_EQ(m_screen->currentStep(), AddSubcontractorForm::EngagementStep);
    EXPECT_FALSE(m_screen->isSaving());
    EXPECT_EQ(rowsIn("subcontractors"), 0);
}

// Choosing limited_company shows business_name, and Next refuses to leave BusinessStep while that
// field is empty. After the user switches back to sole_trader, the field is hidden, yet the name
// already typed is still written. The save also creates the subcontractor's current link.
TEST_F(AddSubcontractorScreenTest, ACompanyNeedsItsBusinessNameButAHiddenOneIsStillSaved) {
    open();
    choose("entity_type", QStringLiteral("limited_company"));
    EXPECT_TRUE(find<VxTextField>("business_name")->isVisibleTo(m_screen.get()));
    // Next is looked up by its own object name because it does not carry the "subcontractor-"
    // prefix that find() adds.
    QTest::mouseClick(m_screen->findChild<QPushButton*>(QStringLiteral("wizard-next")), Qt::LeftButton);
    EXPECT_EQ(notice(), QStringLiteral("Business name is required."));
    EXPECT_EQ(m_screen->currentStep(), AddSubcontractorForm::BusinessStep);

    type("business_name", QStringLiteral("Hale Tiling Ltd"));
    choose("entity_type", QStringLiteral("sole_trader"));
    EXPECT_FALSE(find<VxTextField>("business_name")->isVisibleTo(m_screen.get()));
    type("first_name", QStringLiteral("Tom"));
    type("last_name", QStringLiteral("Hale"));
    m_screen->goToStep(AddSubcontractorForm::EngagementStep);
    type("rate_amount", QStringLiteral("25"));
    m_screen->save();

    const Subcontractor saved =
        Subcontractor::fromMap(onlyRow(QStringLiteral("SELECT * FROM subcontractors")));
    EXPECT_EQ(saved.entityType, QStringLiteral("sole_trader"));
    EXPECT_EQ(saved.businessName, QStringLiteral("Hale Tiling Ltd"));
    // Exactly one current link row exists after saving a new subcontractor whose rate is 25.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM subcontractor_company_links WHERE is_current = 1")),
              1);
}

// Six-figure amounts load in plain digits: in exponent form ("1e+05") the first keystroke cut them to "1".
TEST_F(AddSubcontractorScreenTest, SixFigureStoredAmountsKeepTheirValueWhenTypedInto) {
    // The stored amounts of 1000000 and 200000 and the rate of 100000 are large enough to reach
    // the exponent form described above.
    Subcontractor stored = soleTrader(QStringLiteral("Tom"), QStringLiteral("Hale"));
    stored.publicLiabilityAmount = 1000000;
    stored.professionalIndemnityAmount = 200000;
    stored = store(stored);
    const SubcontractorCompanyLink current = link(stored, 100000, QStringLiteral("Surveyor"));
    open(stored, current);
    m_screen->goToStep(AddSubcontractorForm::EngagementStep);
    // Typing "0" after "100000.0" gives "100000.00", which still parses to 100000. The stored
    // value therefore survives only if the field shows every digit.
    EXPECT_EQ(find<VxTextField>("rate_amount")->text(), QStringLiteral("100000.0"));
    QTest::keyClicks(find<VxTextField>("rate_amount")->lineEdit(), QStringLiteral("0"));
    m_screen->goToStep(AddSubcontractorForm::InsuranceStep);
    for (const char* field : {"public_liability_amount", "professional_indemnity_amount"})
        QTest::keyClicks(find<VxTextField>(field)->lineEdit(), QStringLiteral("0"));
    m_screen->save();

    const Subcontractor saved = reread(*stored.id);
    EXPECT_EQ(saved.publicLiabilityAmount, 1000000);
    EXPECT_EQ(saved.professionalIndemnityAmount, 200000);
    const Rows links = db().query(QStringLiteral("SELECT rate_amount FROM subcontractor_company_links"));
    // Because the rate 100000 is unchanged, the save keeps the one existing link and writes no
    // second one.
    ASSERT_EQ(links.size(), 1) << "the rate is unchanged, so no new engagement starts";
    EXPECT_EQ(links[0].value(QStringLiteral("rate_amount")).toDouble(), 100000);
}

} // namespace
} // namespace vexlow::test
