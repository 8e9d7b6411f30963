#pragma once

#include <QStringList>
#include <initializer_list>

namespace vexlow::test {

// A list of texts written as UTF-8 literals, for expectations about headers and cells.
inline QStringList strings(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

} // namespace vexlow::test
