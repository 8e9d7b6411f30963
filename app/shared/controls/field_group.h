#pragma once

#include <QList>
#include <QWidget>

namespace vexlow {

// A titled box of form rows. Without rows it is nothing at all: hidden, so layouts give it no space.
class FieldGroup final : public QWidget {
    Q_OBJECT

public:
    FieldGroup(const QString& title, const QList<QWidget*>& rows, QWidget* parent = nullptr);

    bool isEmpty() const { return m_empty; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    bool m_empty;
};

} // namespace vexlow
