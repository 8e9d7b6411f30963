/*
 * Tests for the add and edit project form, driven through its real fields and checked against the
 * rows it writes to the projects and audit_log tables. The fixture's helpers put the form on a
 * page stack, type into named fields by keystroke, and read a project back by id. A save that is
 * refused or fails leaves the form on top of the stack and writes nothing. A save that succeeds
 * removes the form from the top and writes one audit row.
 */
#include "project_fixture.h"

#include "features/projects/add_project_screen.h"
#include "features/projects/project_queries.h"
#include "shared/controls/busy_button.h"
#include "shared/controls/vx_currency_field.h"
#include "shared/controls/vx_date_field.h"
#include "shared/controls/vx_dropdown.h"
#include "shared/controls/vx_text_field.h"
#include "shared/navigation/page_stack.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace vexlow::test {
namespace {

class AddProjectScreenTest : public ProjectFixture {
protected:
    // The form over a page below it, so that closing it can be seen.
    AddProjectScreen* open(std::optional<Project> project = std::nullopt) {
        // A plain widget goes under the form, so that removing the form after a save leaves a
        // different current widget.
        show(new QWidget);
        auto* form = new AddProjectScreen(context(), std::move(project));
        m_stack->push(form);
        return form;
    }

    // Keys are sent one at a time to the field's inner line edit, so the text passes through the
    // field's input filtering as a user's would, and is added after any text already there.
    void type(const char* name, const QString& text) {
        QTest::keyClicks(find<VxTextField>(name)->lineEdit(), text);
    }

    // True only while the form is the top page; a successful save takes it off, so false here
    // means the save went through.
    bool isOpen(const AddProjectScreen* form) const { return m_stack->currentWidget() == form; }

    // Reads the row straight from the table, so the checks see what was stored and not the form's
    // copy.
    Project stored(qint64 id) const {
        return Project::fromMap(onlyRow(QStringLiteral("SELECT * FROM projects WHERE id = ?"), {id}));
    }
};

TEST_F(AddProjectScreenTest, ABlankNameOrAnEndBeforeTheStartIsRefusedAndNothingIsWritten) {
    AddProjectScreen* form = open();
    EXPECT_EQ(form->saveButton()->text(), QStringLiteral("Create Project"));
    type("project-name", QStringLiteral("   "));
    // Three spaces count as blank once trimmed, so the name field is marked Required and no row or
    // audit entry is written.
    form->save();
    EXPECT_EQ(notice(), QStringLiteral("Please fix the highlighted field(s) before saving."));
    EXPECT_EQ(find<VxTextField>("project-name")->errorText(), QStringLiteral("Required"));
    EXPECT_FALSE(form->isSaving());
    EXPECT_TRUE(isOpen(form));
    EXPECT_EQ(rowsIn("projects"), 0);

    type("project-name", QStringLiteral("Mill Lane"));
    find<VxDateField>("start-date")->setDate(QDate(2025, 3, 1));
    // An end one day before the start fails the date-order rule even though every field is filled
    // in.
    find<VxDateField>("expected-end")->setDate(QDate(2025, 2, 28));
    form->save();
    EXPECT_EQ(notice(), QStringLiteral("The expected end cannot be before the start date."));
    EXPECT_TRUE(isOpen(form));
    EXPECT_EQ(rowsIn("projects"), 0);
}

TEST_F(AddProjectScreenTest, CreatingStoresTrimmedTextsAbsentAmountsAndTheCreatedAuditRow) {
    AddProjectScreen* form = open();
    type("project-name", QStringLiteral("  Mill Lane  "));
    type("client-name", QStringLiteral(" Harbour Homes "));
    type("contact-email", QStringLiteral("   "));
    // The grouping comma is dropped, so "12,500.5" is stored as 12500.5.
    type("quoted-labour-cost", QStringLiteral("12,500.5"));
    type("quoted-value", QStringLiteral("abc")); // letters never get into an amount
    find<VxDateField>("start-date")->setDate(QDate(2025, 1, 6));
    form->save();
    EXPECT_FALSE(isOpen(form));

    const Row row = onlyRow(QStringLiteral("SELECT * FROM projects"));
    const Project project = Project::fromMap(row);
    EXPECT_EQ(project.companyId, m_companyId);
    EXPECT_EQ(project.projectName, QStringLiteral("Mill Lane"));
    EXPECT_EQ(project.clientName, QStringLiteral("Harbour Homes"));
    // A field left blank, or holding only spaces as the email does, is stored as absent rather
    // than as an empty string.
    EXPECT_FALSE(project.clientContactEmail);
    EXPECT_FALSE(project.projectNumber);
    EXPECT_FALSE(project.description);
    EXPECT_EQ(project.status, QStringLiteral("active"));
    // Status and charge-out type, left untouched, are saved as "active" and "hourly".
    EXPECT_EQ(project.chargeOutRateType, QStringLiteral("hourly"));
    EXPECT_EQ(project.quotedLabourCost, 12500.5);
    EXPECT_FALSE(project.quotedValue);
    EXPECT_EQ(project.startDate->date(), QDate(2025, 1, 6));
    EXPECT_FALSE(project.expectedEndDate);
    EXPECT_TRUE(project.isActive);
    const Row audit = onlyRow(QStringLiteral("SELECT * FROM audit_log WHERE entity_type = 'project'"));
    EXPECT_EQ(audit.value(QStringLiteral("action")).toString(), QStringLiteral("created"));
    EXPECT_EQ(audit.value(QStringLiteral("entity_id")).toLongLong(), *project.id);
    EXPECT_EQ(audit.value(QStringLiteral("company_id")).toLongLong(), m_companyId);
    // A creation writes its audit row with no notes.
    EXPECT_TRUE(audit.value(QStringLiteral("notes")).isNull());
}

TEST_F(AddProjectScreenTest, EditingShowsShortestAmountsAndKeepsTheColumnsTheFormDoesNotShow) {
    const qint64 id = addProject(QStringLiteral("Mill Lane"), QStringLiteral("Harbour Homes"),
                                 QStringLiteral("on_hold"), QStringLiteral("2024-01-01T09:00:00.000"), 1500);
    // The notes, actual end date and description are set directly, and the charge-out type is
    // cleared, so the edit can show which stored columns survive a save.
    db().execute(QStringLiteral("UPDATE projects SET notes = 'Kept', actual_end_date = '2024-09-30', "
                                "charge_out_rate_type = NULL, description = 'Three storeys' WHERE id = ?"),
                 {id});
    AddProjectScreen* form = open(stored(id));
    EXPECT_EQ(form->saveButton()->text(), QStringLiteral("Save Changes"));
    EXPECT_EQ(find<QLabel>("page-title")->text(), QStringLiteral("Edit Project"));
    // 1500 loads as "1500.0" and an absent quoted value loads as an empty field.
    EXPECT_EQ(find<VxTextField>("quoted-labour-cost")->text(), QStringLiteral("1500.0"));
    EXPECT_EQ(find<VxTextField>("quoted-value")->text(), QString());
    EXPECT_EQ(find<VxDropdown>("project-status")->selectedValue().toString(), QStringLiteral("on_hold"));
    // A NULL charge-out type is shown as "hourly".
    EXPECT_EQ(find<VxDropdown>("charge-out-type")->selectedValue().toString(), QStringLiteral("hourly"));
    EXPECT_EQ(find<QPlainTextEdit>("project-description")->toPlainText(), QStringLiteral("Three storeys"));

    find<VxTextField>("client-name")->lineEdit()->clear();
    // The keystrokes are added to the loaded "Mill Lane", giving "Mill Lane North".
    type("project-name", QStringLiteral(" North"));
    form->save();
    EXPECT_FALSE(isOpen(form));
    const Project project = stored(id);
    EXPECT_EQ(project.projectName, QStringLiteral("Mill Lane North"));
    // A cleared client name is saved as absent. Notes and the actual end date, which the form
    // never shows, keep their stored values.
    EXPECT_FALSE(project.clientName);
    EXPECT_EQ(project.quotedLabourCost, 1500);
    EXPECT_EQ(project.notes, QStringLiteral("Kept"));
    EXPECT_EQ(project.actualEndDate->date(), QDate(2024, 9, 30));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE entity_type = 'project' AND "
                                   "action = 'updated' AND entity_id = ?"),
                    {id}),
              1);
}

// Six-figure amounts load in plain digits: in exponent form ("1e+05") the first keystroke cut them to "1".
TEST_F(AddProjectScreenTest, SixFigureAmountsKeepTheirValueWhenTypedInto) {
    const qint64 id = addProject(QStringLiteral("Mill Lane"), QStringLiteral("Harbour Homes"),
                                 QStringLiteral("active"), QStringLiteral("2024-01-01T09:00:00.000"), 100000);
    db().execute(QStringLiteral("UPDATE projects SET quoted_value = 1000000, target_labour_cost = 200000, "
                                "charge_out_rate = 1234567.891 WHERE id = ?"),
                 {id});
    AddProjectScreen* form = open(stored(id));
    // A stored 100000 loads as "100000.0", so the "0" typed next makes "100000.00", which is still
    // 100000.
    EXPECT_EQ(find<VxTextField>("quoted-labour-cost")->text(), QStringLiteral("100000.0"));
    // Each of the three amounts gets one extra zero typed after its decimal digit, so none of them
    // should change in value.
    for (const char* field : {"quoted-labour-cost", "quoted-value", "target-labour-cost"})
        type(field, QStringLiteral("0"));
    form->save();

    const Project project = stored(id);
    EXPECT_EQ(project.quotedLabourCost, 100000);
    EXPECT_EQ(project.quotedValue, 1000000);
    EXPECT_EQ(project.targetLabourCost, 200000);
    EXPECT_EQ(project.chargeOutRate, 1234567.891) << "an untouched amount is saved as stored";
}

TEST_F(AddProjectScreenTest, WithoutAnActiveCompanyTheFormSaysWhyAndLeavesTheSavingState) {
    // A state built with no company makes the save fail after validation has passed.
    AppState noCompany(nullptr);
    show(new QWidget);
    auto* form = new AddProjectScreen({noCompany, platform});
    m_stack->push(form);
    type("project-name", QStringLiteral("Mill Lane"));
    form->save();
    EXPECT_TRUE(isOpen(form));
    EXPECT_FALSE(form->isSaving());
    // The busy spinner has to be cleared on this failure path, or the button would stay disabled.
    EXPECT_FALSE(static_cast<BusyButton*>(form->saveButton())->isBusy());
    EXPECT_EQ(notice(), QStringLiteral("Error saving: No company is active. Choose or add a company first."));
    EXPECT_EQ(rowsIn("projects"), 0);
    // The typed name stays in the field, so the user can retry without typing it again.
    EXPECT_EQ(find<VxTextField>("project-name")->text(), QStringLiteral("Mill Lane"));
}

TEST_F(AddProjectScreenTest, AnEditOfAProjectThatIsGoneFailsWithoutWritingAnything) {
    const qint64 id = addProject(QStringLiteral("Mill Lane"), std::nullopt, QStringLiteral("active"),
                                 QStringLiteral("2024-01-01T09:00:00.000"));
    const Project project = stored(id);
    // The project is loaded first and its row deleted afterwards, so the form edits a copy whose
    // row is gone.
    db().execute(QStringLiteral("DELETE FROM projects"));
    AddProjectScreen* form = open(project);
    form->save();
    EXPECT_TRUE(isOpen(form));
    EXPECT_FALSE(form->isSaving());
    EXPECT_EQ(notice(), QStringLiteral("Error saving: This project no longer exists."));
    // Audit rows for other entity types may exist, so the check is that none of the rows are about
    // a project.
    EXPECT_EQ(rowsIn("audit_log"),
              count(QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE entity_type != 'project'")));
}

} // namespace
} // namespace vexlow::test
