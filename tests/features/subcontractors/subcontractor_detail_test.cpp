/*
 * Exercises the subcontractor detail screen against the fixture database. It covers which rows
 * each tab shows, the rate history table, document upload, notes, and the active toggle, plus one
 * standalone projects-tab helper. open() builds the screen for a stored id and waits until
 * "detail-loading" hides, so tests start from loaded content. tab() picks a page of the
 * "detail-tabs" stack, and rows() flattens its DetailRows into "Label=value" strings so a whole
 * tab compares in one expectation. Tests that change the database directly call reload() so that
 * the screen reads it again.
 */
#include "subcontractor_fixture.h"

#include "core/files/document_store.h"
#include "features/subcontractors/subcontractor_detail_screen.h"
#include "features/subcontractors/subcontractor_list_screen.h"
#include "features/subcontractors/subcontractor_projects_tab.h"
#include "shared/controls/detail_row.h"
#include "shared/controls/field_group.h"
#include "shared/controls/insurance_indicator.h"
#include "shared/controls/owner_notes.h"
#include "shared/controls/vx_dropdown.h"
#include "support/widgets/modal_fixture.h"
#include "support/widgets/visible_texts.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace vexlow::test {
namespace {

class SubcontractorDetailTest : public SubcontractorFixture {
protected:
    // The screen goes first, while the state and database behind its context still exist.
    void TearDown() override {
        m_screen.reset();
        SubcontractorFixture::TearDown();
    }
    SubcontractorDetailScreen& open(qint64 id) {
        m_screen = std::make_unique<SubcontractorDetailScreen>(context(), id);
        m_screen->resize(960, 620);
        m_screen->show();
        // EXPECT rather than ASSERT: a load that never finishes within qWaitFor's default timeout
        // is recorded as a failure, but the screen is still returned.
        EXPECT_TRUE(QTest::qWaitFor([this] {
            return !m_screen->findChild<QWidget*>(QStringLiteral("detail-loading"))->isVisible();
        }));
        return *m_screen;
    }
    // The Tab enum values serve directly as page indexes of the "detail-tabs" stack.
    QWidget* tab(SubcontractorDetailScreen::Tab index) const {
        return m_screen->findChild<QStackedWidget*>(QStringLiteral("detail-tabs"))->widget(index);
    }
    // "Label=value" of every row on a tab, in order; widgets as values show as "Label=".
    QStringList rows(SubcontractorDetailScreen::Tab index) const {
        QStringList result;
        for (const DetailRow* row : tab(index)->findChildren<DetailRow*>())
            result.append(row->label() + QLatin1Char('=') + row->value());
        return result;
    }
    // Reads the heading label, which shows the contact name for a sole trader and the business
    // name for a company.
    QString title() const { return m_screen->findChild<QLabel*>(QStringLiteral("detail-title"))->text(); }

    std::unique_ptr<SubcontractorDetailScreen> m_screen;
};

// Only type, names and the VAT flag are set, so the business tab has three rows. On the Insurance
// tab, each cover group without data shows a single "Status=Not recorded" row. Without a current
// link, the Engagement tab shows only a placeholder label.
TEST_F(SubcontractorDetailTest, ASparseSoleTraderShowsOnlyTheRowsItHasValuesFor) {
    const Subcontractor s = store(soleTrader(QStringLiteral("Tom"), QStringLiteral("Hale")));
    open(*s.id);

    EXPECT_EQ(title(), QStringLiteral("Tom Hale"));
    EXPECT_EQ(rows(SubcontractorDetailScreen::BusinessDetails),
              (QStringList{QStringLiteral("Type=sole trader"), QStringLiteral("Contact name=Tom Hale"),
                           QStringLiteral("VAT registered=No")}));
    EXPECT_EQ(rows(SubcontractorDetailScreen::Insurance),
              (QStringList{QStringLiteral("Status=Not recorded"), QStringLiteral("Status=Not recorded"),
                           QStringLiteral("Status=Not recorded"), QStringLiteral("Verified=No")}));
    // The Engagement tab has no DetailRows here, so its text is read from the visible labels.
    m_screen->selectTab(SubcontractorDetailScreen::Engagement);
    EXPECT_TRUE(visibleLabelTexts(tab(SubcontractorDetailScreen::Engagement))
                    .contains(QStringLiteral("No engagement details for this company")));
}

// With every group filled in, the title becomes the business name. Fields left unset, such as the
// secondary email, produce no row. The address joins only its set parts with ", ".
TEST_F(SubcontractorDetailTest, AFullFirmShowsEveryGroupAndRow) {
    Subcontractor s;
    s.entityType = QStringLiteral("limited_company");
    s.businessName = QStringLiteral("Spark Ltd");
    s.firstName = QStringLiteral("Ann");
    s.lastName = QStringLiteral("Volt");
    s.companyRegistrationNumber = QStringLiteral("0123");
    s.vatNumber = QStringLiteral("GB1");
    s.vatRegistered = true;
    s.utrNumber = QStringLiteral("99");
    s.primaryContactName = QStringLiteral("Ann Volt");
    s.primaryContactEmail = QStringLiteral("ann@spark.test");
    s.secondaryContactName = QStringLiteral("Bo Volt");
    s.addressLine1 = QStringLiteral("1 High St");
    s.county = QStringLiteral("Kent");
    s.postcode = QStringLiteral("ME1 1AA");
    s.publicLiabilityProvider = QStringLiteral("Aviva");
    s.publicLiabilityAmount = 2000000;
    // One expiry lies 32 days ahead and the other one day back, so the two insurance indicators
    // read "Valid" and "Expired".
    s.publicLiabilityExpiry = QDate::currentDate().addDays(32).startOfDay();
    s.otherInsuranceNotes = QStringLiteral("Tools");
    s.otherInsuranceExpiry = QDate::currentDate().addDays(-1).startOfDay();
    s.rightToWorkVerified = true;
    // The verified date is shown day first.
    s.rightToWorkDate = QDateTime(QDate(2024, 2, 1), QTime(0, 0));
    const Subcontractor stored = store(s);
    open(*stored.id);

    EXPECT_EQ(title(), QStringLiteral("Spark Ltd"));
    EXPECT_EQ(rows(SubcontractorDetailScreen::BusinessDetails),
              (QStringList{QStringLiteral("Type=limited company"), QStringLiteral("Business name=Spark Ltd"),
                           QStringLiteral("Contact name=Ann Volt"), QStringLiteral("Company reg no.=0123"),
                           QStringLiteral("VAT number=GB1"), QStringLiteral("VAT registered=Yes"),
                           QStringLiteral("UTR number=99"), QStringLiteral("Name=Ann Volt"),
                           QStringLiteral("Email=ann@spark.test"), QStringLiteral("Name=Bo Volt"),
                           QStringLiteral("Address=1 High St, Kent, ME1 1AA")}));
    EXPECT_EQ(rows(SubcontractorDetailScreen::Insurance),
              (QStringList{QStringLiteral("Provider=Aviva"), QStringLiteral("Cover amount=£2,000,000.00"),
                           QStringLiteral("Expiry="), QStringLiteral("Status=Not recorded"),
                           QStringLiteral("Notes=Tools"), QStringLiteral("Expiry="),
                           QStringLiteral("Verified=Yes"), QStringLiteral("Date verified=01/02/2024")}));
    // The two "Expiry=" rows hold indicator widgets rather than text, so the indicators' words are
    // collected separately. They come out in the same order as the rows.
    QStringList words;
    for (const InsuranceIndicator* indicator :
         tab(SubcontractorDetailScreen::Insurance)->findChildren<InsuranceIndicator*>())
        words.append(indicator->text());
    EXPECT_EQ(words, (QStringList{QStringLiteral("Valid"), QStringLiteral("Expired")}));
}

TEST_F(SubcontractorDetailTest, RateHistoryAppearsOnceTheRateHasChangedAndTheTabSurvivesReloads) {
    const Subcontractor s = store(soleTrader(QStringLiteral("Tom"), QStringLiteral("Hale")));
    // The only link is not current, so the Engagement tab starts with the placeholder.
    link(s, 25, QStringLiteral("Tiler"), 0, QDateTime(QDate(2023, 1, 2), QTime(0, 0)), false);
    open(*s.id);
    m_screen->selectTab(SubcontractorDetailScreen::Engagement);
    EXPECT_TRUE(visibleLabelTexts(tab(SubcontractorDetailScreen::Engagement))
                    .contains(QStringLiteral("No engagement details for this company")));

    // Flipping is_current directly and reloading shows that the selected tab survives a reload.
    // With a single link there is no history table, only rows, and the VAT rate of 0 shows as
    // "0.0%".
    db().execute(QStringLiteral("UPDATE subcontractor_company_links SET is_current = 1"));
    m_screen->reload();
    EXPECT_EQ(m_screen->selectedTab(), SubcontractorDetailScreen::Engagement);
    EXPECT_EQ(tab(SubcontractorDetailScreen::Engagement)->findChild<QTableView*>(), nullptr);
    EXPECT_TRUE(rows(SubcontractorDetailScreen::Engagement).contains(QStringLiteral("VAT rate=0.0%")));

    db().execute(QStringLiteral("UPDATE subcontractor_company_links SET is_current = 0"));
    // The first link is retired and a second, current link at 27.5 is added. This gives two rows,
    // with the newer effective date first, the rate shown as "£27.50", and column 2's UserRole
    // flag set only on the current link.
    link(s, 27.5, QStringLiteral("Tiler"), 0, QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    m_screen->reload();
    const auto* table = tab(SubcontractorDetailScreen::Engagement)->findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), 2);
    EXPECT_EQ(table->model()->index(0, 0).data().toString(), QStringLiteral("01/05/2024"));
    EXPECT_EQ(table->model()->index(0, 1).data().toString(), QStringLiteral("£27.50"));
    EXPECT_TRUE(table->model()->index(0, 2).data(Qt::UserRole).toBool());
    EXPECT_FALSE(table->model()->index(1, 2).data(Qt::UserRole).toBool());
}

// The upload copies the picked file into the subcontractor's document folder. The stored name ends
// in "_insurance_2025.pdf", with the colon replaced by an underscore, while document_name keeps
// the original name and document_type comes from the extension. An audit row without a company
// records the upload, the count label becomes singular, and the tab stays selected.
TEST_F(SubcontractorDetailTest, AnUploadGoesIntoTheSubcontractorsFolderWithItsAuditRow) {
    const Subcontractor s = store(soleTrader(QStringLiteral("Tom"), QStringLiteral("Hale")));
    QTemporaryDir sources;
    const QString source = sources.filePath(QStringLiteral("insurance:2025.pdf"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The content only has to exist; the test checks placement and records, not what the file
    // holds.
    file.write("%PDF-1.4");
    file.close();
    open(*s.id);
    m_screen->selectTab(SubcontractorDetailScreen::NotesDocs);
    // The picker replaces the file dialog and always returns the file written above.
    m_screen->setFilePicker([&source](QWidget*) { return source; });
    QTest::mouseClick(m_screen->findChild<QWidget*>(QStringLiteral("upload-document")), Qt::LeftButton);
    // The copy runs on a worker; the row follows it.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return count(QStringLiteral("SELECT COUNT(*) FROM subcontractor_documents")) == 1; }));

    const Row row = onlyRow(QStringLiteral("SELECT * FROM subcontractor_documents"));
    EXPECT_EQ(row.value(QStringLiteral("document_name")), QStringLiteral("insurance:2025.pdf"));
    EXPECT_EQ(row.value(QStringLiteral("document_type")), QStringLiteral("pdf"));
    const QString stored = row.value(QStringLiteral("file_path")).toString();
    EXPECT_EQ(QFileInfo(stored).absolutePath(),
              DocumentStore::folderFor(DocumentOwner::Subcontractor, *s.id));
    EXPECT_TRUE(QFileInfo(stored).fileName().endsWith(QStringLiteral("_insurance_2025.pdf")));
    const Row audit = onlyRow(
        QStringLiteral("SELECT * FROM audit_log WHERE entity_id = ? AND action = 'document_uploaded'"),
        {*s.id});
    EXPECT_EQ(audit.value(QStringLiteral("action")), QStringLiteral("document_uploaded"));
    EXPECT_EQ(audit.value(QStringLiteral("entity_type")), QStringLiteral("subcontractor"));
    EXPECT_TRUE(audit.value(QStringLiteral("company_id")).isNull());
    EXPECT_EQ(audit.value(QStringLiteral("notes")), QStringLiteral("Document uploaded: insurance:2025.pdf"));
    EXPECT_EQ(m_screen->findChild<QLabel*>(QStringLiteral("notes-docs-count"))->text(),
              QStringLiteral("0 notes  •  1 document"));
    EXPECT_EQ(m_screen->selectedTab(), SubcontractorDetailScreen::NotesDocs);
}

// The two notes are added oldest first and listed newest first. The count label uses "notes" and
// "documents" in the plural for 2 and for 0.
TEST_F(SubcontractorDetailTest, NotesShowNewestFirstBesideTheDocumentCount) {
    const Subcontractor s = store(soleTrader(QStringLiteral("Tom"), QStringLiteral("Hale")));
    owner_notes::addNote(db(), NoteOwner::Subcontractor, *s.id, std::nullopt, QStringLiteral("Older"));
    owner_notes::addNote(db(), NoteOwner::Subcontractor, *s.id, std::nullopt, QStringLiteral("Newer"));
    open(*s.id);

    const QAbstractItemModel* notes = m_screen->findChild<QListView*>(QStringLiteral("notes-list"))->model();
    ASSERT_EQ(notes->rowCount(), 2);
    EXPECT_EQ(notes->index(0, 0).data().toString(), QStringLiteral("Newer"));
    EXPECT_EQ(notes->index(1, 0).data().toString(), QStringLiteral("Older"));
    EXPECT_EQ(m_screen->findChild<QLabel*>(QStringLiteral("notes-docs-count"))->text(),
              QStringLiteral("2 notes  •  0 documents"));
}

// assignmentRightLines() is a free function, so this test needs no fixture. An empty assignment
// gives an empty first line and a dash. Setting a start date fills the second line with that date,
// and setting an agreed amount fills the first line with it formatted as money.
TEST(SubcontractorProjectsTabTest, TheRightOfABoxFallsBackToTheStartDateOrADash) {
    subcontractor_detail::ProjectAssignment assignment;
    EXPECT_EQ(assignmentRightLines(assignment), std::make_pair(QString(), QStringLiteral("—")));
    assignment.assignedFrom = QDateTime(QDate(2024, 3, 4), QTime(0, 0));
    EXPECT_EQ(assignmentRightLines(assignment), std::make_pair(QString(), QStringLiteral("04/03/2024")));
    assignment.agreedAmount = 1500;
    EXPECT_EQ(assignmentRightLines(assignment),
              std::make_pair(QStringLiteral("Agreed: £1,500.00"), QStringLiteral("04/03/2024")));
}

// Setting a subcontractor aside from its page: it leaves the list's active view for its inactive one, its
// audit trail says so, and "Make Active" takes it back.
TEST_F(SubcontractorDetailTest, ASubcontractorIsMadeInactiveAndActiveAgainFromItsPage) {
    const Subcontractor s = store(soleTrader(QStringLiteral("Tom"), QStringLiteral("Hale")));
    // The current link puts the subcontractor in the list's active view before it is deactivated.
    link(s, 20);
    open(*s.id);
    auto* toggle = m_screen->findChild<QPushButton*>(QStringLiteral("detail-active-toggle"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->text(), QStringLiteral("Make Inactive"));
    // The handler is registered before click(), which opens the confirmation dialog. The handler
    // confirms it through its "confirm-delete" button.
    whenModal(
        [](QWidget* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("confirm-delete"))->click(); });
    toggle->click();
    EXPECT_FALSE(m_screen->detail()->subcontractor.isActive);
    EXPECT_EQ(toggle->text(), QStringLiteral("Make Active"));
    // auditEntries lists the latest entry first; value(0) gives a default entry when the list is
    // empty.
    EXPECT_EQ(m_screen->detail()->auditEntries.value(0).action, QStringLiteral("deactivated"));

    // A fresh list screen reads the database itself. The wait is for the empty placeholder, since
    // the only subcontractor is now inactive and the default view shows none.
    SubcontractorListScreen list(context());
    list.show();
    ASSERT_TRUE(QTest::qWaitFor(
        [&list] { return list.findChild<QWidget*>(QStringLiteral("subcontractors-empty")); }));
    EXPECT_EQ(list.shownCount(), 0);
    auto* status = list.findChild<VxDropdown*>(QStringLiteral("subcontractor-status"));
    ASSERT_NE(status, nullptr);
    status->setCurrentIndex(status->findText(QStringLiteral("Inactive")));
    // Emitting valueChosen makes the list apply the status filter as it would for a user's choice.
    emit status->valueChosen(status->currentData());
    EXPECT_EQ(list.shownCount(), 1);

    toggle->click(); // taking it back is not asked
    EXPECT_TRUE(m_screen->detail()->subcontractor.isActive);
    EXPECT_EQ(m_screen->detail()->auditEntries.value(0).action, QStringLiteral("reactivated"));
}

} // namespace
} // namespace vexlow::test
