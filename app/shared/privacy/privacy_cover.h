#pragma once

#include <functional>

#include <QWidget>

class QLabel;
class QPushButton;

namespace vexlow {

// The opaque navy layer with the eye-off icon, the title and either the hint or the "OPEN" button.
class PrivacyCover final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrivacyCover)

public:
    explicit PrivacyCover(QWidget* parent);

    void setOpenShown(bool shown);
    QPushButton* openButton() const { return m_open; }
    // Fades the layer in over 200 ms.
    // Fades the cover in; `shown` runs once it is fully opaque.
    void fadeIn(std::function<void()> shown);

signals:
    void openClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter or Return on the shown button (which a plain push button ignores) opens, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_hint;
    QPushButton* m_open;
};

} // namespace vexlow
