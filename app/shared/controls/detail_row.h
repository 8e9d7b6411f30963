#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QWidget>
#include <functional>

class QLabel;

namespace vexlow {

// A label and its value side by side, as the detail tabs list facts.
class DetailRow final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLabelWidth = 160;

    DetailRow(const QString& label, const QString& value, QWidget* parent = nullptr);
    DetailRow(const QString& label, QWidget* value, QWidget* parent = nullptr);

    QString label() const;
    // The value's text; empty when the value is not plain text.
    QString value() const;

private:
    QLabel* m_label;
    QWidget* m_value;
};

// "1 note", "3 notes".
QString countText(qsizetype count, const QString& singular);

// A read-only list of plain values; the display text of each row comes from `describe`. Delegates
// reach the values through at().
template <typename T> class ValueListModel final : public QAbstractListModel {
public:
    ValueListModel(QList<T> values, std::function<QString(const T&)> describe, QObject* parent = nullptr)
        : QAbstractListModel(parent), m_values(std::move(values)), m_describe(std::move(describe)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_values.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole ? QVariant(m_describe(at(index.row()))) : QVariant();
    }
    const T& at(int row) const { return m_values.at(row); }

private:
    QList<T> m_values;
    std::function<QString(const T&)> m_describe;
};

} // namespace vexlow
