/*
 * Provides the default file choosers, which open the platform's save or open dialog in the user's
 * documents folder. The save dialog starts with the suggested name already joined onto that
 * folder.
 */
#include "features/settings/data_management_file_choosers.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace vexlow {
namespace {

QString documentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

QString chooseSaveFileWithDialog(QWidget* parent, const QString& title, const QString& suggestedName) {
    return QFileDialog::getSaveFileName(parent, title, QDir(documentsFolder()).filePath(suggestedName));
}

QString chooseOpenFileWithDialog(QWidget* parent, const QString& title) {
    return QFileDialog::getOpenFileName(parent, title, documentsFolder());
}

} // namespace vexlow
