#pragma once

#include "core/employment/employee_save_service.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QPushButton;

namespace vexlow {

// The portrait frame of the wizard's first step with its "Add Photo"/"Change" and "Remove" buttons.
// A chosen file only becomes the draft's pending photo; it is copied when the employee is saved.
class AddEmployeePhotoPanel final : public QWidget {
    Q_OBJECT

public:
    // Asks the user for image files; an empty list when they cancel.
    using PhotoChooser = std::function<QStringList(QWidget* parent)>;

    static constexpr int kFrameWidth = 160;
    static constexpr int kFrameHeight = 200;

    AddEmployeePhotoPanel(EmployeeDraft& draft, const std::optional<QString>& storedPhoto,
                          QWidget* parent = nullptr);

    void setPhotoChooser(PhotoChooser chooser);
    void pickPhoto();
    // The file shown: the pending photo, else the stored one while kept and present; none shows the
    // placeholder.
    std::optional<QString> shownPhoto() const;

signals:
    void changed();

private:
    void removePhoto();
    void refresh();

    EmployeeDraft& m_draft;
    std::optional<QString> m_storedPhoto;
    PhotoChooser m_chooser;
    QAbstractButton* m_frame;
    QPushButton* m_pick;
    QPushButton* m_remove;
};

} // namespace vexlow
