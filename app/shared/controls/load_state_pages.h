#pragma once

#include <QStackedWidget>

class QLabel;

namespace vexlow {

// The body of a panel that loads its data: the busy indicator, the error text or the content, one at a
// time. New content replaces the page it had; the pages are named "<name>-loading", "<name>-error" and
// "<name>-content".
class LoadStatePages final : public QStackedWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoadStatePages)

public:
    explicit LoadStatePages(const QString& name, QWidget* parent = nullptr);

    void showBusy();
    void showError(const QString& text);
    void showContent(QWidget* content);

private:
    void dropContent();

    QString m_name;
    QWidget* m_busy;
    QLabel* m_error;
    QWidget* m_content = nullptr;
};

} // namespace vexlow
