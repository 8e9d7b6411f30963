#pragma once

#include <QList>
#include <QWidget>

namespace vexlow {

class AppState;
class CompanySelector;
class SidebarItem;

// The 180-pixel column on the left: company selector, the navigation entries, "Settings" at the foot.
class Sidebar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Sidebar)

public:
    explicit Sidebar(AppState& state, QWidget* parent = nullptr);
    void setSelectedIndex(int index);
    void refreshCompanies();

signals:
    void indexChosen(int index);
    void companiesChosen();
    void settingsChosen();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CompanySelector* m_selector;
    QList<SidebarItem*> m_indexed;
};

} // namespace vexlow
