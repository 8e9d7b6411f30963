#include "record_rows_fixture.h"

#include "core/errors.h"
#include "core/models/row_reader.h"

#include <gtest/gtest.h>

namespace vexlow::test {
namespace {

TEST(RowReaderTest, BooleansAreTrueExactlyForOne) {
    const std::pair<QVariant, bool> cases[] = {
        {integer(1), true},  {1.0, true},         {integer(0), false},
        {QVariant(), false}, {integer(2), false}, {-1.0, false},
    };
    for (const auto& [stored, expected] : cases)
        EXPECT_EQ(rows::readBool(makeRow({{"flag", stored}}), "flag"), expected)
            << stored.toString().toStdString();
    EXPECT_FALSE(rows::readBool(Row(), "flag"));
}

TEST(RowReaderTest, IntegersInRealColumnsReadAsNumbersButRealsAreNotIds) {
    const Row row = makeRow({{"pay_rate", integer(12)}, {"company_id", 3.0}});
    EXPECT_EQ(rows::requireNumber(row, "pay_rate"), 12.0);
    EXPECT_THROW(rows::requireInteger(row, "company_id"), ConversionError);
}

} // namespace
} // namespace vexlow::test
