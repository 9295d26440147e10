// SPDX-License-Identifier: MIT
// GoogleTest entry for suites that need a QApplication (widgets, fonts).
#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
  // Headless unless a display is asked for explicitly.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
