#include "shared/controls/card_list.h"

#include "shared/accessibility/accessibility.h"
#include "shared/accessibility/card_list_accessible.h"
#include "shared/theme/app_theme.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vexlow {
namespace {

// Room between the focus frame and what it surrounds.
constexpr int kFrameMargin = 2;

// The dotted frame over the focused row or button; it lets every click through to the list.
class FocusFrame final : public QWidget {
public:
    explicit FocusFrame(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("card-list-focus"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setPen(QPen(QColor(AppTheme::kNavy), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

bool isPlainKey(const QKeyEvent* key) {
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

} // namespace

CardList::CardList(QAbstractItemView* view, ButtonLayout layout, int buttonColumn)
    : QObject(view), m_view(view), m_viewport(view->viewport()), m_layout(std::move(layout)),
      m_buttonColumn(buttonColumn), m_frame(new FocusFrame(m_viewport)) {
    m_view->setFocusPolicy(Qt::StrongFocus);
    // Tab leaves the list for the next control; the arrows move inside it.
    m_view->setTabKeyNavigation(false);
    m_view->installEventFilter(this);
    m_viewport->installEventFilter(this);
    connect(m_view, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit rowActivated(index.siblingAtColumn(m_buttonColumn)); });
    // Qt's own interface for the view (made already when assistive technology is listening) gives way to
    // the one that shows the painted rows and buttons. Qt keeps it for the view's class as it is now; a
    // view of a derived class still being made gets its own from the installed factory.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(m_view))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QAccessible::registerAccessibleInterface(new CardListAccessible(this));
}

std::optional<int> CardList::buttonAt(const QList<QRect>& buttons, const QPoint& point) {
    for (int button = 0; button < buttons.size(); ++button) {
        if (buttons.at(button).contains(point))
            return button;
    }
    return std::nullopt;
}

QModelIndex CardList::currentRow() const {
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.siblingAtColumn(m_buttonColumn) : QModelIndex();
}

QList<QRect> CardList::buttonsOf(const QModelIndex& row) const {
    return m_layout(m_view->visualRect(row), row);
}

QString CardList::buttonName(const QModelIndex& row, int button) const {
    if (m_buttonNames)
        return m_buttonNames(row).value(button);
    return row.data(Qt::DisplayRole).toString();
}

void CardList::press(const QModelIndex& row, int button) {
    emit buttonPressed(row, button);
}

void CardList::activateRow(const QModelIndex& row) {
    if (!m_defaultButton)
        emit rowActivated(row);
    else if (*m_defaultButton < buttonsOf(row).size())
        emit buttonPressed(row, *m_defaultButton);
}

std::optional<int> CardList::focusedButton() const {
    const QModelIndex row = currentRow();
    if (!row.isValid() || m_framedRow != row || m_framedButton < 0 || m_framedButton >= buttonsOf(row).size())
        return std::nullopt;
    return m_framedButton;
}

bool CardList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_viewport) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return mouseEvent(static_cast<QMouseEvent*>(event));
        case QEvent::Paint:
            // Whatever repaints the list (a new current row, scrolling, resizing, focus) may move the frame.
            placeFrame();
            break;
        default:
            break;
        }
    } else if (watched == m_view) {
        if (event->type() == QEvent::ShortcutOverride && currentRow().isValid() &&
            isPlainKey(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress)
            return keyPressed(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            m_viewport->update();
        if (event->type() == QEvent::FocusIn) {
            watchCurrentRow();
            // After the view's own focus news, which names the view as a whole.
            QMetaObject::invokeMethod(this, &CardList::announceFocus, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

// Presses and releases on a button never reach the view, so a button click neither moves the current
// row nor counts as a click on the row.
bool CardList::mouseEvent(QMouseEvent* mouse) {
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QPoint point = mouse->position().toPoint();
    const QModelIndex at = m_view->indexAt(point);
    if (!at.isValid())
        return false;
    const QModelIndex row = at.siblingAtColumn(m_buttonColumn);
    const std::optional<int> button = buttonAt(buttonsOf(row), point);
    if (!button)
        return false;
    if (mouse->type() == QEvent::MouseButtonRelease)
        emit buttonPressed(row, *button);
    return true;
}

bool CardList::keyPressed(QKeyEvent* key) {
    const QModelIndex row = currentRow();
    if (!row.isValid() || !isPlainKey(key))
        return false;
    switch (key->key()) {
    case Qt::Key_Left:
        moveFrame(-1);
        break;
    case Qt::Key_Right:
        moveFrame(1);
        break;
    default:
        activate(row);
        break;
    }
    return true;
}

// The frame's places are the row (-1) and then each button, in a ring.
void CardList::moveFrame(int step) {
    const QModelIndex row = currentRow();
    const int buttons = int(buttonsOf(row).size());
    const int from = focusedButton().value_or(-1);
    m_framedRow = row;
    m_framedButton = (from + 1 + step + buttons + 1) % (buttons + 1) - 1;
    watchCurrentRow();
    placeFrame();
    announceFocus();
}

// A view makes a new selection model with each model, so the watch follows whichever is in use.
void CardList::watchCurrentRow() {
    QItemSelectionModel* selection = m_view->selectionModel();
    if (!selection || selection == m_watchedSelection)
        return;
    if (m_watchedSelection)
        disconnect(m_watchedSelection, nullptr, this, nullptr);
    m_watchedSelection = selection;
    connect(selection, &QItemSelectionModel::currentChanged, this, [this] {
        m_framedButton = -1;
        announceFocus();
    });
}

void CardList::announceFocus() {
    if (!QAccessible::isActive() || !m_view->hasFocus())
        return;
    if (auto* list = dynamic_cast<CardListAccessible*>(QAccessible::queryAccessibleInterface(m_view)))
        accessibility::announceFocus(list->focusTarget());
}

void CardList::activate(const QModelIndex& row) {
    if (const std::optional<int> button = focusedButton())
        emit buttonPressed(row, *button);
    else
        activateRow(row);
}

void CardList::placeFrame() {
    const QModelIndex row = currentRow();
    if (!row.isValid() || !m_view->hasFocus()) {
        m_frame->hide();
        return;
    }
    QRect area;
    if (const std::optional<int> button = focusedButton()) {
        area = buttonsOf(row).at(*button).adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin);
    } else {
        const int lastColumn = m_view->model()->columnCount(row.parent()) - 1;
        area = m_view->visualRect(row.siblingAtColumn(0))
                   .united(m_view->visualRect(row.siblingAtColumn(lastColumn)))
                   .adjusted(kFrameMargin, kFrameMargin, -kFrameMargin, -kFrameMargin);
    }
    if (m_frame->geometry() != area)
        m_frame->setGeometry(area);
    if (m_frame->isHidden()) {
        m_frame->raise();
        m_frame->show();
    }
}

} // namespace vexlow
