#pragma once

#include "platform/platform_services.h"
#include "platform/update_client.h"

#include <QDialog>
#include <functional>

class QLabel;

namespace vexlow {

using UrlOpener = std::function<PlatformResult(const QUrl&)>;

// The update client's own window: up to date, a newer version with a button to its page (only for an
// http(s) page), or why the check failed.
class UpdateDialog final : public QDialog {
    Q_OBJECT

public:
    UpdateDialog(const UpdateCheckOutcome& outcome, UrlOpener openUrl, QWidget* parent = nullptr);

private:
    QWidget* buttonRow(const UpdateCheckOutcome& outcome);
    void openReleasePage(const QUrl& page);

    UrlOpener m_openUrl;
    QLabel* m_message;
};

// Opens an UpdateDialog over the active window without blocking; it deletes itself when closed.
void showUpdateDialog(const UpdateCheckOutcome& outcome, UrlOpener openUrl);

} // namespace vexlow
