#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QPushButton;

namespace vexlow {

// The company logo of the company page: a small preview when the file exists, "Upload Logo" or
// "Change" to copy a chosen image into the logo folder, and "Remove" to clear it. The company row
// changes only when the page is saved; removing leaves the copied file on disk.
class LogoField final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPreviewWidth = 80;
    static constexpr int kPreviewHeight = 40;

    explicit LogoField(const std::optional<QString>& path, QWidget* parent = nullptr);

    const std::optional<QString>& path() const { return m_path; }

private:
    void chooseFile();
    void setPath(const std::optional<QString>& path);

    std::optional<QString> m_path;
    QLabel* m_preview;
    QPushButton* m_choose;
    QPushButton* m_remove;
};

} // namespace vexlow
