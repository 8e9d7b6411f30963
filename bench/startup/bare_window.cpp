// The anchor of the start-up benchmark: the least a Qt Widgets program does to paint one window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(960, 620);
    window.show();
    return application.exec();
}
