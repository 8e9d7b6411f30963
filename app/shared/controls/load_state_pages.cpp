#include "shared/controls/load_state_pages.h"

#include "shared/controls/busy_indicator.h"
#include "shared/controls/plain_text.h"

#include <QLabel>

namespace vexlow {

LoadStatePages::LoadStatePages(const QString& name, QWidget* parent)
    : QStackedWidget(parent), m_name(name), m_busy(busyIndicator(name + QStringLiteral("-loading"))),
      // A failure's message may quote stored text: shown as written, never as markup.
      m_error(plainLabel()) {
    m_error->setObjectName(name + QStringLiteral("-error"));
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setWordWrap(true);
    addWidget(m_busy);
    addWidget(m_error);
}

void LoadStatePages::showBusy() {
    dropContent();
    setCurrentWidget(m_busy);
}

void LoadStatePages::showError(const QString& text) {
    dropContent();
    m_error->setText(text);
    setCurrentWidget(m_error);
}

void LoadStatePages::showContent(QWidget* content) {
    dropContent();
    m_content = content;
    m_content->setObjectName(m_name + QStringLiteral("-content"));
    addWidget(m_content);
    setCurrentWidget(m_content);
}

// The old page may be running the very callback that led here, so it is deleted later.
void LoadStatePages::dropContent() {
    if (!m_content)
        return;
    removeWidget(m_content);
    m_content->deleteLater();
    m_content = nullptr;
}

} // namespace vexlow
