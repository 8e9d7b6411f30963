#pragma once

#include <QWidget>

class QLabel;

namespace vexlow {

class PlatformServices;

// The summary of the statutory sick pay rules, naming the weekly rate in force, with a link to the
// government's guidance for employers, opened in the external browser.
class SspGuidance final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kGuidanceUrl = QStringLiteral("https://www.gov.uk/employers-sick-pay");

    // Names the standard weekly rate until told the company's.
    explicit SspGuidance(PlatformServices& platform, QWidget* parent = nullptr);

    void showWeeklyRate(double weeklyRate);
    static QString rulesText(double weeklyRate);

private:
    QLabel* m_rules;
};

} // namespace vexlow
