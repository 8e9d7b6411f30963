#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

namespace vexlow {

// A stream reader over one workbook part that refuses what a workbook never holds: a document type
// declaration (the door to entity expansion and external entities) and malformed XML.
class XlsxXmlReader {
public:
    XlsxXmlReader(const QByteArray& xml, QString partName);

    // The next start element, or false at the end of the part.
    bool nextStartElement();
    // True when the reader stands on the end of the element named `name`.
    bool isEndOf(QLatin1String name) const;
    // Reads on to the next token; false at the end of the part. Throws for a refused or broken part.
    bool next();

    QStringView name() const { return m_reader.name(); }
    QString attribute(QLatin1String name) const;
    // The value of the attribute with this local name in any namespace ("r:id").
    QString namespacedAttribute(QLatin1String localName) const;
    bool isStartElement() const { return m_reader.isStartElement(); }
    bool isCharacters() const { return m_reader.isCharacters(); }
    QStringView text() const { return m_reader.text(); }
    // The text of the current element, with its child elements' text.
    QString elementText();

private:
    void check();

    QXmlStreamReader m_reader;
    QString m_partName;
};

} // namespace vexlow
