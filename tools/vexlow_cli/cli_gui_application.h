#pragma once

#include <QGuiApplication>
#include <memory>

namespace vexlow::cli {

// Documents are laid out with the typeface through Qt Gui, which needs an application object; without a
// display the offscreen platform serves, unless the caller chose one. Only the commands that write a PDF
// start it.
std::unique_ptr<QGuiApplication> startGuiApplication();

} // namespace vexlow::cli
