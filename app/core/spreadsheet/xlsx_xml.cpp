/*
 * Wraps QXmlStreamReader for one workbook part. After every read it checks whether the reader
 * stands on a document type declaration or has hit an XML error, and in either case throws
 * InvalidArgumentError naming the part. Callers walk the part with next or nextStartElement and
 * read attributes and text at the current position.
 */
#include "core/spreadsheet/xlsx_xml.h"

#include "core/errors.h"

namespace vexlow {

XlsxXmlReader::XlsxXmlReader(const QByteArray& xml, QString partName)
    : m_reader(xml), m_partName(std::move(partName)) {
    // With namespace processing off, elements and attributes keep their prefixes as written, which
    // is what namespacedAttribute matches against.
    m_reader.setNamespaceProcessing(false);
}

void XlsxXmlReader::check() {
    if (m_reader.tokenType() == QXmlStreamReader::DTD)
        throw InvalidArgumentError(
            QStringLiteral("The workbook is refused: its part %1 declares a document type, which workbooks "
                           "never need and which can hide entity tricks.")
                .arg(m_partName));
    if (m_reader.hasError())
        throw InvalidArgumentError(
            QStringLiteral("The workbook is damaged: its part %1 is not valid XML (%2).")
                .arg(m_partName, m_reader.errorString()));
}

bool XlsxXmlReader::next() {
    m_reader.readNext();
    // The check runs after each single step, so a DTD token throws as soon as it is reached.
    check();
    return !m_reader.atEnd();
}

bool XlsxXmlReader::nextStartElement() {
    while (next()) {
        if (m_reader.isStartElement())
            return true;
    }
    return false;
}

bool XlsxXmlReader::isEndOf(QLatin1String name) const {
    return m_reader.isEndElement() && m_reader.name() == name;
}

QString XlsxXmlReader::attribute(QLatin1String name) const {
    return m_reader.attributes().value(name).toString();
}

QString XlsxXmlReader::namespacedAttribute(QLatin1String localName) const {
    for (const QXmlStreamAttribute& attribute : m_reader.attributes()) {
        const QStringView qualified = attribute.qualifiedName();
        const qsizetype colon = qualified.indexOf(QLatin1Char(':'));
        // "r:id" matches the local name "id", but an unprefixed "id" does not, because a colon is
        // required.
        if (colon >= 0 && qualified.mid(colon + 1) == localName)
            return attribute.value().toString();
    }
    return {};
}

QString XlsxXmlReader::elementText() {
    // IncludeChildElements joins the text of nested elements, so a string split into several runs
    // comes back whole.
    const QString text = m_reader.readElementText(QXmlStreamReader::IncludeChildElements);
    check();
    return text;
}

} // namespace vexlow
