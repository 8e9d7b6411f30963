/*
 * Builds the logo picker row: a fixed-size preview, a choose button and a remove button, all kept
 * in step by setPath, the one place that stores the path and updates what the three widgets show.
 * Choosing a file copies it with copyLogoIntoDocuments and hands the copy's path to setPath. If
 * the copy fails, a notice is shown and the current path stays. Remove only clears the path held
 * here.
 */
#include "features/settings/logo_field.h"

#include "core/files/company_logo.h"
#include "shared/controls/notice_bar.h"
#include "shared/theme/app_icons.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace vexlow {

LogoField::LogoField(const std::optional<QString>& path, QWidget* parent)
    : QWidget(parent), m_preview(new QLabel), m_choose(new QPushButton),
      m_remove(new QPushButton(QStringLiteral("Remove"))) {
    m_preview->setObjectName(QStringLiteral("logo-preview"));
    m_preview->setFixedSize(kPreviewWidth, kPreviewHeight);
    m_preview->setAlignment(Qt::AlignCenter);
    m_choose->setObjectName(QStringLiteral("logo-choose"));
    m_choose->setIcon(icons::image());
    m_remove->setObjectName(QStringLiteral("logo-remove"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_preview);
    layout->addWidget(m_choose);
    layout->addWidget(m_remove);
    layout->addStretch(1);

    connect(m_choose, &QPushButton::clicked, this, &LogoField::chooseFile);
    connect(m_remove, &QPushButton::clicked, this, [this] { setPath(std::nullopt); });
    // An empty string becomes no path, so a blank stored value shows "Upload Logo" with no Remove
    // button rather than "Change".
    setPath(path && !path->isEmpty() ? path : std::nullopt);
}

void LogoField::chooseFile() {
    const QString chosen =
        QFileDialog::getOpenFileName(this, QStringLiteral("Choose company logo"), QString(),
                                     QStringLiteral("Images (*.png *.jpg *.jpeg)"));
    // A cancelled dialog gives an empty string, and the exists check drops a file that has gone
    // since it was chosen; both leave the current logo as it is.
    if (chosen.isEmpty() || !QFileInfo::exists(chosen))
        return;
    try {
        // The path returned by the copy, not the chosen file's path, becomes the field's path.
        setPath(copyLogoIntoDocuments(chosen, QDateTime::currentMSecsSinceEpoch()));
    } catch (const std::exception& error) {
        NoticeBar::of(this)->show(QStringLiteral("Logo upload failed: ") + QString::fromUtf8(error.what()),
                                  NoticeBar::kStandardMs);
    }
}

void LogoField::setPath(const std::optional<QString>& path) {
    m_path = path;
    // A path whose file is missing or unreadable gives a null pixmap: the preview is hidden, but
    // the path is kept, so the button still reads "Change" and Remove stays visible.
    const QPixmap image = path && QFileInfo::exists(*path) ? QPixmap(*path) : QPixmap();
    // KeepAspectRatio fits, for example, a 400×100 image into the 80×40 box as 80×20, centred by
    // the label's alignment.
    m_preview->setPixmap(image.isNull() ? QPixmap()
                                        : image.scaled(kPreviewWidth, kPreviewHeight, Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation));
    m_preview->setVisible(!image.isNull());
    m_choose->setText(path ? QStringLiteral("Change") : QStringLiteral("Upload Logo"));
    m_remove->setVisible(path.has_value());
}

} // namespace vexlow
