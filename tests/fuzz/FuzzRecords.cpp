// SPDX-License-Identifier: MIT
// Fuzzes the records list reader and the record lookup: whatever the records
// file holds, a lookup either finds the name's own line or inserts one where
// it belongs, and never takes another name's line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/Records.h"
#include "tests/support/FuzzSupport.h"

using velutorim::test::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  using namespace velutorim;
  const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
  TRecords R;
  R.MemoRecord.SetText(Bytes);
  // Names: a few fixed ones and one taken from the input itself.
  std::string FromInput(Bytes.substr(0, std::min<size_t>(Bytes.size(), 24)));
  FromInput = FromInput.substr(0, FromInput.find_first_of("\r\n "));
  for (const QString& Name : {QStringLiteral("Velutorim000"), QStringLiteral("Velutorim1"),
                              QStringLiteral("問題"), QString::fromLocal8Bit(FromInput)}) {
    const int Before = R.MemoRecord.Count();
    R.SetMondaiName(Name);
    if (R.RecordIndex == TRecords::NoIndex) {
      Check(!TRecords::Recordable(R.MondaiName) && R.MemoRecord.Count() == Before);
      continue;
    }
    Check(R.RecordIndex >= 0 && R.RecordIndex < R.MemoRecord.Count());
    Check(R.MemoRecord.Count() - Before <= 1);
    Check(TRecords::IsLineOf(R.MemoRecord.Line(R.RecordIndex), R.MondaiName));
  }
  return 0;
}
