#pragma once

#include <QWidget>

namespace vexlow {

// Stands in for a screen that this build does not offer yet: its title and a short note.
class ScreenPlaceholder final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenPlaceholder)

public:
    explicit ScreenPlaceholder(const QString& title, QWidget* parent = nullptr);
};

} // namespace vexlow
