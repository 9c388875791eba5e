// The floor for a box drawn with Qt: the least a Qt Widgets program does to
// show a text in a window of its own, a label. The benchmark times it beside
// the box and its peers on the same file, so that what starting Qt costs on
// the machine is a figure of its own.
//   vosperin_qt_floor [FILE]
#include <QApplication>
#include <QFile>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QString text = QStringLiteral("The quick brown fox jumps over the lazy dog.");
  if (argc > 1) {
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (file.open(QIODevice::ReadOnly))
      text = QString::fromUtf8(file.readAll());
  }
  QLabel label(text);
  // Sized to its text, as a box is: the font is needed before the window
  // maps. The margin makes it as tall as the watcher counts a window.
  label.setMargin(16);
  label.show();
  return application.exec();
}
