#pragma once

#include "features/subcontractors/subcontractor_detail_queries.h"

#include <QList>

class QListView;

namespace vexlow {

// The notes newest first, each a box with its time above the text.
QListView* subcontractorNotesList(const QList<subcontractor_detail::Note>& notes);

} // namespace vexlow
