#pragma once

#include <QIcon>

namespace vexlow::icons {

// Icons of the data-management tab and the bundle dialogs; buttons tint them to their label colour.
QIcon backup();
QIcon restore();
QIcon download();
QIcon lock();
QIcon upload();
QIcon deleteForever();

} // namespace vexlow::icons
