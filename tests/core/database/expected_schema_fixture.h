#pragma once

#include "schema_snapshot_fixture.h"

// The schema a new database file must have, written out independently of the creation statements
// in the line forms of schema_snapshot_fixture.h.
namespace vexlow::test {

struct ExpectedTable {
    std::string name;
    Lines columns;     // in declaration order
    Lines foreignKeys; // any order
};

const std::vector<ExpectedTable>& expectedTables();
const Lines& expectedIndexes();

} // namespace vexlow::test
