/*
 * Tests add_subcontractor_queries::save against the fixture's database and company, with a fixed
 * clock so effective dates can be compared exactly, and then a few AddSubcontractorForm validation
 * rules that need no database. A save writes the subcontractor row and manages its company link,
 * which holds trade, rate and pay terms: edits to trade, pay period or rate type correct the link
 * in place, while a new rate amount retires it and starts another. Each successful save here
 * leaves one audit action, and a failed one leaves nothing. The helpers build an editing form, run
 * the save and read back links in creation order and the audit actions.
 */
#include "subcontractor_fixture.h"

#include "core/errors.h"
#include "features/subcontractors/add_subcontractor_form.h"
#include "features/subcontractors/add_subcontractor_queries.h"

#include <functional>

namespace vexlow::test {
namespace {

using Text = SubcontractorText;

// Passed to every save as the current time, so new links can be checked for exactly this effective
// date.
const QDateTime kNow(QDate(2025, 6, 2), QTime(9, 30));

class AddSubcontractorSaveTest : public SubcontractorFixture {
protected:
    // The form of the wizard opened on `subcontractor` and its current link.
    static AddSubcontractorForm editing(const Subcontractor& subcontractor,
                                        const std::optional<SubcontractorCompanyLink>& current) {
        AddSubcontractorForm form;
        form.populate(subcontractor, current);
        form.finishInitialising();
        return form;
    }
    qint64 save(const AddSubcontractorForm& form, const std::optional<Subcontractor>& subcontractor,
                const std::optional<SubcontractorCompanyLink>& current) {
        // Saves the form's draft with the subcontractor and link it was opened on (nullopt for a
        // new one), for the fixture's company at kNow.
        return add_subcontractor_queries::save(db(), form.draft(), subcontractor, current, m_companyId, kNow);
    }
    // Ordered by id so rows[0] is the oldest link and later rows are the ones that replaced it.
    Rows links(qint64 id) {
        return db().query(
            QStringLiteral("SELECT * FROM subcontractor_company_links WHERE subcontractor_id = ? "
                           "ORDER BY id"),
            {id});
    }
    // Besides returning the actions in order, checks that every audit row belongs to the fixture's
    // company and has no notes.
    QStringList auditActions(qint64 id) {
        QStringList actions;
        for (const Row& row :
             db().query(QStringLiteral("SELECT action, company_id, notes FROM audit_log WHERE "
                                       "entity_type = 'subcontractor' AND entity_id = ? ORDER BY id"),
                        {id})) {
            EXPECT_EQ(row.value(QStringLiteral("company_id")).toLongLong(), m_companyId);
            EXPECT_TRUE(row.value(QStringLiteral("notes")).isNull());
            actions.append(row.value(QStringLiteral("action")).toString());
        }
        return actions;
    }
};

TEST_F(AddSubcontractorSaveTest, ANewSubcontractorStartsACurrentLinkEffectiveNow) {
    AddSubcontractorForm form;
    form.finishInitialising();
    SubcontractorDraft& draft = form.draft();
    draft.entityType = QStringLiteral("limited_company");
    draft.text(Text::BusinessName) = QStringLiteral("  Spark Electrical Ltd ");
    draft.text(Text::Trade) = QStringLiteral(" Electrician ");
    draft.text(Text::RateAmount) = QStringLiteral("250");
    // An unparseable amount is stored as NULL; validateAll still reports no issue, so it does not
    // block saving.
    draft.text(Text::PublicLiabilityAmount) = QStringLiteral("not a number");
    draft.rateType = QStringLiteral("day_rate");
    // Registering for VAT fills in the 20 percent rate the link is expected to carry.
    form.setVatRegistered(true);
    ASSERT_FALSE(form.validateAll());

    const qint64 id = save(form, std::nullopt, std::nullopt);

    // Leading and trailing spaces are trimmed before storing, as the business name and trade show.
    const Subcontractor stored = reread(id);
    EXPECT_EQ(stored.businessName, QStringLiteral("Spark Electrical Ltd"));
    EXPECT_FALSE(stored.firstName.has_value()); // empty fields are NULL
    EXPECT_FALSE(stored.publicLiabilityAmount.has_value());
    EXPECT_TRUE(stored.isActive);
    EXPECT_TRUE(stored.vatRegistered);
    const Rows rows = links(id);
    ASSERT_EQ(rows.size(), 1);
    const SubcontractorCompanyLink link = SubcontractorCompanyLink::fromMap(rows[0]);
    EXPECT_EQ(link.trade, QStringLiteral("Electrician"));
    EXPECT_EQ(link.rateAmount, 250);
    EXPECT_EQ(link.rateType, QStringLiteral("day_rate"));
    EXPECT_EQ(link.vatRate, 20);
    EXPECT_EQ(link.effectiveDate, kNow);
    EXPECT_TRUE(link.isCurrent);
    EXPECT_EQ(auditActions(id), QStringList{QStringLiteral("created")});
}

TEST_F(AddSubcontractorSaveTest, EditsThatKeepTheRateCorrectTheCurrentLinkInPlace) {
    // Each case edits one engagement detail but not the rate; the fields it leaves alone are
    // expected to keep what link() stored: trade Tiler, hourly and weekly.
    const struct {
        const char* description;
        std::function<void(SubcontractorDraft&)> edit;
        const char* trade;
        const char* rateType;
        const char* payPeriod;
    } cases[] = {
        {"trade", [](SubcontractorDraft& d) { d.text(Text::Trade) = QStringLiteral("Roofer"); }, "Roofer",
         "hourly", "weekly"},
        {"pay period", [](SubcontractorDraft& d) { d.payPeriod = QStringLiteral("monthly"); }, "Tiler",
         "hourly", "monthly"},
        {"rate type", [](SubcontractorDraft& d) { d.rateType = QStringLiteral("fixed"); }, "Tiler", "fixed",
         "weekly"},
    };
    for (const auto& c : cases) {
        // A fresh subcontractor per case, so the link count and audit actions read below belong to
        // this case only.
        const Subcontractor subcontractor = store(soleTrader(QStringLiteral("Tom"), QStringLiteral("Hale")));
        const SubcontractorCompanyLink current = link(subcontractor, 25, QStringLiteral("Tiler"));
        AddSubcontractorForm form = editing(subcontractor, current);
        c.edit(form.draft());
        // Guards that the edit registers as a change against the populated values.
        ASSERT_TRUE(form.isDirty()) << c.description;

        save(form, subcontractor, current);

        const Rows rows = links(*subcontractor.id);
        ASSERT_EQ(rows.size(), 1) << c.description;
        const SubcontractorCompanyLink after = SubcontractorCompanyLink::fromMap(rows[0]);
        // The unchanged effective date shows the link was corrected, not replaced.
        EXPECT_EQ(after.effectiveDate, current.effectiveDate) << c.description;
        EXPECT_EQ(after.trade, QString::fromLatin1(c.trade)) << c.description;
        EXPECT_EQ(after.rateType, QString::fromLatin1(c.rateType)) << c.description;
        EXPECT_EQ(after.payPeriod, QString::fromLatin1(c.payPeriod)) << c.description;
        EXPECT_TRUE(after.isCurrent) << c.description;
        EXPECT_EQ(auditActions(*subcontractor.id), QStringList{QStringLiteral("updated")}) << c.description;
    }
}

TEST_F(AddSubcontractorSaveTest, ANewRateRetiresTheLinkAndStartsAFreshOne) {
    const Subcontractor subcontractor = store(soleTrader(QStringLiteral("Tom"), QStringLiteral("Hale")));
    SubcontractorCompanyLink current = link(subcontractor, 25, QStringLiteral("Tiler"));
    // Expense fields are set directly on the old link to check below whether they carry into a new
    // one.
    db().execute(
        QStringLiteral("UPDATE subcontractor_company_links SET travel_expenses = 40, other_expenses_notes = "
                       "'van' WHERE id = ?"),
        {*current.id});
    AddSubcontractorForm form = editing(subcontractor, current);
    // Changing the rate from 25 to 27.5 is what retires the current link.
    form.draft().text(Text::RateAmount) = QStringLiteral("27.5");

    save(form, subcontractor, current);

    const Rows rows = links(*subcontractor.id);
    ASSERT_EQ(rows.size(), 2);
    const SubcontractorCompanyLink old = SubcontractorCompanyLink::fromMap(rows[0]);
    const SubcontractorCompanyLink fresh = SubcontractorCompanyLink::fromMap(rows[1]);
    EXPECT_FALSE(old.isCurrent);
    EXPECT_EQ(old.rateAmount, 25);
    EXPECT_TRUE(fresh.isCurrent);
    EXPECT_EQ(fresh.rateAmount, 27.5);
    EXPECT_EQ(fresh.effectiveDate, kNow);
    // The trade carries into the fresh link, while travel expenses return to 0 and the expense
    // notes are unset.
    EXPECT_EQ(fresh.trade, QStringLiteral("Tiler"));
    EXPECT_EQ(fresh.travelExpenses, 0);
    EXPECT_FALSE(fresh.otherExpensesNotes.has_value());
    // A rate change is still a single updated action, not a retire plus a create.
    EXPECT_EQ(auditActions(*subcontractor.id), QStringList{QStringLiteral("updated")});
}

TEST_F(AddSubcontractorSaveTest, AnEditKeepsWhatTheWizardDoesNotShow) {
    // Fields the wizard does not show, set directly on the record; the edit must keep every one of
    // them.
    Subcontractor imported = soleTrader(QStringLiteral("Tom"), QStringLiteral("Hale"));
    imported.secondaryContactName = QStringLiteral("Jo Hale");
    imported.secondaryContactRole = QStringLiteral("Office");
    imported.secondaryContactPhone = QStringLiteral("0161 000 0000");
    imported.secondaryContactEmail = QStringLiteral("jo@example.com");
    imported.addressLine2 = QStringLiteral("Unit 4");
    imported.county = QStringLiteral("Kent");
    imported.otherInsuranceNotes = QStringLiteral("Tools cover");
    imported.otherInsuranceAmount = 5000;
    imported.otherInsuranceExpiry = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    const Subcontractor subcontractor = store(imported);
    AddSubcontractorForm form = editing(subcontractor, std::nullopt);
    form.draft().text(Text::Phone) = QStringLiteral("07700 900000");
    form.draft().text(Text::RateAmount) = QStringLiteral("30");

    save(form, subcontractor, std::nullopt);

    const Subcontractor after = reread(*subcontractor.id);
    EXPECT_EQ(after.phone, QStringLiteral("07700 900000"));
    EXPECT_EQ(after.secondaryContactName, imported.secondaryContactName);
    EXPECT_EQ(after.secondaryContactRole, imported.secondaryContactRole);
    EXPECT_EQ(after.secondaryContactPhone, imported.secondaryContactPhone);
    EXPECT_EQ(after.secondaryContactEmail, imported.secondaryContactEmail);
    EXPECT_EQ(after.addressLine2, imported.addressLine2);
    EXPECT_EQ(after.county, imported.county);
    EXPECT_EQ(after.otherInsuranceNotes, imported.otherInsuranceNotes);
    EXPECT_EQ(after.otherInsuranceAmount, imported.otherInsuranceAmount);
    EXPECT_EQ(after.otherInsuranceExpiry, imported.otherInsuranceExpiry);
    // Without a current link, the edit engages the subcontractor anew.
    ASSERT_EQ(links(*subcontractor.id).size(), 1);
}

TEST_F(AddSubcontractorSaveTest, AFailedSaveWritesNothing) {
    Subcontractor gone = soleTrader(QStringLiteral("Tom"), QStringLiteral("Hale"));
    // An id that was never stored, so the save is made for a subcontractor that is not in the
    // database.
    gone.id = 999;
    AddSubcontractorForm form = editing(gone, std::nullopt);
    form.draft().text(Text::RateAmount) = QStringLiteral("30");

    // The error is expected to leave no row in any of the three tables, so no part of the save
    // persists.
    EXPECT_THROW(save(form, gone, std::nullopt), VexlowError);
    EXPECT_EQ(rowsIn("subcontractors"), 0);
    EXPECT_EQ(rowsIn("subcontractor_company_links"), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE entity_type = 'subcontractor'")), 0);
}

// Runs on the form alone, without the database fixture.
TEST(AddSubcontractorFormTest, VatRegistrationProposesTwentyPercentAndTheRateIsChecked) {
    AddSubcontractorForm form;
    form.draft().text(Text::FirstName) = QStringLiteral("Tom");
    form.draft().text(Text::LastName) = QStringLiteral("Hale");
    form.draft().text(Text::RateAmount) = QStringLiteral("25");
    // Switching registration on sets the VAT rate text to 20.
    form.setVatRegistered(true);
    EXPECT_EQ(form.draft().text(Text::VatRate), QStringLiteral("20"));
    EXPECT_FALSE(form.validateAll());

    // 120 lies outside 0 to 100, so the rate check fails and the issue points at the engagement
    // step.
    form.draft().text(Text::VatRate) = QStringLiteral("120");
    const std::optional<FormIssue> issue = form.validateAll();
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->message,
              QStringLiteral("Enter a positive rate and a VAT percentage between 0 and 100."));
    EXPECT_EQ(issue->step, AddSubcontractorForm::EngagementStep);
    // The per-step check gives a general message rather than the specific one from validateAll.
    EXPECT_EQ(form.validateStep(AddSubcontractorForm::EngagementStep),
              QStringLiteral("Please fix the highlighted field(s) before continuing."));

    // Switching registration off sets the rate to 0, which passes the range check again.
    form.setVatRegistered(false);
    EXPECT_EQ(form.draft().text(Text::VatRate), QStringLiteral("0"));
    EXPECT_FALSE(form.validateAll());
}

TEST(AddSubcontractorFormTest, TheNameNeededFollowsTheEntityType) {
    // A sole trader needs first and last names, and a business name does not replace them; a
    // limited company needs a business name whatever personal names are given; a partnership is
    // satisfied by its business name. Whitespace-only text counts as missing.
    const struct {
        const char* entityType;
        const char* first;
        const char* last;
        const char* business;
        bool named;
    } cases[] = {
        {"sole_trader", "Tom", "Hale", "", true},      {"sole_trader", "Tom", " ", "Hale Ltd", false},
        {"limited_company", "", "", "Hale Ltd", true}, {"limited_company", "Tom", "Hale", "  ", false},
        {"partnership", "", "", "Hale & Co", true},
    };
    for (const auto& c : cases) {
        AddSubcontractorForm form;
        form.draft().entityType = QString::fromLatin1(c.entityType);
        form.draft().text(Text::FirstName) = QString::fromLatin1(c.first);
        form.draft().text(Text::LastName) = QString::fromLatin1(c.last);
        form.draft().text(Text::BusinessName) = QString::fromLatin1(c.business);
        form.draft().text(Text::RateAmount) = QStringLiteral("25");
        const std::optional<FormIssue> issue = form.validateAll();
        // validateAll returns no issue exactly when the case is expected to pass.
        EXPECT_EQ(!issue, c.named) << c.entityType << " " << c.business;
        if (issue) {
            EXPECT_EQ(issue->message, QStringLiteral("Enter the subcontractor name."));
        }
    }
    // A limited company with nothing filled in fails the business step because the business name
    // is missing.
    AddSubcontractorForm company;
    company.draft().entityType = QStringLiteral("limited_company");
    EXPECT_EQ(company.validateStep(AddSubcontractorForm::BusinessStep),
              QStringLiteral("Business name is required."));
}

} // namespace
} // namespace vexlow::test
