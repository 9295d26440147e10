// SPDX-License-Identifier: MIT
// velutorim-check: tells for each puzzle file whether it has exactly one
// solution, how hard it is, and where it goes wrong.
#include <QString>
#include <QTranslator>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "files/Mondai.h"
#include "files/TextLines.h"
#include "solve/Solver.h"

namespace velutorim {
namespace {

// Judges puzzle files from the command line. main reads the whole argument list before it opens a
// file, so an option also applies to files named ahead of it. CheckFile then reads each puzzle,
// has CheckPuzzle decide and prints one line put together by Word, Details and Duration, with any
// lists asked for below it. The translator English is shared state: main loads it while parsing,
// and Technique consults it in every report. The exit status is the highest result of the files,
// or 2 when the output failed.
constexpr const char* Usage =
    "usage: velutorim-check [--lamps] [--steps] [--cells] [--budget SECONDS]\n"
    "                       [--lang ja|en] FILE...\n"
    "       velutorim-check --version | --help\n"
    "\n"
    "Reads each puzzle file (a problem or a saved game; a game's moves are\n"
    "ignored) and prints one line for it:\n"
    "  FILE: VERDICT, details\n"
    "VERDICT is one of\n"
    "  unique     one solution; details: the grade (\"logic level N (TECHNIQUE),\n"
    "             S steps\" when deductions alone solve it, TECHNIQUE the hardest\n"
    "             they use, N from 1 to 3, or \"logic level 0, 0 steps\" for a\n"
    "             board without a white cell, which has nothing to deduce;\n"
    "             else \"needs search\"), the lamp count\n"
    "  multiple   more than one; details: a cell where two solutions differ and\n"
    "             how many cells the two differ in (with --cells: every cell\n"
    "             that is not the same in all solutions)\n"
    "  none       no solution; details: the culprits, as far as can be told: where\n"
    "             the rules run into a contradiction, numbers without which it\n"
    "             would have a solution\n"
    "  undecided  the budget ran out first\n"
    "and the details end with the time taken, counted (as the budget is) from\n"
    "before the file is read; for the first file, from the program's start.\n"
    "A file that cannot be read gets a line \"FILE: message\" on standard error\n"
    "instead.\n"
    "\n"
    "  --lamps           after a unique line, print one line \"ROW COL\" per lamp of\n"
    "                    the solution (1-based, row by row)\n"
    "  --steps           after a unique line, print every deduction in the order\n"
    "                    the grader applies them, one line each:\n"
    "                    \"ROW COL lamp|no-lamp level L TECHNIQUE; from ROW COL, ...\"\n"
    "                    (the cells it rests on; for a trial, \"via\" the chain of\n"
    "                    consequences that ends in a contradiction)\n"
    "  --cells           after a multiple line, print one line \"ROW COL\" per cell\n"
    "                    that differs between solutions (this costs many times\n"
    "                    the count)\n"
    "  --budget SECONDS  time allowed for each file, reading it included\n"
    "                    (default 10), kept within about 10 ms\n"
    "  --lang ja|en      the language of the technique names (default ja, as\n"
    "                    the game writes them)\n"
    "  --version         print the program's version and exit\n"
    "  --help            print this and exit\n"
    "\n"
    "Exit status: 0 when every file is unique, 1 when any is not, 2 when a file\n"
    "could not be read or the arguments are wrong.\n";

// Filled by main, then only read by CheckFile. Budget is in seconds and applies to each file
// separately; ParseBudget lets only finite values above zero replace the default.
struct TOptions {
  bool Lamps = false;
  bool Steps = false;
  bool Cells = false;
  double Budget = 10;
  std::vector<std::string> Files;
};

// Picks the unit by size: 0.00512 gives "5.12 ms", 0.25 gives "250.0 ms" and 3.5 gives "3.50 s".
std::string Duration(double Seconds) {
  char Buf[32];
  if (Seconds < 0.01)
    std::snprintf(Buf, sizeof Buf, "%.2f ms", Seconds * 1e3);
  else if (Seconds < 1)
    std::snprintf(Buf, sizeof Buf, "%.1f ms", Seconds * 1e3);
  else
    std::snprintf(Buf, sizeof Buf, "%.2f s", Seconds);
  return Buf;
}

// The technique names in English with --lang en (the game's own
// translation), else as the game writes them.
QTranslator English;

// English stays empty unless --lang en loaded it, and the name from RuleName then passes
// unchanged. Otherwise that name is the lookup key, and one without a translation falls back to
// itself.
std::string Technique(TRule Rule) {
  const char* Name = RuleName(Rule);
  if (English.isEmpty()) return Name;
  const QString Translated = English.translate("velutorim::rules", Name);
  return Translated.isEmpty() ? Name : Translated.toStdString();
}

std::string Cell(TCellRef C) {
  return "row " + std::to_string(C.Row) + " col " + std::to_string(C.Col);
}

// The reader's messages may span lines; the report keeps one line per file.
std::string OneLine(std::string Text) {
  // Breaks are replaced one for one, so a "\r\n" pair becomes two spaces.
  for (char& Ch : Text)
    if (Ch == '\n' || Ch == '\r') Ch = ' ';
  return Text;
}

// Every must be the value given to CheckPuzzle as EveryAmbiguous, since it decides how the
// Ambiguous list is worded. A vdMultiple result must hold at least one such cell, because front()
// is taken untested; Culprits may be empty.
std::string Details(const TCheck& R, bool Every) {
  switch (R.Verdict) {
    case TVerdict::vdUnique: {
      int Lamps = 0;
      // The sum is the lamp count as long as the entries are 0 or 1.
      for (const uint8_t L : R.Solution) Lamps += L;
      // rlFromSolution adds no technique in brackets, which leaves texts such as "logic level 0, 0
      // steps".
      const std::string Hardest = R.Grade.Hardest == TRule::rlFromSolution
                                      ? ""
                                      : std::string(" (") + Technique(R.Grade.Hardest) + ")";
      // OutOfBudget counts only when LogicOnly is false: it separates a grading that was cut short
      // from a puzzle found to need search.
      const std::string Grade = R.Grade.LogicOnly
                                    ? "logic level " + std::to_string(R.Grade.Level) + Hardest +
                                          ", " + std::to_string(R.Grade.Steps) + " steps"
                                : R.Grade.OutOfBudget ? "grade unknown (budget spent)"
                                                      : "needs search";
      return Grade + ", " + std::to_string(Lamps) + " lamps";
    }
    case TVerdict::vdMultiple: {
      std::string Text = "differs at " + Cell(R.Ambiguous.front());
      if (!Every)
        return Text + ", two solutions differ in " + std::to_string(R.Ambiguous.size()) + " cells";
      // Without AmbiguousComplete the list is only a lower bound, so seven cells read "at least 7
      // cells differ".
      Text += ", " + std::string(R.AmbiguousComplete ? "" : "at least ") +
              std::to_string(R.Ambiguous.size()) + " cells differ";
      return Text;
    }
    case TVerdict::vdNone: {
      if (R.Culprits.empty()) return "no single cause found";
      std::string Text = "culprits " + Cell(R.Culprits.front());
      // At most four culprits are named, to keep the line short; with six, the text ends in "and 2
      // more".
      for (size_t i = 1; i < R.Culprits.size() && i < 4; ++i) Text += ", " + Cell(R.Culprits[i]);
      if (R.Culprits.size() > 4) Text += " and " + std::to_string(R.Culprits.size() - 4) + " more";
      return Text;
    }
    case TVerdict::vdUndecided:
      break;
  }
  return "budget spent";
}

// "ROW COL lamp|no-lamp level L TECHNIQUE; from ROW COL, ..." and for a
// trial "; via ROW COL lamp|no-lamp, ..." up to the contradiction.
std::string StepLine(const TDeduction& D) {
  // Bare numbers, in the same "ROW COL" form as the --lamps and --cells lines, unlike the worded
  // form of Cell.
  const auto At = [](TCellRef C) { return std::to_string(C.Row) + " " + std::to_string(C.Col); };
  const auto Value = [](bool Lamp) { return Lamp ? "lamp" : "no-lamp"; };
  std::string Line = At(D.Cell) + " " + Value(D.Lamp) + " level " + std::to_string(D.Level) + " " +
                     Technique(D.Rule);
  // The first entry opens the section and later ones follow a comma, so an empty list prints no
  // "from" at all.
  for (size_t i = 0; i < D.Because.size(); ++i)
    Line += (i == 0 ? "; from " : ", ") + At(D.Because[i]);
  // Starts at 1: Chain[0] is not printed, and a chain of one entry adds no "via".
  for (size_t i = 1; i < D.Chain.size(); ++i)
    Line += (i == 1 ? "; via " : ", ") + At(D.Chain[i].Cell) + " " + Value(D.Chain[i].Lamp);
  return Line;
}

// These words are the verdicts promised in Usage, so the two must change together.
const char* Word(TVerdict V) {
  switch (V) {
    case TVerdict::vdUnique:
      return "unique";
    case TVerdict::vdMultiple:
      return "multiple";
    case TVerdict::vdNone:
      return "none";
    case TVerdict::vdUndecided:
      break;
  }
  return "undecided";
}

// Whether everything printed reached standard output (it may be closed, or a
// full disk); if not, the reason is said on standard error.
bool OutputWritten() {
  // The flush brings out failures of text still buffered; ferror also catches an earlier failed
  // write, because the stream's error flag stays set.
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
  std::fprintf(stderr, "velutorim-check: cannot write the output: %s\n", std::strerror(errno));
  return false;
}

// 0 unique, 1 any other verdict, 2 unreadable. The file's time, and its
// budget, count from Start, before the file is read: reading a large board is
// part of what the user waits for.
int CheckFile(const std::string& Path, const TOptions& O,
              std::chrono::steady_clock::time_point Start) {
  TPuzzle P;
  try {
    TTextLines Text;
    // The path comes from argv in the locale's 8-bit encoding, hence the conversion.
    Text.LoadFromFile(QString::fromLocal8Bit(Path.c_str()));
    P = ReadPuzzle(Text, false);
  } catch (const std::exception& E) {
    std::fprintf(stderr, "%s: %s\n", Path.c_str(), OneLine(E.what()).c_str());
    return 2;
  }
  // Measured before the check so that reading is charged to the budget: with 10 seconds allowed
  // and 0.4 spent here, CheckPuzzle gets 9.6. If reading used up everything, max passes 0 instead
  // of a negative time.
  const double Read =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  std::vector<TDeduction> Steps;
  TCheckOptions Options;
  Options.EveryAmbiguous = O.Cells;
  // The steps are collected in the local list, which outlives the call; null when --steps was not
  // given.
  Options.GradeSteps = O.Steps ? &Steps : nullptr;
  const TCheck R =
      CheckPuzzle(P, TBudget{std::max(0.0, O.Budget - Read), UINT64_MAX, nullptr}, {}, Options);
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  std::printf("%s: %s, %s, %s\n", Path.c_str(), Word(R.Verdict), Details(R, O.Cells).c_str(),
              Duration(Seconds).c_str());
  if (R.Verdict == TVerdict::vdMultiple && O.Cells)
    for (const TCellRef C : R.Ambiguous) std::printf("%d %d\n", C.Row, C.Col);
  // The cell list above has to come before this return, as a multiple verdict leaves here. The
  // steps and lamps below belong to a unique solution only.
  if (R.Verdict != TVerdict::vdUnique) return 1;
  if (O.Steps)
    for (const TDeduction& D : Steps) std::printf("%s\n", StepLine(D).c_str());
  if (O.Lamps)
    for (int r = 1; r <= P.Rows; ++r)
      for (int c = 1; c <= P.Cols; ++c)
        if (R.Solution.At(r, c, P.Cols)) std::printf("%d %d\n", r, c);
  return 0;
}

// Text must be a number to its last character: "2.5" passes, "5s" stops at the "s" and is refused.
// The empty text needs its own test, since strtod then leaves End on the terminator. "inf" and
// "nan" do parse, so isfinite turns them away. Budget is written only on success.
bool ParseBudget(const std::string& Text, double& Budget) {
  char* End = nullptr;
  const double Value = std::strtod(Text.c_str(), &End);
  if (Text.empty() || *End != '\0' || !std::isfinite(Value) || Value <= 0) return false;
  Budget = Value;
  return true;
}

// Returns the exit status for wrong arguments, so that main can report and leave in one statement.
int Fail(const std::string& Message) {
  std::fprintf(stderr, "velutorim-check: %s\n(see velutorim-check --help)\n", Message.c_str());
  return 2;
}

}  // namespace
}  // namespace velutorim

int main(int argc, char** argv) {
  using namespace velutorim;
  // Taken first, so the first file's time and budget include the parsing of the arguments.
  auto Start = std::chrono::steady_clock::now();
  // Output into a pipe whose reader has gone fails like any other output
  // that cannot be written (exit status 2), instead of ending the program.
  std::signal(SIGPIPE, SIG_IGN);
  TOptions O;
  // Set by "--"; from then on even an argument such as "--lamps" is a file name.
  bool OptionsDone = false;
  for (int i = 1; i < argc; ++i) {
    const std::string Arg = argv[i];
    // The value of an option given as "--name value" or "--name=value";
    // false when the argument is neither, or the value is missing.
    std::string Value;
    // Captures i by reference: "--budget 5" moves i on, so the loop does not take "5" for a file,
    // while "--budget=5" leaves i alone. An empty value after "=" counts as given here and is
    // refused by the caller's own check.
    const auto ValueOf = [&](const std::string& Name) {
      if (Arg.starts_with(Name + "=")) {
        Value = Arg.substr(Name.size() + 1);
        return true;
      }
      if (Arg != Name || i + 1 >= argc) return false;
      Value = argv[++i];
      return true;
    };
    // A lone "-" and an empty argument count as file names too, not as options.
    if (OptionsDone || Arg.empty() || Arg[0] != '-' || Arg == "-") {
      O.Files.push_back(Arg);
    } else if (Arg == "--") {
      OptionsDone = true;
    } else if (Arg == "--help") {
      // Acts at once: arguments after it are not looked at, and no file is read.
      std::fputs(Usage, stdout);
      return OutputWritten() ? 0 : 2;
    } else if (Arg == "--version") {
      std::printf("velutorim-check %s\n", VELUTORIM_VERSION);
      return OutputWritten() ? 0 : 2;
    } else if (Arg == "--lamps") {
      O.Lamps = true;
    } else if (Arg == "--steps") {
      O.Steps = true;
    } else if (Arg == "--cells") {
      O.Cells = true;
    } else if (Arg == "--budget" || Arg.starts_with("--budget=")) {
      if (!ValueOf("--budget")) return Fail("--budget needs a number of seconds");
      if (!ParseBudget(Value, O.Budget))
        return Fail("--budget needs a positive number of seconds, not '" + Value + "'");
    } else if (Arg == "--lang" || Arg.starts_with("--lang=")) {
      if (!ValueOf("--lang")) return Fail("--lang needs ja or en");
      if (Value == "en") {
        // Loaded from the resources built into the program; a failure ends the run before any file
        // is checked.
        if (!English.load(QStringLiteral(":/i18n/velutorim_en.qm")))
          return Fail("the English texts are missing from this build");
      } else if (Value != "ja") {
        return Fail("--lang needs ja or en, not '" + Value + "'");
      }
    } else {
      return Fail("unknown option '" + Arg + "'");
    }
  }
  if (O.Files.empty()) return Fail("no puzzle file given");

  int Status = 0;
  for (const std::string& Path : O.Files) {
    const int Result = CheckFile(Path, O, Start);
    // Keeps the highest result: 0, 2 and 1 in turn give 2, so a later file cannot hide an
    // unreadable one.
    Status = Result > Status ? Result : Status;
    // Sends each report out before the next file's search, even into a pipe, where output is
    // otherwise held back in the buffer.
    std::fflush(stdout);
    // Restarts the clock, so the next file is not charged for this one.
    Start = std::chrono::steady_clock::now();
  }
  return OutputWritten() ? Status : 2;
}
