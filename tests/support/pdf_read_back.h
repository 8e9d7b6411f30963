#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace vexlow::test {

// The document's text as pdftotext reads it (with -layout: columns kept on their lines); pages end in "\f".
QString pdfText(const QByteArray& pdf, bool layout = true);
// pdffonts' table of the fonts the document uses.
QString pdfFonts(const QByteArray& pdf);
// pdfimages' list of the images the document holds.
QString pdfImages(const QByteArray& pdf);
int pageCount(const QString& text);

// Each text found after the one before; the failure names the first missing one.
void expectInOrder(const QString& text, std::initializer_list<const char*> parts);

} // namespace vexlow::test
