// SPDX-License-Identifier: MIT
// A fresh temporary folder that is the working directory for one test.
#pragma once

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

namespace velutorim::test {

// Gives a test a directory of its own. SetUp remembers the current path and moves into Dir_, and
// TearDown moves back before Dir_ is destroyed, so Write and Read resolve bare names inside it.
class InTempDir : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir_.isValid());
    Old_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Dir_.path()));
  }
  void TearDown() override { QDir::setCurrent(Old_); }

  QString Path(const QString& Name) const { return Dir_.filePath(Name); }

  static void Write(const QString& Name, const std::string& Bytes) {
    QFile F(Name);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Bytes.data(), static_cast<qint64>(Bytes.size()));
  }
  static std::string Read(const QString& Name) {
    QFile F(Name);
    // A file that cannot be opened gives this text, which keeps it distinct from an empty file.
    if (!F.open(QIODevice::ReadOnly)) return "<missing>";
    return F.readAll().toStdString();
  }

 private:
  QTemporaryDir Dir_;
  QString Old_;
};

}  // namespace velutorim::test
