#pragma once

#include <QIcon>

// The icons of the employee list that the shared set does not have yet; shapes in black, to be tinted.
namespace vexlow::icons {

QIcon personAdd();
QIcon barChart();
QIcon infoCircle();
QIcon graduationCap();

} // namespace vexlow::icons
