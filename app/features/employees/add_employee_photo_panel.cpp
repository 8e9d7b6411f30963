/*
 * Shows the draft's photo, or a placeholder, in a fixed-size clickable frame with buttons to pick
 * or remove one. Clicking the frame or the pick button runs the replaceable chooser. A choice or a
 * removal is written to the draft's pendingPhoto and photoRemoved. refresh then asks shownPhoto
 * which file now applies, pushes it into the frame and the button labels, and changed is emitted.
 * No file is copied here; only paths are recorded.
 */
#include "features/employees/add_employee_photo_panel.h"

#include "shared/controls/plain_text.h"
#include "shared/theme/app_icons.h"
#include "shared/theme/app_theme.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexlow {
namespace {

// The clickable portrait: the photo cropped to fill the frame, or a placeholder inviting one.
class PhotoFrame final : public QAbstractButton {
public:
    // StrongFocus lets Tab reach the frame; paintEvent then draws a 2-pixel blue border instead of
    // the 1-pixel grey one.
    PhotoFrame() {
        setObjectName(QStringLiteral("photo-frame"));
        setFixedSize(AddEmployeePhotoPanel::kFrameWidth, AddEmployeePhotoPanel::kFrameHeight);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

    void setPhoto(const std::optional<QString>& path) {
        // m_hasPhoto records that a path was given even when the pixmap fails to load. In that
        // case paintEvent draws neither photo nor placeholder, leaving the frame white inside its
        // border.
        m_photo = path ? QPixmap(*path) : QPixmap();
        m_hasPhoto = path.has_value();
        setToolTip(path ? plainToolTip(QFileInfo(*path).fileName()) : QString());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect inner = rect().adjusted(1, 1, -1, -1);
        painter.fillRect(rect(), QColor(AppTheme::kWhite));
        if (!m_photo.isNull())
            drawPhoto(painter, inner);
        else if (!m_hasPhoto)
            drawPlaceholder(painter, inner);
        painter.setPen(
            QPen(QColor(hasFocus() ? AppTheme::kBrandBlue : AppTheme::kBorderGrey), hasFocus() ? 2 : 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    // Scales the photo to cover the area while keeping its shape, then crops the overflow equally
    // from both sides. For example, a 400×300 photo in a 158×198 area scales to about 264×198, and
    // the source rectangle starts at x = 53, y = 0.
    void drawPhoto(QPainter& painter, const QRect& area) const {
        const QPixmap scaled =
            m_photo.scaled(area.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        const QRect source((scaled.width() - area.width()) / 2, (scaled.height() - area.height()) / 2,
                           area.width(), area.height());
        painter.drawPixmap(area, scaled, source);
    }

    void drawPlaceholder(QPainter& painter, const QRect& area) const {
        const QColor grey(AppTheme::kHintGrey);
        const int iconSize = 48;
        // The icon sits just above the area's vertical centre, and both captions are placed below
        // its bottom edge.
        const QRect iconRect(area.center().x() - iconSize / 2, area.center().y() - iconSize, iconSize,
                             iconSize);
        painter.drawPixmap(iconRect, icons::tinted(icons::person(), iconSize, grey));
        painter.setPen(QColor(AppTheme::kSecondaryText));
        painter.setFont(AppTheme::uiFont(12));
        painter.drawText(QRect(area.left(), iconRect.bottom() + 8, area.width(), 18), Qt::AlignCenter,
                         QStringLiteral("Add Photo"));
        painter.setPen(grey);
        painter.setFont(AppTheme::uiFont(10));
        painter.drawText(QRect(area.left(), iconRect.bottom() + 26, area.width(), 16), Qt::AlignCenter,
                         QStringLiteral("JPG / PNG"));
    }

    QPixmap m_photo;
    bool m_hasPhoto = false;
};

// Several files may be chosen; pickPhoto uses only the first.
QStringList chooseWithDialog(QWidget* parent) {
    return QFileDialog::getOpenFileNames(parent, QStringLiteral("Choose Photo"), QString(),
                                         QStringLiteral("Images (*.jpg *.jpeg *.png)"));
}

QPushButton* panelButton(const QString& objectName) {
    auto* button = new QPushButton;
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    button->setFixedWidth(AddEmployeePhotoPanel::kFrameWidth);
    return button;
}

} // namespace

AddEmployeePhotoPanel::AddEmployeePhotoPanel(EmployeeDraft& draft, const std::optional<QString>& storedPhoto,
                                             QWidget* parent)
    : QWidget(parent), m_draft(draft), m_storedPhoto(storedPhoto), m_chooser(chooseWithDialog),
      m_frame(new PhotoFrame), m_pick(panelButton(QStringLiteral("photo-pick"))),
      m_remove(panelButton(QStringLiteral("photo-remove"))) {
    m_pick->setIcon(icons::uploadOutline());
    m_remove->setText(QStringLiteral("Remove"));
    m_remove->setIcon(
        QIcon(icons::tinted(icons::trashOutline(), m_remove->iconSize().width(), QColor(AppTheme::kWhite))));
    AppTheme::setButtonKind(m_remove, AppTheme::ButtonKind::Danger);
    connect(m_frame, &QAbstractButton::clicked, this, &AddEmployeePhotoPanel::pickPhoto);
    connect(m_pick, &QPushButton::clicked, this, &AddEmployeePhotoPanel::pickPhoto);
    connect(m_remove, &QPushButton::clicked, this, &AddEmployeePhotoPanel::removePhoto);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_frame);
    layout->addWidget(m_pick);
    layout->addWidget(m_remove);
    layout->addStretch();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    refresh();
}

void AddEmployeePhotoPanel::setPhotoChooser(PhotoChooser chooser) {
    m_chooser = std::move(chooser);
}

void AddEmployeePhotoPanel::pickPhoto() {
    // Cancelling returns an empty list, which leaves the draft untouched and emits nothing.
    const QStringList chosen = m_chooser(this);
    if (chosen.isEmpty())
        return;
    m_draft.pendingPhoto = chosen.first();
    // A new choice overrides an earlier removal, so the pending file is what shownPhoto reports.
    m_draft.photoRemoved = false;
    refresh();
    emit changed();
}

std::optional<QString> AddEmployeePhotoPanel::shownPhoto() const {
    if (m_draft.pendingPhoto)
        return m_draft.pendingPhoto;
    // The stored photo counts only while it has not been removed and its file still exists on
    // disk.
    if (!m_draft.photoRemoved && m_storedPhoto && QFileInfo::exists(*m_storedPhoto))
        return m_storedPhoto;
    return std::nullopt;
}

void AddEmployeePhotoPanel::removePhoto() {
    m_draft.pendingPhoto.reset();
    // Dropping the pending file alone would let the stored photo show again; setting the flag
    // hides that too.
    m_draft.photoRemoved = true;
    refresh();
    emit changed();
}

void AddEmployeePhotoPanel::refresh() {
    const std::optional<QString> photo = shownPhoto();
    // The cast holds because the constructor always creates m_frame as a PhotoFrame.
    static_cast<PhotoFrame*>(m_frame)->setPhoto(photo);
    m_pick->setText(photo ? QStringLiteral("Change") : QStringLiteral("Add Photo"));
    // Remove is only offered when some photo is shown.
    m_remove->setVisible(photo.has_value());
}

} // namespace vexlow
