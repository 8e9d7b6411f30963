#pragma once

#include "core/reporting/calculator_form.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace vexlow {

class AnnualPayField;
class VxDropdown;
class VxTextField;

// The left column of the Calculator tab: the "Reset" and "Save" toolbar over the scrolling form of six
// groups. It keeps the form's texts as typed, shows or hides the rows that depend on them and shows the
// rate's annual equivalent under it; what else the texts mean is the tab's business.
class CalculatorFormColumn final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 380;

    // `companyName` is shown beside "Use company defaults"; none when no company is active.
    explicit CalculatorFormColumn(const std::optional<QString>& companyName, QWidget* parent = nullptr);

    const CalculatorForm& form() const { return m_form; }
    // Shows `form` in every field and rebuilds the bonus lines; emits nothing.
    void setForm(const CalculatorForm& form);

    bool usesCompanyDefaults() const;
    // Sets the check box without asking for the defaults.
    void setUsesCompanyDefaults(bool uses);
    void setSaveEnabled(bool enabled);

    // The note under the SSP daily rate names the weekly rate in force; until told, the standard one.
    void showSspWeeklyRate(double weeklyRate);

    // "Gaffer Build..." for a long name, "No company selected" without one.
    static QString companyCaption(const std::optional<QString>& companyName);
    // "SSP: lower of £123.25/week or 80% of average weekly earnings. ..."
    static QString sspNote(double weeklyRate);

signals:
    // An input changed in a way that changes the cost.
    void formEdited();
    // "Use company defaults" was ticked.
    void defaultsRequested();
    void resetRequested();
    void saveRequested();

private:
    struct TextBinding {
        VxTextField* field;
        QString CalculatorForm::*member;
        bool currency;
    };
    struct ChoiceBinding {
        VxDropdown* dropdown;
        QString CalculatorForm::*member;
    };

    QWidget* toolbar();
    QWidget* formGroups(const std::optional<QString>& companyName);
    QWidget* row(const QString& label, QWidget* control);
    VxTextField* textField(const char* name, QString CalculatorForm::*member, bool currency);
    VxDropdown* choice(const char* name, const QList<std::pair<QVariant, QString>>& items,
                       QString CalculatorForm::*member);
    QWidget* bonusGroupContent();
    void rebuildBonusRows();
    // Shows the rows the texts call for and the rate's annual equivalent.
    void refreshDependents();

    CalculatorForm m_form;
    QList<TextBinding> m_texts;
    QList<ChoiceBinding> m_choices;
    QPushButton* m_save = nullptr;
    QCheckBox* m_useDefaults = nullptr;
    AnnualPayField* m_annualPay = nullptr;
    QWidget* m_payPeriodRow = nullptr;
    QWidget* m_multiplierRow = nullptr;
    QWidget* m_entitlementRow = nullptr;
    QWidget* m_pensionLowerRow = nullptr;
    QWidget* m_pensionUpperRow = nullptr;
    QLabel* m_sspNote = nullptr;
    QVBoxLayout* m_bonusRows = nullptr;
};

} // namespace vexlow
