/*
 * Tests the screen that creates a new company or edits an existing one. open pushes the screen
 * with an optional company, fields are filled by name, and results are read back from the database
 * rows, the app state and the audit log. The cases cover trimming and blank-to-null on create,
 * first defaults and the active company on create, keeping unshown fields on edit, and an injected
 * write failure that must leave the page and the data as they were. They also cover name
 * validation and copying the logo into the logo folder under a millisecond-stamped, sanitised
 * name. The temporary images directory holds the source files handed to the file dialog.
 */
#include "core/database/database_helper.h"
#include "core/files/company_logo.h"
#include "core/files/file_store.h"
#include "features/settings/add_company_screen.h"
#include "settings_fixture.h"
#include "shared/controls/vx_text_field.h"
#include "support/widgets/modal_fixture.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace vexlow::test {
namespace {

class AddCompanyScreenTest : public SettingsFixture {
protected:
    // With no company the screen creates one; given one, it edits that company.
    AddCompanyScreen* open(const std::optional<Company>& company = std::nullopt) {
        return push(new AddCompanyScreen(context(), company));
    }
    // A page counts as open only while it is the stack's current widget; saving or cancelling pops
    // it.
    bool isOpen(QWidget* page) const { return stack->currentWidget() == page; }
    // A page narrows the search to one screen, as the failure test needs because it opens a new
    // page for each case.
    QString text(const QString& field, const QWidget* page = nullptr) {
        return find<VxTextField>(field, page)->text();
    }

    // Answers the file dialog with `path`.
    void answerFileDialog(const QString& path) {
        // The real file dialog runs modally; selecting the path and accepting it returns that path
        // to the screen as the user's choice.
        whenModal([path](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr);
            files->selectFile(path);
            static_cast<QDialog*>(files)->accept(); // QFileDialog::accept is protected
        });
    }
    // Writes a 40 by 20 blue PNG into the temporary directory under the name as given, which may
    // hold characters the logo copy has to replace.
    QString writeImage(const QString& name) {
        const QString path = images.path() + QLatin1Char('/') + name;
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // Removed together with its contents when the fixture is destroyed.
    QTemporaryDir images;
};

TEST_F(AddCompanyScreenTest, CreatingStoresTheCompanyItsFirstDefaultsAndMakesItActive) {
    // A company already exists, so the test shows that the new company becomes active, not merely
    // that it is the only one.
    addCompany(QStringLiteral("Existing Ltd"));
    AddCompanyScreen* page = open();
    // Leading and trailing spaces are trimmed before storing, and a town of only spaces is stored
    // as null, like the untouched trading name.
    type(QStringLiteral("company-name"), QStringLiteral("  New Build Ltd  "));
    type(QStringLiteral("company-industry"), QStringLiteral("Construction"));
    type(QStringLiteral("company-town"), QStringLiteral("   "));
    type(QStringLiteral("company-email"), QStringLiteral("office@newbuild.example"));
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    click(QStringLiteral("company-save"));

    EXPECT_FALSE(isOpen(page));
    const QVariantMap company = lastRow(QStringLiteral("companies"));
    EXPECT_EQ(company.value(QStringLiteral("name")).toString(), QStringLiteral("New Build Ltd"));
    EXPECT_EQ(company.value(QStringLiteral("industry")).toString(), QStringLiteral("Construction"));
    EXPECT_TRUE(company.value(QStringLiteral("town")).isNull());
    EXPECT_TRUE(company.value(QStringLiteral("trading_name")).isNull());
    const qint64 id = company.value(QStringLiteral("id")).toLongLong();
    EXPECT_EQ(state.activeCompany()->id, id);

    // Creating a company writes exactly one defaults entry, with an employer NI rate of 15 and 40
    // weekly hours, dated no earlier than the save.
    const std::optional<CompanyDefaults> defaults = state.getCompanyDefaults(id);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(state.getCompanyDefaultsHistory(id).size(), 1);
    EXPECT_EQ(defaults->employerNiRate, 15);
    EXPECT_EQ(defaults->defaultWeeklyHours, 40);
    EXPECT_GE(defaults->effectiveDate, before);
    // The newest audit row records the creation against the new company's id.
    const QVariantMap audit = lastRow(QStringLiteral("audit_log"));
    EXPECT_EQ(audit.value(QStringLiteral("entity_type")).toString(), QStringLiteral("company"));
    EXPECT_EQ(audit.value(QStringLiteral("action")).toString(), QStringLiteral("created"));
    EXPECT_EQ(audit.value(QStringLiteral("entity_id")).toLongLong(), id);
}

TEST_F(AddCompanyScreenTest, EditingUpdatesTheCompanyAndKeepsTheActiveOne) {
    Company edited;
    edited.name = QStringLiteral("Alpha Ltd");
    edited.tradingName = QStringLiteral("Alpha Roofing");
    edited.county = QStringLiteral("Kent");
    // addCompany makes Alpha active, and reading it back gives the database id that the edit
    // needs.
    state.addCompany(edited, {});
    edited = state.activeCompany().value();
    // Beta becomes active afterwards, so the edit must not switch the active company back to
    // Alpha.
    const qint64 active = addCompany(QStringLiteral("Beta Ltd"));

    AddCompanyScreen* page = open(edited);
    EXPECT_EQ(text(QStringLiteral("company-trading-name")), QStringLiteral("Alpha Roofing"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("company-save"))->text(), QStringLiteral("Save Changes"));
    // A cleared trading name is stored as null, so the optional comes back empty.
    type(QStringLiteral("company-trading-name"), QString());
    type(QStringLiteral("company-postcode"), QStringLiteral("CT1 1AA"));
    click(QStringLiteral("company-save"));

    EXPECT_FALSE(isOpen(page));
    EXPECT_EQ(state.activeCompany()->id, active);
    EXPECT_EQ(count(QStringLiteral("companies")), 2);
    const Company stored = state.companies().first();
    EXPECT_EQ(stored.id, edited.id);
    EXPECT_FALSE(stored.tradingName);
    EXPECT_EQ(stored.postcode, QStringLiteral("CT1 1AA"));
    EXPECT_EQ(stored.county, QStringLiteral("Kent")) << "fields the page does not show are kept";
    EXPECT_EQ(lastRow(QStringLiteral("audit_log")).value(QStringLiteral("notes")).toString(),
              QStringLiteral("Company details updated"));
}

TEST_F(AddCompanyScreenTest, AFailedSaveKeepsThePageOpenWithItsValues) {
    const qint64 id = addCompany(QStringLiteral("Alpha Ltd"));
    // Each case injects a failing write that matches the operation the save performs: INSERT for a
    // new company and UPDATE for an edit.
    const struct {
        std::optional<Company> company;
        const char* operation;
    } cases[] = {{std::nullopt, "INSERT"}, {state.activeCompany(), "UPDATE"}};
    for (const auto& [company, operation] : cases) {
        // The failure comes from a trigger named fail_writes, which is dropped at the end of each
        // pass so that the next case can install its own.
        failWrites(QString::fromLatin1(operation), QStringLiteral("companies"),
                   QStringLiteral("disk is full"));
        AddCompanyScreen* page = open(company);
        type(QStringLiteral("company-name"), QStringLiteral("Omega Ltd"), page);
        type(QStringLiteral("company-vat"), QStringLiteral("GB123"), page);
        click(QStringLiteral("company-save"), page);

        // On failure the page stays open and idle, with the save button enabled, the database
        // message in the notice and the typed values kept.
        EXPECT_TRUE(isOpen(page)) << operation;
        EXPECT_FALSE(page->isSaving());
        EXPECT_TRUE(find<QPushButton>(QStringLiteral("company-save"), page)->isEnabled());
        EXPECT_EQ(noticeText(), QStringLiteral("Failed to save company: disk is full"));
        EXPECT_EQ(text(QStringLiteral("company-name"), page), QStringLiteral("Omega Ltd"));
        EXPECT_EQ(text(QStringLiteral("company-vat"), page), QStringLiteral("GB123"));
        EXPECT_EQ(count(QStringLiteral("companies")), 1);
        // The one defaults row is Alpha's, so a failed insert must leave no defaults row behind.
        EXPECT_EQ(count(QStringLiteral("company_defaults")), 1);
        EXPECT_EQ(state.activeCompany()->id, id);
        DatabaseHelper::instance().database().execute(QStringLiteral("DROP TRIGGER fail_writes"));
        // Cancelling pops this page, so the next case's page becomes the current one.
        click(QStringLiteral("company-cancel"), page);
        EXPECT_FALSE(isOpen(page));
    }
}

TEST_F(AddCompanyScreenTest, ABlankNameDoesNotSaveAndSaysWhy) {
    AddCompanyScreen* page = open();
    // An empty name and a name of only spaces both count as blank and show the same error.
    for (const QString& name : {QString(), QStringLiteral("   ")}) {
        type(QStringLiteral("company-name"), name);
        click(QStringLiteral("company-save"));
        EXPECT_TRUE(isOpen(page));
        EXPECT_EQ(count(QStringLiteral("companies")), 0);
        EXPECT_EQ(find<VxTextField>(QStringLiteral("company-name"), page)->errorText(),
                  QStringLiteral("Enter the company name"));
    }
}

TEST_F(AddCompanyScreenTest, AChosenLogoIsCopiedUnderATimedSafeNameAndSaved) {
    // The colon in the source name is one of the characters replaced in the copy.
    const QString source = writeImage(QStringLiteral("a:b.png"));
    open();
    type(QStringLiteral("company-name"), QStringLiteral("Logo Ltd"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("logo-choose"))->text(), QStringLiteral("Upload Logo"));
    // The copy's name starts with a millisecond timestamp, which must fall between the clock
    // readings taken before and after the click.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    answerFileDialog(source);
    click(QStringLiteral("logo-choose"));
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    // Choosing a logo copies the file at once, before saving, so the folder holds exactly one file
    // while the companies table is still unchanged.
    const QStringList copies = QDir(companyLogoFolder()).entryList(QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    const QString copy = copies.first();
    ASSERT_TRUE(copy.endsWith(QStringLiteral("_a_b.png"))) << copy.toStdString();
    // The name has the form "<ms>_<sanitised name>", such as 123_a_b.png, so the text before the
    // first underscore is the stamp.
    const qint64 stamp = copy.section(QLatin1Char('_'), 0, 0).toLongLong();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    EXPECT_EQ(find<QPushButton>(QStringLiteral("logo-choose"))->text(), QStringLiteral("Change"));
    EXPECT_TRUE(find<QLabel>(QStringLiteral("logo-preview"))->isVisible());
    EXPECT_EQ(count(QStringLiteral("companies")), 0) << "the company changes only when saved";

    click(QStringLiteral("company-save"));
    // The saved path is the folder plus the copy's name, not the source path.
    EXPECT_EQ(state.activeCompany()->logoPath, companyLogoFolder() + QLatin1Char('/') + copy);
}

TEST_F(AddCompanyScreenTest, AMissingLogoFileShowsNoPreviewButCanBeChangedOrRemoved) {
    Company company;
    company.name = QStringLiteral("Alpha Ltd");
    // The path points into the temporary directory at a file that was never written.
    company.logoPath = images.path() + QStringLiteral("/deleted.png");
    state.addCompany(company, {});
    open(state.activeCompany());
    // With the file missing no preview shows, yet the button reads Change because a path is still
    // set.
    EXPECT_FALSE(find<QLabel>(QStringLiteral("logo-preview"))->isVisible());
    EXPECT_EQ(find<QPushButton>(QStringLiteral("logo-choose"))->text(), QStringLiteral("Change"));
    // Remove hides its own button, and the save then stores no logo path at all.
    click(QStringLiteral("logo-remove"));
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("logo-remove"))->isVisible());
    click(QStringLiteral("company-save"));
    EXPECT_FALSE(state.activeCompany()->logoPath);
}

TEST(CompanyLogoTest, UnsafeCharactersOfTheFileNameBecomeUnderscores) {
    EXPECT_EQ(file_store::sanitisedFileName(QStringLiteral("a\\b/c:d*e?f\"g<h>i|j.png")),
              QStringLiteral("a_b_c_d_e_f_g_h_i_j.png"));
    // Spaces, brackets and an upper-case extension are left unchanged.
    EXPECT_EQ(file_store::sanitisedFileName(QStringLiteral("logo (1).JPG")), QStringLiteral("logo (1).JPG"));
}

} // namespace
} // namespace vexlow::test
