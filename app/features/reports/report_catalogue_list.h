#pragma once

#include <QListView>
#include <optional>

namespace vexlow {

// The left panel's list of the report catalogue: each entry with its icon, title and, smaller, its
// description; the headings "PRICING" and "VISUAL REPORTS" before their entries. The chosen entry carries an
// accent bar on its left and a bold title. A click chooses an entry; from the keyboard the list takes
// focus with Tab, Up and Down move through the entries (passing over the heading) and choose as they go.
class ReportCatalogueList final : public QListView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportCatalogueList)

public:
    static constexpr int kEntryHeight = 46;
    static constexpr int kHeadingHeight = 30;

    explicit ReportCatalogueList(QWidget* parent = nullptr);

    std::optional<int> chosenId() const { return m_chosenId; }
    // Chooses the entry with `id` as a click would.
    void choose(int id);
    // The entry ids and the heading (none) in display order, as the list shows them.
    QList<std::optional<int>> rowIds() const;

signals:
    void reportChosen(int id);

private:
    void chooseRow(const QModelIndex& index);

    std::optional<int> m_chosenId;
};

} // namespace vexlow
