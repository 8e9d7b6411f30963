#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QPushButton;

namespace vexlow {

// Strip of numbered step titles ("1. Personal"), the current one highlighted. The steps can be clicked
// only when the wizard allows jumping between them.
class WizardSteps final : public QWidget {
    Q_OBJECT

public:
    WizardSteps(const QStringList& titles, int current = 0, bool clickable = true, QWidget* parent = nullptr);

    int currentStep() const { return m_current; }
    void setCurrentStep(int index);

signals:
    void stepClicked(int index);

private:
    QList<QPushButton*> m_steps;
    int m_current = -1;
};

} // namespace vexlow
