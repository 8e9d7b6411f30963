// An application library whose entry point reports failure, for the host's start-up test.
#include <QtGlobal>

class QWidget;

extern "C" Q_DECL_EXPORT QWidget* vexlow_create_view(const char* const*, int, void*) {
    return nullptr;
}
