#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vexlow {

// Asks where to write a file: the dialog's title and the suggested file name; empty when cancelled.
using SaveFileChooser =
    std::function<QString(QWidget* parent, const QString& title, const QString& suggestedName)>;
// Asks for one file to read, of any type; empty when cancelled.
using OpenFileChooser = std::function<QString(QWidget* parent, const QString& title)>;

// The platform's file dialogs, starting in the user's documents folder; any file type, no extension added.
QString chooseSaveFileWithDialog(QWidget* parent, const QString& title, const QString& suggestedName);
QString chooseOpenFileWithDialog(QWidget* parent, const QString& title);

} // namespace vexlow
