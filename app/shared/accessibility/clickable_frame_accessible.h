#pragma once

#include <QAccessibleWidget>

namespace vexlow {

class ClickableFrame;

// A ClickableFrame is a button to assistive technology, named by its accessible name or, without one, by
// the texts of the labels inside it ("Grace Kowalski, Developer"); its labels are part of that name, not
// objects of their own. A frame that leads nowhere is a plain group of what it holds.
class ClickableFrameAccessible final : public QAccessibleWidget {
public:
    explicit ClickableFrameAccessible(ClickableFrame* frame);

    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    bool isClickable() const;
};

} // namespace vexlow
