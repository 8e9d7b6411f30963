/*
 * Builds label and value rows: the text constructor wraps the value in a selectable, wrapping
 * label and delegates to the widget constructor, which pairs it with a fixed-width grey label;
 * countText builds a count phrase.
 */
#include "shared/controls/detail_row.h"

#include "shared/controls/plain_text.h"

#include <QHBoxLayout>
#include <QLabel>

namespace vexlow {
namespace {

QLabel* valueLabel(const QString& text) {
    auto* label = plainLabel(text);
    label->setObjectName(QStringLiteral("detail-value"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

DetailRow::DetailRow(const QString& label, const QString& value, QWidget* parent)
    : DetailRow(label, valueLabel(value), parent) {}

DetailRow::DetailRow(const QString& label, QWidget* value, QWidget* parent)
    : QWidget(parent), m_label(plainLabel(label)), m_value(value) {
    m_label->setObjectName(QStringLiteral("detail-label"));
    m_label->setFixedWidth(kLabelWidth);
    m_label->setStyleSheet(QStringLiteral("color: #444444; font-size: 11px;"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // Top alignment keeps the label level with the first line when a wrapped value grows taller.
    layout->addWidget(m_label, 0, Qt::AlignTop);
    layout->addWidget(value, 1);
}

QString DetailRow::label() const {
    return m_label->text();
}

QString DetailRow::value() const {
    const auto* text = qobject_cast<const QLabel*>(m_value);
    return text ? text->text() : QString();
}

QString countText(qsizetype count, const QString& singular) {
    // Only a count of exactly 1 drops the "s": 0 gives "0 notes", 1 gives "1 note", 2 gives "2
    // notes"; the plural is always the singular plus "s".
    return QString::number(count) + QLatin1Char(' ') + singular +
           (count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace vexlow
