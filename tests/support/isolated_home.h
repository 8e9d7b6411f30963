#pragma once

#include <QTemporaryDir>

namespace vexlow::test {

// Points HOME and the XDG folders at a fresh temporary folder for the whole test process,
// so no test ever touches a real user's files, and names the application as the host does.
class IsolatedHome {
public:
    IsolatedHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace vexlow::test
