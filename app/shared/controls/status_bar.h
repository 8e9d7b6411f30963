#pragma once

#include <QWidget>

class QLabel;

namespace vexlow {

// The strip along the bottom of the shell: the product line on the left, context on the right.
class StatusBar final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 22;

    explicit StatusBar(const QString& rightText = {}, QWidget* parent = nullptr);

    void setRightText(const QString& text);
    QString rightText() const;

private:
    QLabel* m_right;
};

} // namespace vexlow
