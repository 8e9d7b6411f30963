/*
 * Checks PageHeader in both looks. The back button emits backRequested when clicked and sits left
 * of the title, which in turn sits left of any added action.
 */
#include "shared/controls/page_header.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace vexlow {
namespace {

TEST(PageHeader, TheBackButtonAsksToGoBackAndStandsBeforeTheTitle) {
    for (const PageHeader::Look look : {PageHeader::Look::Band, PageHeader::Look::Plain}) {
        PageHeader header(QStringLiteral("Settings"), look);
        auto* action = new QLabel(QStringLiteral("action"));
        header.addAction(action);
        // The back button is added after the action, yet it still ends up first.
        QAbstractButton* back = header.addBackButton();
        header.resize(400, header.sizeHint().height());
        header.show();
        QSignalSpy requests(&header, &PageHeader::backRequested);

        QTest::mouseClick(back, Qt::LeftButton);
        EXPECT_EQ(requests.count(), 1);
        EXPECT_LT(back->x(), header.titleLabel()->x());
        EXPECT_LT(header.titleLabel()->x(), action->x());
    }
}

} // namespace
} // namespace vexlow
