#pragma once

#include <QWidget>

class QLabel;

namespace vexlow {

// Full-width navy bar: the title on the left, an optional action at the right end.
class SectionHeader final : public QWidget {
    Q_OBJECT

public:
    explicit SectionHeader(const QString& title, QWidget* action = nullptr, QWidget* parent = nullptr);

    QString title() const;

private:
    QLabel* m_title;
};

} // namespace vexlow
