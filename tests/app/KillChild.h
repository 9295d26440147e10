// SPDX-License-Identifier: MIT
// Runs the game window in a child process and kills it with SIGKILL, so that
// the tests see what a crash, a power cut or a kill leaves on the disk.
#pragma once

#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QTest>

namespace velutorim::test {

// Runs the game window in a process of its own, working in the current folder
// with its journals under DataFolder, until it has done N things; then kills it.
inline void KillChildAfter(const QString& DataFolder, const char* Mode, int N) {
  QProcess Child;
  Child.start(QStringLiteral(JOURNAL_CHILD),
              {DataFolder, QDir::currentPath(), QString::fromLatin1(Mode), QString::number(N)});
  ASSERT_TRUE(Child.waitForStarted(10000));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        Child.waitForReadyRead(100);
        return Child.peek(100).contains("ready");
      },
      60000))
      << Child.readAllStandardError().toStdString();
  Child.kill();  // SIGKILL: nothing of the program's own runs any more
  Child.waitForFinished(10000);
  ASSERT_EQ(Child.exitStatus(), QProcess::CrashExit);
}

}  // namespace velutorim::test
