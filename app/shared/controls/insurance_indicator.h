#pragma once

#include "core/models/insurance_status.h"

#include <QColor>
#include <QIcon>
#include <QWidget>

namespace vexlow {

// How a cover's status is drawn: its word, one colour for word and icon, and the icon.
struct InsuranceLook {
    QString word;
    QColor colour;
    QIcon icon;
};

InsuranceLook insuranceLook(InsuranceStatus status);

// Draws the indicator at the left of `area`, centred vertically, for delegates of long lists.
void paintInsuranceIndicator(QPainter* painter, const QRect& area, InsuranceStatus status);

// A cover's status as a small icon and word in one colour: grey "None", green "Valid", amber
// "Expiring", red "Expired".
class InsuranceIndicator final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kIconSize = 14;
    static constexpr int kGap = 4;

    explicit InsuranceIndicator(InsuranceStatus status, QWidget* parent = nullptr);

    InsuranceStatus status() const { return m_status; }
    QString text() const { return insuranceLook(m_status).word; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    InsuranceStatus m_status;
};

} // namespace vexlow
