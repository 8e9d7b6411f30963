#pragma once

#include <QWidget>

namespace vexlow {

class PlatformServices;

// The fixed summary of the statutory sick pay rules, with a link to the government's guidance for
// employers, opened in the external browser.
class SspGuidance final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kGuidanceUrl = QStringLiteral("https://www.gov.uk/employers-sick-pay");

    explicit SspGuidance(PlatformServices& platform, QWidget* parent = nullptr);
};

} // namespace vexlow
