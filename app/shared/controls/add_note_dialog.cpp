#include "shared/controls/add_note_dialog.h"

#include "shared/controls/panels.h"
#include "shared/theme/app_theme.h"

#include <QAbstractTextDocumentLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace vexlow {
namespace {

constexpr int kDialogWidth = 520;
constexpr int kMinLines = 6;
constexpr int kMaxLines = 10;

// The field grows with its text from kMinLines to kMaxLines, then scrolls.
void fitToLines(QPlainTextEdit* edit) {
    const int lines =
        qBound(kMinLines, qRound(edit->document()->documentLayout()->documentSize().height()), kMaxLines);
    const QMargins margins = edit->contentsMargins();
    const int chrome = margins.top() + margins.bottom() + qRound(2 * edit->document()->documentMargin());
    edit->setFixedHeight(lines * edit->fontMetrics().lineSpacing() + chrome);
}

// Ctrl+Enter in the text saves; a plain Enter stays a line break.
class CtrlEnterFilter final : public QObject {
public:
    CtrlEnterFilter(std::function<void()> onCtrlEnter, QObject* parent)
        : QObject(parent), m_onCtrlEnter(std::move(onCtrlEnter)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && key->modifiers().testFlag(Qt::ControlModifier)) {
                m_onCtrlEnter();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onCtrlEnter;
};

QWidget* header() {
    auto* title = new QLabel(QStringLiteral("Add Note"));
    AppTheme::setTextStyle(title, AppTheme::TextStyle::Headline);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 8, 12, 8);
    row->addWidget(title);
    return colourBand("navy", row);
}

} // namespace

std::optional<QString> showAddNoteDialog(QWidget* context) {
    QDialog dialog(context);
    dialog.setObjectName(QStringLiteral("add-note-dialog"));
    dialog.setWindowTitle(QStringLiteral("Add Note"));
    dialog.setFixedWidth(kDialogWidth);

    auto* text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("note-text"));
    text->setPlaceholderText(QStringLiteral("Enter note here..."));
    text->setTabChangesFocus(true);
    QObject::connect(text->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                     text, [text] { fitToLines(text); });

    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("note-cancel"));
    auto* save = new QPushButton(QStringLiteral("Save Note"));
    save->setObjectName(QStringLiteral("note-save"));
    AppTheme::setButtonKind(save, AppTheme::ButtonKind::Filled);
    QString note;
    const auto trySave = [&] {
        note = text->toPlainText().trimmed();
        if (!note.isEmpty())
            dialog.accept();
    };
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(save, &QPushButton::clicked, &dialog, trySave);
    text->installEventFilter(new CtrlEnterFilter(trySave, text));

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 8, 12, 8);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(save);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 12, 12, 12);
    body->addWidget(text);

    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header());
    layout->addLayout(body);
    layout->addWidget(colourBand("frame", buttons));

    fitToLines(text);
    text->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return note;
}

} // namespace vexlow
