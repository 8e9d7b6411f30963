#pragma once

#include <QWidget>

class QLabel;

namespace vexlow {

// The 28-pixel band across the top: logo, product name, the active company and the version.
class TitleBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TitleBar)

public:
    explicit TitleBar(QWidget* parent = nullptr);
    // Empty text hides the company part.
    void setCompanyName(const QString& name);
    QString companyText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_company;
};

} // namespace vexlow
