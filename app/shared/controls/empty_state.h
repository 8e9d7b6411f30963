#pragma once

#include <QIcon>
#include <QWidget>
#include <functional>

namespace vexlow {

// Centred placeholder for a list without entries: a grey icon, the message and an optional action.
class EmptyState final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kIconSize = 48;

    EmptyState(const QString& message, const QIcon& icon, const QString& actionLabel = {},
               std::function<void()> action = {}, QWidget* parent = nullptr);
};

} // namespace vexlow
