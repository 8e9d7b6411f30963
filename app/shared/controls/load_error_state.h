#pragma once

#include <QWidget>
#include <functional>

namespace vexlow {

// What a list or summary shows in place of its data when reading it failed altogether: a warning, what
// could not be loaded, the reason, and "Retry". An empty list or an all-clear would pass for real data.
// "Retry" calls `retry` on `owner` once the click is over, so that it may replace this very state.
class LoadErrorState final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoadErrorState)

public:
    static constexpr int kIconSize = 48;

    LoadErrorState(const QString& title, const QString& reason, QObject* owner, std::function<void()> retry,
                   QWidget* parent = nullptr);
};

} // namespace vexlow
