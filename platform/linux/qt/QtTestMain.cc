// The Qt layer's tests run on Qt's offscreen platform, never on a real
// display, with one QApplication for all of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt wants a private runtime folder; give it one that goes away after.
  QTemporaryDir runtime(QDir::tempPath() +
                        QStringLiteral("/vosperin-qt-XXXXXX"));
  setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
  static int qt_argc = 1;
  static char program[] = "vosperin_qt_tests";
  static char* qt_argv[] = {program, nullptr};
  QApplication application(qt_argc, qt_argv);
  return RUN_ALL_TESTS();
}
