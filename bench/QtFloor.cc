// The floor for a box drawn with Qt: the least a Qt Widgets program does to
// show a line of text in a window of its own. The benchmark times it beside
// the box and its peers, so that what starting Qt costs on the machine is a
// figure of its own. It shows the same line whatever file it is given.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("The quick brown fox jumps over the lazy dog."));
  // Sized to its text, as a box is: the font is needed before the window
  // maps. The margin makes it as tall as the watcher counts a window.
  label.setMargin(16);
  label.show();
  return application.exec();
}
