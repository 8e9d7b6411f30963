#pragma once

#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QLabel;

namespace vexlow {

// The row at the top of a full-window page: an optional back button, the title, and the page's own
// actions at the right-hand end.
class PageHeader final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageHeader)

public:
    enum class Look {
        Band,  // a navy bar: a white title, the back arrow alone
        Plain, // on the page's face: a larger title, the arrow labelled "Back"
    };

    PageHeader(const QString& title, Look look, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_title; }
    // Puts the back button before the title; pressing it emits backRequested().
    QAbstractButton* addBackButton();
    void addAction(QWidget* action);

signals:
    void backRequested();

private:
    Look m_look;
    QHBoxLayout* m_layout;
    QLabel* m_title;
};

} // namespace vexlow
